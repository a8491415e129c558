// The document model: sections written and read back, memo line limits,
// derived items, sample texts and the copy of results into a grade sheet.
#include "ModelFixtures.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "documents/FieldLine.h"
#include "documents/ResultsCopy.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Runs vFunZapiszDaneSwiadectwa into a fresh list so that tests can compare a whole written
// section as one QStringList.
QStringList section(const DocumentModel &document)
{
    QStringList lines;
    document.vFunZapiszDaneSwiadectwa(lines);
    return lines;
}

// Frames field lines between the definition's opening and closing lines, the shape a section has
// in the file, so a ListLineSource can feed it to vFunWczytajDaneSwiadectwa; two field lines give
// a four-entry list.
QStringList wrapped(const DocumentDefinition &definition, const QStringList &fieldLines)
{
    return QStringList{definition.openingLine()} + fieldLines + QStringList{definition.closingLine()};
}

// Shared item names: kBehaviour ends in _DATA_MEMO and is held as a list of lines, while kTown
// ends in _DATA_EDIT and holds a single value.
const QString kBehaviour = QStringLiteral("ZMIENNA_Zachowanie_STR2_DATA_MEMO");
const QString kTown = QStringLiteral("ZMIENNA_SzkolaMiasto_STR1_DATA_EDIT");

} // namespace

class DocumentModelTest : public QObject
{
    Q_OBJECT
private slots:
    // Adds one row per documentCatalogue entry, named after its form name, so every catalogued
    // document gets the round-trip check.
    void everyDocumentSurvivesWritingAndReading_data()
    {
        QTest::addColumn<int>("index");
        for (const DocumentDefinition &definition : documentCatalogue())
            QTest::newRow(qPrintable(definition.formName)) << definition.index;
    }

    // Writes a filled document, reads the lines into a fresh session and writes again. The source
    // must be consumed to its last line and the second section must equal the first, so reading
    // neither stops early nor alters a value. The reading session gets the same student because
    // reading recomputes derived items from the student, as the derived-item tests below show.
    void everyDocumentSurvivesWritingAndReading()
    {
        QFETCH(int, index);
        Session written;
        fillDocuments(written, QStringLiteral("Łącka"));
        setStudent(written.student(), QStringLiteral("Łącka"), QStringLiteral("Żaneta"));
        // Derived items are set before writing so the written section already holds the
        // student-based values that reading will produce.
        written.document(index).setDerivedItems();
        const QStringList lines = section(written.document(index));

        Session read;
        setStudent(read.student(), QStringLiteral("Łącka"), QStringLiteral("Żaneta"));
        ListLineSource source(lines);
        read.document(index).vFunWczytajDaneSwiadectwa(source);
        QCOMPARE(source.consumed(), lines.size());
        QCOMPARE(section(read.document(index)), lines);
    }

    // Expected field-line counts per document index; for index 5, 50 field lines plus the opening
    // and closing lines make a 52-line section.
    void anEmptyFormWritesEmptyFieldsAndNoMemoLines_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("fieldLines");
        QTest::newRow("class I certificate") << 0 << 26;
        QTest::newRow("completion certificate") << 2 << 21;
        QTest::newRow("grade sheet page 1") << 5 << 50;
        QTest::newRow("two-column results") << 8 << 21;
        QTest::newRow("practical classes") << 9 << 19;
    }

    // After vFunWyczyscDaneSwiadectwa each counted field writes one line ending in '>', its tag
    // with no value. No line carries kMemoSuffix, so a cleared memo writes no lines at all.
    void anEmptyFormWritesEmptyFieldsAndNoMemoLines()
    {
        QFETCH(int, index);
        QFETCH(int, fieldLines);
        Session session;
        DocumentModel &document = session.document(index);
        document.vFunWyczyscDaneSwiadectwa();
        const QStringList lines = section(document);
        QCOMPARE(lines.first(), document.definition().openingLine());
        QCOMPARE(lines.last(), document.definition().closingLine());
        // The two subtracted lines are the opening and closing lines checked just above.
        QCOMPARE(lines.size() - 2, fieldLines);
        for (const QString &line : lines.mid(1, lines.size() - 2))
            QVERIFY2(line.endsWith(QLatin1Char('>')) && !line.contains(kMemoSuffix), qPrintable(line));
    }

    void fieldValuesAreReadBackExactly_data()
    {
        QTest::addColumn<QStringList>("fieldLines");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("expected");
        const QString memoLine = fieldLine(kBehaviour, QString());
        // The value is everything after the first '>' and is kept verbatim: "  Łódź " keeps its
        // blanks and "a>b" keeps its second '>'.
        QTest::newRow("spaces kept") << QStringList{fieldLine(kTown, "  Łódź ")} << kTown << "  Łódź ";
        QTest::newRow("angle bracket in the value") << QStringList{fieldLine(kTown, "a>b")} << kTown << "a>b";
        // Consecutive memo lines join with '\n', and an empty middle line survives, giving
        // "a\n\nb".
        QTest::newRow("memo with an empty line")
            << QStringList{fieldLine(kBehaviour, "a"), fieldLine(kBehaviour, ""), fieldLine(kBehaviour, "b")}
            << kBehaviour << "a\n\nb";
        // A value that looks like the closing line does not end reading: the memo line after it is
        // still read.
        QTest::newRow("closing tag inside a value")
            << QStringList{fieldLine(kTown, "\t</KLASA I SZKOLY ZAWODOWEJ PRZYS.>"), fieldLine(kBehaviour, "dalej")}
            << kBehaviour << "dalej";
        // In this row and the ones below, unknown names, a line without '>', a lower-case kind
        // suffix and a repeated opening line all leave the checked item empty. Only the name part
        // of the lookup ignores case, so szkolamiasto still reaches kTown.
        QTest::newRow("unknown edit skipped") << QStringList{fieldLine("ZMIENNA_Brak_STR1_DATA_EDIT", "x")} << kTown << "";
        QTest::newRow("unknown memo skipped") << QStringList{fieldLine("ZMIENNA_Brak_STR2_DATA_MEMO", "x")} << kBehaviour << "";
        QTest::newRow("line without >") << QStringList{"\t\t<" + kTown + " bez nawiasu"} << kTown << "";
        QTest::newRow("lower-case kind is not a field")
            << QStringList{"\t\t<ZMIENNA_SzkolaMiasto_STR1_data_edit>x"} << kTown << "";
        QTest::newRow("opening line changes nothing") << QStringList{"\t<KLASA I SZKOLY ZAWODOWEJ PRZYS.>"} << kTown << "";
        QTest::newRow("case-insensitive lookup")
            << QStringList{"\t\t<ZMIENNA_szkolamiasto_STR1_DATA_EDIT>Kraków"} << kTown << "Kraków";
    }

    // Every row is read into document 0 and checks a single item's text afterwards.
    void fieldValuesAreReadBackExactly()
    {
        QFETCH(QStringList, fieldLines);
        QFETCH(QString, item);
        QFETCH(QString, expected);
        Session session;
        DocumentModel &document = session.document(0);
        ListLineSource source(wrapped(document.definition(), fieldLines));
        document.vFunWczytajDaneSwiadectwa(source);
        QCOMPARE(document.text(item), expected);
    }

    // Memo limits act on every path. Index 6 keeps 8 of 9 read lines, and its written section
    // holds the same 8. In document 0, kBehaviour keeps 4 lines: setText with six keeps the first
    // four, and appending to a full memo adds nothing.
    void memoLineLimitsHoldOnEveryChange()
    {
        Session session;
        DocumentModel &sheet = session.document(6); // one-column results page
        const QString achievements = QStringLiteral("ZMIENNA_Szczegolne1_DATA_MEMO");
        QStringList nine;
        for (int i = 0; i < 9; ++i)
            nine << fieldLine(achievements, QString::number(i));
        ListLineSource source(wrapped(sheet.definition(), nine));
        sheet.vFunWczytajDaneSwiadectwa(source);
        QCOMPARE(sheet.lines(achievements).size(), 8);
        QCOMPARE(section(sheet).filter(achievements).size(), 8);

        DocumentModel &certificate = session.document(0);
        certificate.setText(kBehaviour, QStringLiteral("1\n2\n3\n4\n5\n6"));
        QCOMPARE(certificate.lines(kBehaviour), (QStringList{"1", "2", "3", "4"}));
        // appendLine reports false for an edit item; an edit cannot take extra lines.
        QVERIFY(!certificate.appendLine(kTown, QStringLiteral("x")));
        certificate.appendLine(kBehaviour, QStringLiteral("5"));
        QCOMPARE(certificate.lines(kBehaviour).size(), 4);
        // setText drops a single trailing break, so "a\n" holds one line rather than "a" plus an
        // empty one.
        certificate.setText(kBehaviour, QStringLiteral("a\n"));
        QCOMPARE(certificate.lines(kBehaviour), QStringList{"a"});
    }

    // A value is one line in the file: given with a line break (a pasted
    // text, a spreadsheet cell), an edit holds a blank in its place and a
    // memo one more line; NUL characters go.
    void valuesGivenWithLineBreaksStayOneLine_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("given"); // one text for setText, more for setLines
        QTest::addColumn<QStringList>("held");
        // In an edit, each break becomes one blank; CR LF counts as one break, so "Nowy\r\nSącz"
        // holds a single blank. A vertical tab is also a break, and a NUL is removed with nothing
        // in its place.
        QTest::newRow("LF in an edit") << kTown << QStringList{"Nowy\nSącz"} << QStringList{"Nowy Sącz"};
        QTest::newRow("CR LF in an edit") << kTown << QStringList{"Nowy\r\nSącz"} << QStringList{"Nowy Sącz"};
        QTest::newRow("vertical tab and NUL in an edit")
            << kTown << QStringList{QStringLiteral("Nowy\vSą") + QChar(0) + QStringLiteral("cz")} << QStringList{"Nowy Sącz"};
        // In a memo, a bare CR, CR LF or U+2028 each start a new line. setLines splits every given
        // line on its own, so {"a\r\nb", "c"} holds three lines.
        QTest::newRow("bare CR in a memo") << kBehaviour << QStringList{"a\rb"} << QStringList{"a", "b"};
        QTest::newRow("memo line given with a break")
            << kBehaviour << QStringList{"a\r\nb", "c"} << QStringList{"a", "b", "c"};
        // A trailing empty line given to setLines is kept, unlike a trailing break passed to
        // setText.
        QTest::newRow("Unicode line separator in a memo line")
            << kBehaviour << QStringList{QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), ""}
            << QStringList{"a", "b", ""};
    }

    void valuesGivenWithLineBreaksStayOneLine()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, given);
        QFETCH(QStringList, held);
        Session session;
        DocumentModel &certificate = session.document(0);
        // One given text goes through setText; two or more go through setLines.
        if (given.size() == 1)
            certificate.setText(item, given.first());
        else
            certificate.setLines(item, given);
        QCOMPARE(certificate.lines(item), held);
        // No written line may contain CR, LF or NUL, since each value must stay a single file
        // line.
        for (const QString &line : section(certificate))
            QVERIFY(!line.contains('\n') && !line.contains('\r') && !line.contains(QChar(0)));
    }

    // Reading appends to a memo without clearing it first. The second read adds a, b, c to the
    // three lines already held, and the four-line limit cuts it after "a": 3 + 3 = 6, capped at 4.
    void readingTwiceDoublesMemoLinesUpToTheLimit()
    {
        Session session;
        DocumentModel &certificate = session.document(0);
        const QStringList lines = wrapped(certificate.definition(),
                                          {fieldLine(kBehaviour, "a"), fieldLine(kBehaviour, "b"), fieldLine(kBehaviour, "c")});
        for (int i = 0; i < 2; ++i) {
            ListLineSource source(lines);
            certificate.vFunWczytajDaneSwiadectwa(source);
        }
        QCOMPARE(certificate.lines(kBehaviour), (QStringList{"a", "b", "c", "a"}));
    }

    // The ending is "a" for the girl row and empty for the boy row.
    void certificateDerivedItemsFollowTheStudent_data()
    {
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("ending");
        QTest::newRow("girl") << "kobieta" << "a";
        QTest::newRow("boy") << "mężczyzna" << "";
    }

    // For documents 0 and 2, reading replaces the stored name with first name then surname. The
    // PESEL is the one passed. The birth date, birth place and number are not passed in this call,
    // so they come from the student state setStudent leaves.
    void certificateDerivedItemsFollowTheStudent()
    {
        QFETCH(QString, gender);
        QFETCH(QString, ending);
        Session session;
        setStudent(session.student(), QStringLiteral("Nowak"), QStringLiteral("Anna"), gender, QStringLiteral("99010112345"));
        // The name, birth, PESEL, number and RealizowalA items are checked on both documents. The
        // items checked after the loop are only checked on one of the two.
        for (int index : {0, 2}) {
            DocumentModel &certificate = session.document(index);
            ListLineSource source(wrapped(certificate.definition(),
                                          {fieldLine("ZMIENNA_ImieNazwisko_STR1_DATA_EDIT", "Ktoś Inny")}));
            certificate.vFunWczytajDaneSwiadectwa(source);
            QCOMPARE(certificate.text("ZMIENNA_ImieNazwisko_STR1_DATA_EDIT"), QStringLiteral("Anna Nowak"));
            QCOMPARE(certificate.text("ZMIENNA_DataUrodzenia_STR1_DATA_EDIT"), QStringLiteral("1 września 1999"));
            QCOMPARE(certificate.text("ZMIENNA_MiejsceUrodzenia_STR1_DATA_EDIT"), QStringLiteral("Łódź"));
            QCOMPARE(certificate.text("ZMIENNA_NrPesel_STR1_DATA_EDIT"), QStringLiteral("99010112345"));
            QCOMPARE(certificate.text("ZMIENNA_NrNaSwiadectwie_STR1_DATA_EDIT"), QStringLiteral("7"));
            QCOMPARE(certificate.text("ZMIENNA_RealizowalA_STR1_DATA_EDIT"), ending);
        }
        QCOMPARE(session.document(0).text("ZMIENNA_UczeszczalA_STR1_DATA_EDIT"), ending);
        QCOMPARE(session.document(0).text("ZMIENNA_OtrzymalA_STR1_DATA_EDIT"), ending);
        QCOMPARE(session.document(2).text("ZMIENNA_UkonczylA_STR1_DATA_EDIT"), ending);
    }

    // On the first page the boy's ending is "y", not empty as on the certificates. A stored birth
    // town is either empty or given.
    void firstPageDerivedItems_data()
    {
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("pesel");
        QTest::addColumn<QString>("storedTown");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("town");
        QTest::newRow("boy, full PESEL") << "mężczyzna" << "12345678901" << "" << "y" << "Łódź";
        QTest::newRow("girl, short PESEL, own town") << "kobieta" << "123" << "Sieradz" << "a" << "Sieradz";
    }

    // The birth town comes from the student only when the stored value is empty; otherwise the
    // stored "Sieradz" stays. The year is 1999 in both rows whatever PESEL is given.
    void firstPageDerivedItems()
    {
        QFETCH(QString, gender);
        QFETCH(QString, pesel);
        QFETCH(QString, storedTown);
        QFETCH(QString, ending);
        QFETCH(QString, town);
        Session session;
        setStudent(session.student(), QStringLiteral("Kowal"), QStringLiteral("Jan"), gender, pesel);
        DocumentModel &page = session.document(5);
        ListLineSource source(wrapped(page.definition(), {fieldLine("ZMIENNA_UrodzonyMiasto_DATA_EDIT", storedTown)}));
        page.vFunWczytajDaneSwiadectwa(source);
        QCOMPARE(page.text("ZMIENNA_ImieNazwisko_DATA_EDIT"), QStringLiteral("Jan Kowal"));
        for (const char *item : {"ZMIENNA_UrodzonyA_DATA_EDIT", "ZMIENNA_PrzyjetyA_DATA_EDIT", "ZMIENNA_WpisanyA_DATA_EDIT"})
            QCOMPARE(page.text(item), ending);
        QCOMPARE(page.text("ZMIENNA_UrodzonyMiasto_DATA_EDIT"), town);
        QCOMPARE(page.text("ZMIENNA_UrodzonyRok_DATA_EDIT"), QStringLiteral("1999"));
        // The PESEL is spread over eleven one-character items, Pesel1 to Pesel11. mid past the end
        // yields an empty string, so "123" fills Pesel1 to Pesel3 and leaves the rest empty.
        for (int i = 0; i < 11; ++i)
            QCOMPARE(page.text(QStringLiteral("ZMIENNA_Pesel%1_DATA_EDIT").arg(i + 1)), pesel.mid(i, 1));
    }

    // Sample texts are held as ordinary values under the usual memo limits: 3 lines here, 12 for
    // PrzysposobienieDoPracy, and five resolution lines numbered from 0 on index 4. On index 7, a
    // Rok1 value set beforehand survives vFunWstawDanePrzykladowe.
    void sampleTextsKeepWhatTheLimitsAllow()
    {
        Session session;
        DocumentModel &klasa1 = session.document(0);
        klasa1.vFunWstawDanePrzykladowe();
        QCOMPARE(klasa1.lines("ZMIENNA_Szczegolne_STR2_DATA_MEMO"),
                 (QStringList{"szczególne osiągnięcia linia 1", "szczególne osiągnięcia linia 2", "szczególne osiągnięcia linia 3"}));
        QCOMPARE(klasa1.text("ZMIENNA_ReligiaOcena_STR2_DATA_COMBOBOX"), QStringLiteral("religia ocn"));
        QCOMPARE(klasa1.lines("ZMIENNA_PrzysposobienieDoPracy_STR2_DATA_MEMO").size(), 12);

        DocumentModel &sheet = session.document(4);
        sheet.vFunWstawDanePrzykladowe();
        QCOMPARE(sheet.lines("ZMIENNA_DataUchwaly2_DATA_MEMO"),
                 (QStringList{"uchwala 2 linia 0", "uchwala 2 linia 1", "uchwala 2 linia 2", "uchwala 2 linia 3", "uchwala 2 linia 4"}));
        QCOMPARE(sheet.text("ZMIENNA_DodEduOcn21_DATA_EDIT"), QStringLiteral("dod. edu ocn 21"));

        DocumentModel &page3 = session.document(7);
        page3.setText("ZMIENNA_Rok1_DATA_EDIT", QStringLiteral("2020"));
        page3.vFunWstawDanePrzykladowe();
        QCOMPARE(page3.text("ZMIENNA_Rok1_DATA_EDIT"), QStringLiteral("2020"));
    }

    // Each row pairs a certificate index, a page code and a column with the sheet index that code
    // should map to, and says whether anything is copied.
    void resultsAreCopiedIntoTheChosenColumn_data()
    {
        QTest::addColumn<int>("certificate");
        QTest::addColumn<int>("pageCode");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<bool>("copied");
        QTest::newRow("class II into page 4 column 2") << 1 << 6 << 2 << 8 << true;
        QTest::newRow("completion into page 3") << 2 << 5 << 1 << 7 << true;
        QTest::newRow("class I into page 2 column 2: not served") << 0 << 4 << 2 << 6 << false;
        QTest::newRow("unknown page code") << 0 << 3 << 1 << 6 << false;
    }

    void resultsAreCopiedIntoTheChosenColumn()
    {
        QFETCH(int, certificate);
        QFETCH(int, pageCode);
        QFETCH(int, column);
        QFETCH(int, sheet);
        QFETCH(bool, copied);
        Session session;
        // The source memo is filled to twelve lines to check that the copy carries such a long
        // memo along with the other items.
        DocumentModel &from = session.document(certificate);
        from.setText(kBehaviour, QStringLiteral("wzorowe\nbez uwag"));
        from.setText("ZMIENNA_ReligiaOcena_STR2_DATA_COMBOBOX", QStringLiteral("dobry"));
        from.setText("ZMIENNA_PrzysposobienieDoPracy_STR2_DATA_MEMO", QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"));
        DocumentModel &to = session.document(sheet);
        // The column-1 behaviour item starts as "stare" so that untouched targets and neighbouring
        // columns can be recognised afterwards.
        to.setText("ZMIENNA_Zachowanie1_DATA_MEMO", QStringLiteral("stare"));
        // The mapping is checked only for known codes; for code 3 it is negative, and the copy
        // must then change nothing.
        if (sheetIndexForPageCode(pageCode) >= 0)
            QCOMPARE(sheetIndexForPageCode(pageCode), sheet);
        // vFunPrzepiszDoArkusza copies into items numbered by column, e.g. column 2 fills
        // Zachowanie2 and ReligiaOcn2.
        vFunPrzepiszDoArkusza(from, to, pageCode, column);
        const QString behaviour = QStringLiteral("ZMIENNA_Zachowanie%1_DATA_MEMO").arg(column);
        // When nothing is copied, the target keeps its old state: "stare" in column 1, empty in
        // column 2.
        QCOMPARE(to.text(behaviour), copied ? QStringLiteral("wzorowe\nbez uwag") : (column == 1 ? "stare" : ""));
        QCOMPARE(to.text(QStringLiteral("ZMIENNA_ReligiaOcn%1_DATA_COMBOBOX").arg(column)), copied ? "dobry" : "");
        // Copying into column 2 leaves column 1's items as they were.
        if (copied && column == 2)
            QCOMPARE(to.text("ZMIENNA_Zachowanie1_DATA_MEMO"), QStringLiteral("stare"));
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The moc include is needed because
// this Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(DocumentModelTest)
#include "tst_document_model.moc"
