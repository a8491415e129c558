// Importing students from a lower-secondary school file (".dlm") and from a
// class list (".csv"): listing, one student into the forms, a whole class at
// once, and the command line.
#include "CliRunner.h"
#include "ModelFixtures.h"
#include "Session.h"
#include "TestEnvironment.h"
#include "datafile/StudentBlock.h"
#include "datafile/StudentStore.h"
#include "datafile/import/ClassList.h"
#include "datafile/import/CsvParser.h"
#include "datafile/import/DlmReader.h"
#include "datafile/import/StudentImport.h"
#include "documents/FieldLine.h"

#include <QtTest>

#include <sys/resource.h>

using namespace krevol;
using namespace krevol::test;

namespace {

// The tab-indented lines that open and close a student section in a .dlm block; tests also use
// kOpen alone to build blocks cut short.
const QString kOpen = QStringLiteral("\t<DANE UCZNIA DOLMENTA>");
const QString kClose = QStringLiteral("\t</DANE UCZNIA DOLMENTA>");

// One block of a lower-secondary school file; `closed` false leaves out the
// student section's closing line.
QStringList dlmBlock(const QString &key, const QString &surname, const QString &firstName, const QString &town,
                     bool closed = true)
{
    QStringList lines{block::headerLine(key), kOpen, fieldLine(student::kSurname, surname),
                      fieldLine(student::kFirstName, firstName), fieldLine(student::kBirthTown, town),
                      fieldLine(student::kPesel, "05231212446")};
    if (closed)
        lines << kClose;
    lines << "\t<SWIADECTWO GIMNAZJUM>" << fieldLine("Ocena_DATA_EDIT", "celujący") << "\t</SWIADECTWO GIMNAZJUM>"
          << block::kEndLine;
    return lines;
}


// Every line of a data file ends with CR LF and holds no other line break and no NUL.
bool everyLineIsOneLine(const QByteArray &bytes)
{
    // Non-empty data must end with CR LF. Splitting on '\n' then leaves an empty last piece, which
    // may hold no CR; every other piece must end in CR and hold no second one, and no piece may
    // hold NUL. Example: "a\r\nb\rc\r\n" gives "a\r", "b\rc\r" and "", and the middle piece's two
    // CRs make it false. Empty data passes.
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        return false;
    for (const QByteArray &line : bytes.split('\n'))
        if (line.count('\r') > (line.isEmpty() ? 0 : 1) || (!line.isEmpty() && !line.endsWith('\r')) || line.contains('\0'))
            return false;
    return true;
}

// Valid numbers of a boy and a girl born on 12 March 2005.
const QString kBoyPesel = QStringLiteral("05231212354");
const QString kGirlPesel = QStringLiteral("05231212446");

} // namespace

// Each test gets a fresh environment with its working folder already created, and a fresh Session;
// many tests point the session's working copy at data_temp.tmp before importing.
class StudentImportTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Session> session;
    // Source files are put straight in the environment's root, apart from the program and working
    // folders.
    QString sourcePath(const QString &name) const { return env->root() + QLatin1Char('/') + name; }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        QDir().mkpath(env->workingFolder());
        session = std::make_unique<Session>();
    }
    void cleanup()
    {
        // The session is released before the environment, in reverse order of creation.
        session.reset();
        env.reset();
    }

    void threeBlocksAreListedInFileOrder()
    {
        const QString path = sourcePath("gim.dlm");
        // Keys come out in file order, not sorted: the Z key stays ahead of the A key.
        writeLines(path, dlmBlock("Zając Ola", "Zając", "Ola", "Łódź") + dlmBlock("Abacki Jan", "Abacki", "Jan", "Kęty")
                             + dlmBlock("Nowak Ewa", "Nowak", "Ewa", "Radom"));
        StudentImportFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.keys(), QStringList({"Zając Ola", "Abacki Jan", "Nowak Ewa"}));
        QVERIFY(!file.isClassList());
    }

    void anUnreadableFileListsNothing()
    {
        StudentImportFile file;
        // A file that cannot be read leaves no keys, and importing index 0 then fails.
        QVERIFY(!file.load(sourcePath("brak.dlm")));
        QVERIFY(file.keys().isEmpty());
        QVERIFY(!file.importInto(0, session->student()));
    }

    void keysDifferingInCaseFindTheFirstMatchingBlock()
    {
        const QString path = sourcePath("gim.dlm");
        // The two keys differ only in letter case. Importing index 1 still fills the first block's
        // first name, so the second block's values are never reached by this import.
        writeLines(path, dlmBlock("Kowal Jan", "Kowal", "Pierwszy", "A") + dlmBlock("KOWAL JAN", "KOWAL", "Drugi", "B"));
        StudentImportFile file;
        QVERIFY(file.load(path));
        QVERIFY(file.importInto(1, session->student()));
        QCOMPARE(session->student().text(student::kFirstName), QStringLiteral("Pierwszy"));
    }

    // A block without its closing line ends at the next header: the next
    // student's lines never fill this one.
    void aBlockWithoutItsClosingLineTakesNothingFromTheNext()
    {
        const QString path = sourcePath("gim.dlm");
        // Only the header, open line and surname: no close line, certificate or end line before
        // the next block's header.
        QStringList damaged{block::headerLine("Pusty Adam"), kOpen, fieldLine(student::kSurname, "Pusty")};
        writeLines(path, damaged + dlmBlock("Nowak Ewa", "Nowak", "Ewa", "Radom"));
        StudentImportFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.keys(), QStringList({"Pusty Adam", "Nowak Ewa"}));
        QVERIFY(file.importInto(0, session->student()));
        // Surname comes from the cut-short block, while first name and PESEL stay empty even
        // though the next block has them.
        QCOMPARE(session->student().text(student::kSurname), QStringLiteral("Pusty"));
        QCOMPARE(session->student().text(student::kFirstName), QString());
        QCOMPARE(session->student().text(student::kPesel), QString());
    }

    void importingForEditingLeavesNoTraceOfTheShownStudent()
    {
        // The shown student has documents filled with "stary" and edit mode on, so every trace of
        // them can be looked for after the import.
        setStudent(session->student(), "Stary", "Uczeń");
        fillDocuments(*session, "stary");
        session->student().editMode = true;
        const QString path = sourcePath("gim.dlm");
        writeLines(path, dlmBlock("Nowak Ewa", "Nowak", "Ewa", "Radom"));
        StudentImportFile file;
        QVERIFY(file.load(path));
        importStudentForEditing(*session, file, 0);
        QVERIFY(session->changed);
        QVERIFY(!session->student().editMode);
        QCOMPARE(session->student().composedKey(), QStringLiteral("Nowak Ewa"));
        QCOMPARE(session->student().text(student::kBirthTown), QStringLiteral("Radom"));
        QStringList lines;
        // Saves the certificate data of every document into one list; none of it may still hold
        // "stary".
        for (int i = 0; i < session->documentCount(); ++i)
            session->document(i).vFunZapiszDaneSwiadectwa(lines);
        QVERIFY2(!lines.join('\n').contains("stary"), qPrintable(lines.join('\n')));
    }

    void csvRecordsKeepQuotedSeparatorsQuotesAndLineBreaks()
    {
        // One quoted field holds the separator, one holds doubled quotes, one holds a line feed,
        // and the last row has no line end.
        const QString text = QStringLiteral("a;\"b;c\";\"say \"\"hi\"\"\"\r\n\"two\nlines\";x\r\nlast;row");
        QCOMPARE(detectCsvSeparator(text), QLatin1Char(';'));
        const QList<CsvRecord> records = parseCsv(text, QLatin1Char(';'));
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0].fields, QStringList({"a", "b;c", "say \"hi\""}));
        QCOMPARE(records[1].fields, QStringList({"two\nlines", "x"}));
        QCOMPARE(records[1].line, 2);
        QCOMPARE(records[2].line, 4);
        // Semicolons inside quotes do not count, so the one comma outside them decides the
        // separator.
        QCOMPARE(detectCsvSeparator(QStringLiteral("\"a;b;c\",d")), QLatin1Char(','));
    }

    void classListColumnsAnyOrderCaseAndEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Header names in mixed case and any order, an unused column, a quoted surname holding
        // ";", a row without a first name, an empty row and a row without gender or town.
        const QString text = QStringLiteral("Nr;IMIE;nazwisko;Płeć;Miejsce urodzenia;Uwagi\r\n"
                                            "3;Zofia;\"Łęcka; z d. Nowak\";K;Łódź;x\r\n"
                                            "4;;Bez;M;Kęty;\r\n"
                                            ";;;;;\r\n"
                                            "5;Jan;Żak;;;\r\n");
        QTest::newRow("utf-8") << text.toUtf8();
        // The same text behind the UTF-8 byte order mark, and re-encoded as windows-1250; the
        // parser must read all three the same way.
        QTest::newRow("utf-8 with mark") << QByteArray("\xef\xbb\xbf") + text.toUtf8();
        QByteArray cp1250 = QStringEncoder("windows-1250")(text);
        QTest::newRow("windows-1250") << cp1250;
    }

    void classListColumnsAnyOrderCaseAndEncoding()
    {
        QFETCH(QByteArray, bytes);
        const QList<ImportRow> rows = parseClassList(bytes);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].key(), QStringLiteral("Łęcka; z d. Nowak Zofia"));
        QCOMPARE(rows[0].values.value(student::kGender), student::kFemale);
        QCOMPARE(rows[0].values.value(student::kBirthTown), QStringLiteral("Łódź"));
        QCOMPARE(rows[0].values.value(student::kRegisterNumber), QStringLiteral("3"));
        QVERIFY(rows[0].error.isEmpty());
        // A row without a first name is kept with its line number and an error, not dropped.
        QCOMPARE(rows[1].line, 3);
        QCOMPARE(rows[1].error, QStringLiteral("brak imienia"));
        QCOMPARE(rows[2].line, 5);
        QVERIFY(rows[2].error.isEmpty());
    }

    // The whole class in one write: a key already in the data file is
    // skipped and named, a row without a name is an error with its line, and
    // no value of one student carries over to the next.
    void wholeClassImportSkipsExistingKeys()
    {
        session->setWorkingCopyPath(env->workingPath("data_temp.tmp"));
        storeStudent(*session, "Abacki", "Jan", "stary");
        // Bytes before the import; the data file must still start with them afterwards, so the
        // import only appends.
        const QByteArray before = readBytes(session->workingCopyPath());
        const QString path = sourcePath("klasa.csv");
        // Comma-separated, with lower-case names. The second row matches the stored student's key
        // apart from case; the third has no surname; the last has no town and uses the boy's
        // PESEL.
        writeBytes(path, QStringLiteral("Nazwisko,Imię,PESEL,Miejsce urodzenia\n"
                                        "nowak,ewa,05231212446,Radom\n"
                                        "abacki,jan,05231212354,\n"
                                        ",Bez,,\n"
                                        "Żak,Ola,05231212354,\n")
                             .toUtf8());
        StudentImportFile file;
        QVERIFY(file.load(path));
        // All four rows are listed as keys, including the one without a surname; the error shows
        // only at import.
        QCOMPARE(file.keys().size(), 4);
        const ImportSummary summary = file.importAll(*session);
        QCOMPARE(summary.imported, 2);
        QCOMPARE(summary.message(), QStringLiteral("Zaimportowano 2 uczniów. Pominięto (już istnieją): Abacki Jan\n"
                                                   "Nie zaimportowano (błędne wiersze):\nwiersz 4: brak nazwiska"));
        QVERIFY(readBytes(session->workingCopyPath()).startsWith(before));
        // The stored student comes first, then the new ones in row order, with their names
        // capitalized.
        QCOMPARE(headers(session->workingCopyPath()), QStringList({"Abacki Jan", "Nowak Ewa", "Żak Ola"}));
        Session reread;
        reread.setWorkingCopyPath(session->workingCopyPath());
        QVERIFY(StudentStore(reread).bFunWczytajUcznia("Żak Ola"));
        // The earlier row's town must not carry over into a row whose town cell is empty.
        QCOMPARE(reread.student().text(student::kBirthTown), QString());
        QCOMPARE(reread.student().text(student::kPesel), QStringLiteral("05231212354"));
        QCOMPARE(reread.student().text(student::kGender), student::kMale); // from the PESEL number
        QVERIFY(StudentStore(reread).bFunWczytajUcznia("Nowak Ewa"));
        QCOMPARE(reread.student().text(student::kBirthTown), QStringLiteral("Radom"));
        QCOMPARE(reread.student().text(student::kGender), student::kFemale);
    }

    void wholeDlmImportInOnePassWithoutCarryOver()
    {
        session->setWorkingCopyPath(env->workingPath("data_temp.tmp"));
        const QString path = sourcePath("gim.dlm");
        QStringList second = dlmBlock("Nowak Ewa", "Nowak", "Ewa", "");
        second.removeAt(4); // no town line
        writeLines(path, dlmBlock("Zając Ola", "Zając", "Ola", "Łódź") + second
                             + QStringList{block::headerLine("Pusty Ktoś"), kOpen});
        StudentImportFile file;
        QVERIFY(file.load(path));
        // Keys are passed in lower case, so they are matched without regard to letter case.
        const ImportSummary summary = file.importAll(*session, {"zając ola", "nowak ewa", "Pusty Ktoś"});
        QCOMPARE(summary.imported, 2);
        QCOMPARE(summary.errors, QStringList({"wiersz 22: brak nazwiska"}));
        Session reread;
        reread.setWorkingCopyPath(session->workingCopyPath());
        QVERIFY(StudentStore(reread).bFunWczytajUcznia("Nowak Ewa"));
        // Empty town, not the first block's town carried over.
        QCOMPARE(reread.student().text(student::kBirthTown), QString());
    }

    // A cell with a line break (a spreadsheet's Alt+Enter) is stored as one
    // line; a row whose key would hold "<" or ">" is refused and named. The
    // file then holds exactly the students imported, one line per value.
    void lineBreaksInCellsNeverReachTheFile_data()
    {
        QTest::addColumn<QString>("rows"); // after the header "Nazwisko;Imię;Miejsce urodzenia"
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("town"); // of the first student stored
        QTest::addColumn<QStringList>("errors");
        // Worked rows: LF, CR LF and a bare CR in a cell each become one space ("Ewa\r\nMaria"
        // gives "Ewa Maria"), and NUL is dropped ("Ra\0dom" gives "Radom"). An end line inside a
        // town stays as text on the same line.
        QTest::newRow("LF in a town") << "Nowak;Ewa;\"Nowy\nSącz\"\r\n" << QStringList{"Nowak Ewa"} << "Nowy Sącz"
                                      << QStringList();
        QTest::newRow("CR LF in a first name") << "Nowak;\"Ewa\r\nMaria\";Radom\r\n" << QStringList{"Nowak Ewa Maria"}
                                               << "Radom" << QStringList();
        QTest::newRow("bare CR in a surname") << "\"No\rwak\";Ewa;Kęty\r\n" << QStringList{"No wak Ewa"} << "Kęty"
                                              << QStringList();
        QTest::newRow("NUL in a town") << QStringLiteral("Nowak;Ewa;Ra") + QChar(0) + QStringLiteral("dom\r\n")
                                       << QStringList{"Nowak Ewa"} << "Radom" << QStringList();
        QTest::newRow("end line in a town") << "Nowak;Ewa;\"Łódź\r\n</KONIEC DANYCH SWIADECTW>\"\r\n"
                                            << QStringList{"Nowak Ewa"} << "Łódź </KONIEC DANYCH SWIADECTW>"
                                            << QStringList();
        // A line break followed by a block header inside a first name puts "<" and ">" into the
        // key, so that row is refused; the next row is still stored.
        QTest::newRow("forged header") << "Kos;\"Ewa\r\n<DANE SWIADECTW DLA: Obcy Jan>\";Łódź\r\nLis;Jan;Ełk\r\n"
                                       << QStringList{"Lis Jan"} << "Ełk"
                                       << QStringList{"wiersz 2: nazwisko lub imię zawiera znak < lub >"};
        QTest::newRow("> in a surname") << "Ko>wal;Jan;\r\nLis;Jan;Ełk\r\n" << QStringList{"Lis Jan"} << "Ełk"
                                        << QStringList{"wiersz 2: nazwisko lub imię zawiera znak < lub >"};
    }
    void lineBreaksInCellsNeverReachTheFile()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, stored);
        QFETCH(QString, town);
        QFETCH(QStringList, errors);
        session->setWorkingCopyPath(env->workingPath("data_temp.tmp"));
        const QString path = sourcePath("klasa.csv");
        writeBytes(path, (QStringLiteral("Nazwisko;Imię;Miejsce urodzenia\r\n") + rows).toUtf8());
        StudentImportFile file;
        QVERIFY(file.load(path));
        int refused = 0;
        // Refusals are known as soon as the file loads, before any import; their count must match
        // the expected errors.
        for (int i = 0; i < file.keys().size(); ++i)
            refused += file.refusal(i).isEmpty() ? 0 : 1;
        QCOMPARE(refused, errors.size());
        const ImportSummary summary = file.importAll(*session);
        QCOMPARE(summary.errors, errors);
        const QByteArray bytes = readBytes(session->workingCopyPath());
        // The whole file must pass the one-value-per-line check, and reading back both the key
        // list and the first student must give what was stored.
        QVERIFY2(everyLineIsOneLine(bytes), bytes.constData());
        QCOMPARE(headers(session->workingCopyPath()), stored);
        QVERIFY(StudentStore(*session).bFunWczytajListeUczniow());
        QCOMPARE(session->studentKeys(), stored);
        QVERIFY(StudentStore(*session).bFunWczytajUcznia(stored.first()));
        QCOMPARE(session->student().text(student::kBirthTown), town);
    }

    // The same for a lower-secondary school file: a break or NUL read into a
    // value leaves it as a blank, a block whose name holds "<" is refused.
    void dlmValuesAreStoredAsOneLine()
    {
        session->setWorkingCopyPath(env->workingPath("data_temp.tmp"));
        const QString path = sourcePath("gim.dlm");
        // The second block's surname holds "<", while its header key does not.
        QStringList lines = dlmBlock("Zając Ola", "Zając", "Ola", "Nowy\rTarg") + dlmBlock("Ko Jan", "Ko<bra", "Jan", "Łask");
        // Replaces the town line with a CR inside it and a NUL at its end; it is stored as "Nowy
        // Targ", with the CR made a space and the NUL dropped.
        lines[4] = fieldLine(student::kBirthTown, QStringLiteral("Nowy\rTarg") + QChar(0));
        writeLines(path, lines);
        StudentImportFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.refusal(0), QString());
        QCOMPARE(file.refusal(1), QStringLiteral("nazwisko lub imię zawiera znak < lub >"));
        const ImportSummary summary = file.importAll(*session);
        QCOMPARE(summary.imported, 1);
        // The refused block is reported by its header's file line, 12.
        QCOMPARE(summary.errors, QStringList({"wiersz 12: nazwisko lub imię zawiera znak < lub >"}));
        QVERIFY(everyLineIsOneLine(readBytes(session->workingCopyPath())));
        QVERIFY(StudentStore(*session).bFunWczytajUcznia("Zając Ola"));
        QCOMPARE(session->student().text(student::kBirthTown), QStringLiteral("Nowy Targ"));
    }

    // A lower-secondary school file's line over 64 KiB is never taken cut
    // short: its block is refused; a line just under the limit is whole.
    void aDlmLineOverTheLimitRefusesItsBlock_data()
    {
        QTest::addColumn<int>("townLength");
        QTest::newRow("65 000 characters") << 65000;
        QTest::newRow("70 000 characters") << 70000;
    }
    void aDlmLineOverTheLimitRefusesItsBlock()
    {
        QFETCH(int, townLength);
        // The two rows fall on either side of 65500 characters: 65000 is taken whole and 70000
        // refuses the block.
        const bool whole = townLength < 65500;
        session->setWorkingCopyPath(env->workingPath("data_temp.tmp"));
        const QString path = sourcePath("gim.dlm");
        writeLines(path, dlmBlock("Zając Ola", "Zając", "Ola", "Łask")
                             + dlmBlock("Nowak Ewa", "Nowak", "Ewa", QString(townLength, QLatin1Char('x'))));
        StudentImportFile file;
        QVERIFY(file.load(path));
        QCOMPARE(file.refusal(1), whole ? QString() : QStringLiteral("wiersz dłuższy niż 65536 znaków"));
        const ImportSummary summary = file.importAll(*session);
        QCOMPARE(summary.imported, whole ? 2 : 1);
        QCOMPARE(summary.errors, whole ? QStringList() : QStringList{"wiersz 12: wiersz dłuższy niż 65536 znaków"});
        if (whole) {
            QVERIFY(StudentStore(*session).bFunWczytajUcznia("Nowak Ewa"));
            QCOMPARE(session->student().text(student::kBirthTown).size(), townLength);
        }
    }

    // Rows whose PESEL number fails its check are asked about once, all of
    // them together; "Tak" imports them as they are, "Nie" leaves them out.
    void doubtfulPeselNumbersAreAskedAboutOnce_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Tak") << true;
        QTest::newRow("Nie") << false;
    }
    void doubtfulPeselNumbersAreAskedAboutOnce()
    {
        QFETCH(bool, accept);
        session->setWorkingCopyPath(env->workingPath("data_temp.tmp"));
        const QString path = sourcePath("klasa.csv");
        // Rows in order: a valid number matching birth date, year and gender; a failing check
        // digit; a date not matching the number; the boy's number with "K"; and a number of three
        // digits, which is not treated as doubtful and is stored either way.
        writeBytes(path, (QStringLiteral("Nazwisko;Imię;PESEL;Data urodzenia;Rok urodzenia;Płeć\r\n"
                                         "Dobry;Jan;%1;12 marca;2005;M\r\n"
                                         "Zły;Adam;05231212355;;;M\r\n"
                                         "Data;Ewa;%2;13 marca;2005;K\r\n"
                                         "Płeć;Ola;%1;;;K\r\n"
                                         "Krótki;Jan;123;;;M\r\n")
                              .arg(kBoyPesel, kGirlPesel))
                             .toUtf8());
        StudentImportFile file;
        QVERIFY(file.load(path));
        QList<QStringList> asked;
        // The callback gets every doubtful row in one list and answers once for all of them.
        const ImportSummary summary = file.importAll(*session, {}, [&](const QStringList &rows) {
            asked << rows;
            return accept;
        });
        const QStringList doubtful{"wiersz 3: Zły Adam – numer PESEL jest niepoprawny (cyfra kontrolna)",
                                   "wiersz 4: Data Ewa – numer PESEL nie zgadza się z datą urodzenia",
                                   "wiersz 5: Płeć Ola – numer PESEL nie zgadza się z płcią ucznia"};
        // Exactly one question, holding all three doubtful rows in file order.
        QCOMPARE(asked, QList<QStringList>{doubtful});
        // Accepted rows are listed as PESEL warnings and stored; rejected ones become errors and
        // are left out.
        QCOMPARE(summary.peselWarnings, accept ? doubtful : QStringList());
        QCOMPARE(summary.errors, accept ? QStringList() : doubtful);
        QCOMPARE(headers(session->workingCopyPath()),
                 accept ? QStringList({"Dobry Jan", "Zły Adam", "Data Ewa", "Płeć Ola", "Krótki Jan"})
                        : QStringList({"Dobry Jan", "Krótki Jan"}));
        QVERIFY(summary.message().contains(accept ? QStringLiteral("\nZaimportowano mimo błędnego numeru PESEL:\n") + doubtful[0]
                                                  : QStringLiteral("\nNie zaimportowano (błędne wiersze):\n") + doubtful[0]));
    }

    // A summary of many rows names a screenful and tells how many more.
    void aLongSummaryIsCut()
    {
        ImportSummary summary;
        // With 25 errors, the message shows the first 20 and then the count of the rest, 25 − 20 =
        // 5.
        for (int i = 1; i <= 25; ++i)
            summary.errors << QStringLiteral("wiersz %1: brak imienia").arg(i);
        const QString text = summary.message();
        QVERIFY(text.contains("wiersz 20: brak imienia\n… i jeszcze 5"));
        QVERIFY(!text.contains("wiersz 21:"));
    }

    // `--student` takes the first block whose header names the key, as
    // "Importuj ucznia" does: a second block of the same name (letter case
    // aside) is another child.
    void commandLineStudentTakesTheFirstMatchingBlockOnly()
    {
        const QString data = env->root() + QStringLiteral("/klasa.kbrp");
        const QString path = sourcePath("gim.dlm");
        // The second block has the same key in upper case but another child's names; the third
        // must not be imported either.
        writeLines(path, dlmBlock("Kowal Jan", "Kowal", "Jan", "A") + dlmBlock("KOWAL JAN", "Kowalska", "Joanna", "B")
                             + dlmBlock("Nowak Ewa", "Nowak", "Ewa", "C"));
        // The key is given in lower case and still matches the first block.
        const CliRun run = runCli(*env, {"import", data, path, "--student", "kowal jan"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("Zaimportowano 1 uczniów.\n"));
        QCOMPARE(headers(data), QStringList({"Kowal Jan"}));
    }

    // The command line imports doubtful PESEL numbers as they are and names
    // each row; only rows left out make the exit status 1.
    void commandLineNamesDoubtfulPeselRows()
    {
        const QString data = env->root() + QStringLiteral("/klasa.kbrp");
        const QString list = sourcePath("lista.csv");
        // One row fails the check digit; the other uses the boy's number with "K".
        writeBytes(list, QStringLiteral("Nazwisko;Imię;PESEL;Płeć\nZły;Adam;05231212355;M\nPłeć;Ola;%1;K\n")
                             .arg(kBoyPesel)
                             .toUtf8());
        // The command line asks nothing: doubtful rows are stored and each is written to stderr,
        // and with none left out the exit code is 0.
        const CliRun run = runCli(*env, {"import", data, list, "--all"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(headers(data), QStringList({"Zły Adam", "Płeć Ola"}));
        QCOMPARE(run.err, QStringLiteral("wiersz 2: Zły Adam – numer PESEL jest niepoprawny (cyfra kontrolna)\n"
                                         "wiersz 3: Płeć Ola – numer PESEL nie zgadza się z płcią ucznia\n"));
    }

    // An import file lists at most 5,000 students and a class list is at
    // most 16 MiB: beyond that the file is refused and the reason named.
    void importFilesBeyondTheBoundsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("students");
        // The size row gives 300 × 60 000 = 18 000 000 bytes of padding, above 16 MiB (16 777
        // 216), while 300 rows stay far below the row limit, so only the size check can refuse it.
        QTest::addColumn<int>("padding"); // bytes of an ignored column per row
        QTest::addColumn<QString>("problem");
        QTest::newRow("5000 rows") << "klasa.csv" << 5000 << 0 << "";
        QTest::newRow("5001 rows") << "klasa.csv" << 5001 << 0 << "zawiera ponad 5000 uczniów";
        QTest::newRow("over 16 MiB") << "klasa.csv" << 300 << 60000 << "jest za duży jak na listę uczniów (ponad 16 MB)";
        QTest::newRow("5001 blocks") << "gim.dlm" << 5001 << 0 << "zawiera ponad 5000 uczniów";
    }
    void importFilesBeyondTheBoundsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, students);
        QFETCH(int, padding);
        QFETCH(QString, problem);
        const QString path = sourcePath(name);
        // Only the class list gets a header line; each .dlm block is just a header and an end
        // line.
        QByteArray bytes = name.endsWith(".csv") ? "Nazwisko;Imię;Uwagi\r\n" : "";
        for (int i = 0; i < students; ++i) {
            if (name.endsWith(".csv"))
                bytes += "Nowak;Ewa" + QByteArray::number(i) + ';' + QByteArray(padding, 'x') + "\r\n";
            else
                bytes += "<DANE SWIADECTW DLA: Nowak Ewa" + QByteArray::number(i) + ">\r\n</KONIEC DANYCH SWIADECTW>\r\n";
        }
        writeBytes(path, bytes);
        StudentImportFile file;
        // Loading succeeds exactly when no problem is expected, and a refused file lists no keys
        // at all.
        QCOMPARE(file.load(path), problem.isEmpty());
        QCOMPARE(file.keys().size(), problem.isEmpty() ? students : 0);
        QVERIFY2(problem.isEmpty() ? file.problem().isEmpty() : file.problem().contains(problem), qPrintable(file.problem()));
        // The import through the command line asks for one student from the same file; a refused
        // file must give exit code 1 and name the same problem.
        const CliRun run = runCli(*env, {"import", env->root() + QStringLiteral("/nowa.kbrp"), path, "--student", "Nowak Ewa1"});
        QCOMPARE(run.exitCode, problem.isEmpty() ? 0 : 1);
        if (!problem.isEmpty())
            QVERIFY2(run.err.contains(problem), qPrintable(run.err));
    }

    // A whole class of 5,000 rows: every student stored, and the command
    // line's memory stays far below the class file's size times two.
    void fiveThousandRowsImportInBoundedMemory()
    {
        const QString data = env->root() + QStringLiteral("/klasa.kbrp");
        const QString list = sourcePath("lista.csv");
        QByteArray bytes = "Nazwisko;Imię;PESEL;Miejsce urodzenia\r\n";
        for (int i = 0; i < 5000; ++i)
            bytes += "Nowak;Ewa" + QByteArray::number(i) + ';' + kGirlPesel.toLatin1() + ";Radom\r\n";
        writeBytes(list, bytes);
        // Twice: the second import reads a file of 5,000 students and adds none.
        for (int round = 0; round < 2; ++round) {
            const CliRun run = runCli(*env, {"import", data, list, "--all"});
            QCOMPARE(run.exitCode, 0);
        }
        QCOMPARE(headers(data).size(), 5000);
        struct rusage usage {};
        // RUSAGE_CHILDREN reports on child processes that have ended and been waited for;
        // ru_maxrss is the peak of the largest of them.
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
        const long peakMiB = usage.ru_maxrss / 1024; // kilobytes on Linux
        qInfo("peak memory of the import: %ld MiB for a file of %lld MiB", peakMiB,
              QFileInfo(data).size() / (1024 * 1024));
        // The peak may not exceed 128 MiB.
        QVERIFY2(peakMiB <= 128, qPrintable(QString::number(peakMiB)));
    }

    void commandLineImportsAndTellsRowsItCouldNotRead()
    {
        const QString data = env->root() + QStringLiteral("/klasa.kbrp");
        const QString list = sourcePath("lista.csv");
        writeBytes(list, QStringLiteral("Nazwisko;Imię\nNowak;Ewa\n;Jan\n").toUtf8());
        // Only the first row is imported; the row without a surname is not touched by "--student".
        CliRun run = runCli(*env, {"import", data, list, "--student", "Nowak Ewa"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("Zaimportowano 1 uczniów.\n"));
        QCOMPARE(headers(data), QStringList({"Nowak Ewa"}));
        run = runCli(*env, {"import", data, list, "--all"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("wiersz 3: brak nazwiska"), qPrintable(run.err));
        QCOMPARE(headers(data), QStringList({"Nowak Ewa"}));
        // A missing source argument gives exit code 2; a source file that does not exist gives 1.
        QCOMPARE(runCli(*env, {"import", data}).exitCode, 2);
        QCOMPARE(runCli(*env, {"import", data, sourcePath("brak.dlm")}).exitCode, 1);
    }
};

// QTEST_GUILESS_MAIN builds main around a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(StudentImportTest)
#include "tst_student_import.moc"
