// What the calibration editor does to calibration files without its window:
// the item lists of both modes, finding a record, reading number fields, the
// move and size steps, the group buttons' states, group restyling,
// restoring a file from its default copy and taking the editor's writes back.
#include "PermissionsEnforced.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGroups.h"
#include "calibration/CalibrationHitTest.h"
#include "calibration/CalibrationItems.h"
#include "calibration/CalibrationRestore.h"
#include "calibration/CalibrationSteps.h"
#include "calibration/CalibrationTypes.h"
#include "calibration/CalibrationUndo.h"
#include "render/CalibrationFile.h"
#include "documents/DocumentDefinition.h"
#include "render/CalibrationPass.h"
#include "render/PageSurfaces.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Calibration file of calibration type 0; tests write it under the working folder and reach it
// through calibrationFilePath(0).
const QString kClassOne = QStringLiteral("kalibracja/kalibracja_kolbernia_przys_klasaI.set");

// One line of every kind, in the order a certificate's file mixes them.
const QStringList kMixedFile = {
    "<GRAFIKA: ORZELEK>399,111,486,216,Times New Roman,15,0,0,0,0,0",
    "<STALY_Tytul_STR1_DATA_LABEL>0,318,885,358,Times New Roman,27,1,0,0,0,0 STRONA1 STALY:",
    "<ZMIENNA_Imie_STR1_DATA_EDIT>208,397,693,423,Times New Roman,15,1,0,0,0,0 STR1 ZMIENNA:",
    "",
    "<KROPKI_Imie_STR1_LINIA_Z_KROPEK>208,408,693,418,Times New Roman,15,0,0,0,0,0",
    "<ZMIENNA_Uwagi_STR2_DATA_MEMO01>169,193,738,218,Times New Roman,12,0,0,0,0,0 STRONA2 ZMIENNA:",
    "a line without its closing bracket ZMIENNA",
    "<ZMIENNA_Imie_STR1_DATA_EDIT>1,1,1,1,Arial,9,0,0,0,0,0",
};

// Whole file as one string, lines joined by newlines, for an exact before-and-after comparison.
QString fileText(const QString &path)
{
    return readLines(path).join(QLatin1Char('\n'));
}

} // namespace

// Lets PlacementBox be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(krevol::PlacementBox)

class CalibrationEditingTest : public QObject
{
    Q_OBJECT
private slots:
    // Item names read from kMixedFile: the empty line and the line with no closing bracket give no
    // name in either mode, even though the latter contains ZMIENNA.
    void itemLists_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QStringList>("expected");
        // Basic mode keeps only names starting with ZMIENNA_, so three of the eight lines, with
        // the repeated name listed twice.
        QTest::newRow("basic: the variable items only, duplicates kept")
            << false
            << QStringList{"ZMIENNA_Imie_STR1_DATA_EDIT", "ZMIENNA_Uwagi_STR2_DATA_MEMO01", "ZMIENNA_Imie_STR1_DATA_EDIT"};
        // Advanced mode takes the text between the angle brackets of every bracketed line, six of
        // eight, including "GRAFIKA: ORZELEK" with its colon and space.
        QTest::newRow("advanced: every record in file order")
            << true
            << QStringList{"GRAFIKA: ORZELEK", "STALY_Tytul_STR1_DATA_LABEL", "ZMIENNA_Imie_STR1_DATA_EDIT",
                           "KROPKI_Imie_STR1_LINIA_Z_KROPEK", "ZMIENNA_Uwagi_STR2_DATA_MEMO01",
                           "ZMIENNA_Imie_STR1_DATA_EDIT"};
    }

    void itemLists()
    {
        QFETCH(bool, advanced);
        QFETCH(QStringList, expected);
        TestEnvironment env;
        env.prepareWorkingFolder();
        writeLines(env.workingPath(kClassOne), kMixedFile);
        QCOMPARE(vFunWczytajZmienneKalibracji(calibrationFilePath(0), advanced), expected);
        // Reading a well-formed file shows no message.
        QVERIFY(env.prompter.calls().isEmpty());
    }

    void theShippedCertificateListsItsVariablesOrEverything()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        const QStringList lines = readLines(env.workingPath(kClassOne));
        const QStringList basic = vFunWczytajZmienneKalibracji(calibrationFilePath(0), false);
        const QStringList advanced = vFunWczytajZmienneKalibracji(calibrationFilePath(0), true);
        // Advanced mode gives one name per line, which holds only while the shipped file has no
        // blank or unclosed lines.
        QCOMPARE(advanced.size(), lines.size());
        // The shipped file has over forty variable items, and every name basic mode returns starts
        // with ZMIENNA_.
        QVERIFY(basic.size() > 40);
        for (const QString &name : basic)
            QVERIFY2(name.startsWith("ZMIENNA_"), qPrintable(name));
        QVERIFY(advanced.contains("GRAFIKA: PIECZATKA"));
        QVERIFY(advanced.contains("STALY_MEN_STR1_DATA_LABEL"));
        QVERIFY(advanced.contains("KROPKI_ImieNazwisko_STR1_LINIA_Z_KROPEK"));
    }

    void aMissingFileIsReportedAndGivesNoItems()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        // Removing the working copy makes both readers fail to open it.
        QFile::remove(env.workingPath(kClassOne));
        QVERIFY(vFunWczytajZmienneKalibracji(calibrationFilePath(0), true).isEmpty());
        CalibrationRecord record;
        // The lookup reports Unreadable rather than NotFound, so callers can tell a missing file
        // from a missing record.
        QCOMPARE(findCalibrationRecord(calibrationFilePath(0), "ZMIENNA_Imie", record), RecordLookup::Unreadable);
        const QString path = env.workingPath(kClassOne);
        // Each failed read shows its own message naming the path and errno 2, the code for a
        // missing file; two calls give two messages.
        QCOMPARE(env.prompter.messageTexts(),
                 (QStringList{"Funckcja: vFunWczytajZmienneKalibracji()\n\nBłąd otwarcia pliku do odczytu\n" + path
                                  + "\nKod błędu: 2",
                              "Funkcja: VariableComboBoxChange()\n\nBłąd otwarcia pliku do odczytu\n" + path
                                  + "\nKod błędu: 2"}));
        QCOMPARE(env.prompter.calls().first().caption, QStringLiteral("Błąd"));
    }

    // x1 shows which line was matched: 208 belongs to the first Imie line, 1 to the last line; -7
    // is the value set before the lookup and left untouched.
    void findingARecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lookup");
        QTest::addColumn<int>("x1");
        QTest::newRow("the first line holding the name") << "ZMIENNA_Imie_STR1_DATA_EDIT" << int(RecordLookup::Found) << 208;
        // Matching is by substring and the first matching line wins: "Imie_STR1" is also inside
        // the KROPKI line and the last line, yet x1 is 208 from the earlier ZMIENNA line, not 1.
        QTest::newRow("a name found inside a longer one") << "Imie_STR1" << int(RecordLookup::Found) << 208;
        QTest::newRow("a name on no line") << "ZMIENNA_Brak" << int(RecordLookup::NotFound) << -7;
        // Although every string contains the empty string, an empty name matches nothing.
        QTest::newRow("an empty name finds nothing") << "" << int(RecordLookup::NotFound) << -7;
    }

    void findingARecord()
    {
        QFETCH(QString, name);
        QFETCH(int, lookup);
        QFETCH(int, x1);
        TestEnvironment env;
        env.prepareWorkingFolder();
        writeLines(env.workingPath(kClassOne), kMixedFile);
        CalibrationRecord record;
        // A sentinel that must survive a failed lookup, showing the record is filled only on
        // Found.
        record.x1 = -7;
        QCOMPARE(int(findCalibrationRecord(calibrationFilePath(0), name, record)), lookup);
        QCOMPARE(record.x1, x1);
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "12" << true << 12;
        // Blanks around the text are ignored and a leading minus or plus sign is accepted.
        QTest::newRow("signs and blanks around") << " -5 " << true << -5;
        QTest::newRow("a plus sign") << "+7" << true << 7;
        // The whole text must be a number: trailing letters, a decimal point or an empty field
        // give no value.
        QTest::newRow("letters after digits") << "12a" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("a fraction") << "1.5" << false << 0;
        // 99999999999 is above qint32's largest value 2147483647, so it is refused rather than
        // wrapped.
        QTest::newRow("beyond 32 bits") << "99999999999" << false << 0;
    }

    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<qint32> number = wholeNumber(text);
        QCOMPARE(number.has_value(), valid);
        if (valid)
            QCOMPARE(*number, value);
        // The error text embeds the field's name exactly as given.
        QCOMPARE(notWholeNumberMessage("X1"), QStringLiteral("Wartość w polu X1 nie jest liczbą całkowitą."));
    }

    // Each move is one unit; limits come from calibrationPageSize(type): type 0 stops at 885
    // across and 1314 down, while type 8 goes past 885 across but stops at 885 down.
    void movesStayOnThePage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<PlacementBox>("box");
        QTest::addColumn<int>("move");
        QTest::addColumn<PlacementBox>("expected");
        const auto row = [](const char *name, int type, PlacementBox box, BoxMove move, PlacementBox expected) {
            QTest::newRow(name) << type << box << int(move) << expected;
        };
        row("right moves both edges", 0, {10, 20, 30, 40}, BoxMove::Right, {11, 20, 31, 40});
        // Up lowers both y values by one.
        row("up moves both edges", 0, {10, 20, 30, 40}, BoxMove::Up, {10, 19, 30, 39});
        row("left stops at the page's left edge", 0, {0, 20, 30, 40}, BoxMove::Left, {0, 20, 30, 40});
        row("up stops at the top", 0, {10, 0, 30, 40}, BoxMove::Up, {10, 0, 30, 40});
        row("right stops at a portrait page's width", 0, {10, 20, 885, 40}, BoxMove::Right, {10, 20, 885, 40});
        row("down stops at a portrait page's height", 0, {10, 20, 30, 1314}, BoxMove::Down, {10, 20, 30, 1314});
        row("the landscape page is wider", 8, {10, 20, 885, 40}, BoxMove::Right, {11, 20, 886, 40});
        row("and lower", 8, {10, 20, 30, 885}, BoxMove::Down, {10, 20, 30, 885});
        // A box partly off the page may still move back towards it: x1 -3 becomes -2 and x2 31.
        row("a box off the page moves back towards it", 0, {-3, 20, 30, 40}, BoxMove::Right, {-2, 20, 31, 40});
    }

    void movesStayOnThePage()
    {
        QFETCH(int, type);
        QFETCH(PlacementBox, box);
        QFETCH(int, move);
        QFETCH(PlacementBox, expected);
        const PlacementBox before = box;
        // moveBox reports whether it changed the box; a move blocked at an edge leaves the box as
        // it was.
        const bool moved = moveBox(box, BoxMove(move), calibrationPageSize(type));
        QCOMPARE(box, expected);
        // So moved must be true exactly when the expected box differs from the starting one.
        QCOMPARE(moved, !(before == expected));
    }

    void theItemUnderTheMouse_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<int>("page");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("entry");
        // The name box (208..693 x 397..423) lies over the dotted line
        // (208..693 x 408..418) and the emblem over nothing; the file's
        // later record is drawn over the earlier one.
        QTest::newRow("inside the name only") << true << 0 << QPointF(300, 400) << "ZMIENNA_Imie_STR1_DATA_EDIT";
        // At y 412 both the name box and the dotted line cover the point; the dotted line, later
        // in the file, wins.
        QTest::newRow("the dotted line drawn over the name") << true << 0 << QPointF(300, 412)
                                                   << "KROPKI_Imie_STR1_LINIA_Z_KROPEK";
        // Basic mode lists no KROPKI item, so the same point falls to the name box.
        QTest::newRow("basic lists no dotted line") << false << 0 << QPointF(300, 412)
                                                    << "ZMIENNA_Imie_STR1_DATA_EDIT";
        // (400,150) lies inside the emblem's 399..486 by 111..216.
        QTest::newRow("emblem") << true << 0 << QPointF(400, 150) << "GRAFIKA: ORZELEK";
        // Page is 0-based: page 1 here is the memo's STR2 page, whose box 169..738 by 193..218
        // holds (200,200).
        QTest::newRow("memo line is on page 2") << true << 1 << QPointF(200, 200) << "ZMIENNA_Uwagi_STR2_DATA_MEMO01";
        // The same point on page 0 hits nothing and gives an empty name.
        QTest::newRow("page 1 has nothing there") << true << 0 << QPointF(200, 200) << "";
        QTest::newRow("between the boxes") << true << 0 << QPointF(100, 300) << "";
        // (3,4) lies 2 and 3 units outside the last record's 1,1,1,1 box yet still hits it, so a
        // hit reaches some way past a box's edges.
        QTest::newRow("a one-unit box is still a grip") << true << 0 << QPointF(3, 4) << "ZMIENNA_Imie_STR1_DATA_EDIT";
    }

    void theItemUnderTheMouse()
    {
        QFETCH(bool, advanced);
        QFETCH(int, page);
        QFETCH(QPointF, at);
        QFETCH(QString, entry);
        TestEnvironment env;
        writeLines(env.workingPath(kClassOne), kMixedFile);
        // Boxes are built from the working copy with the certificate's pass rules, then searched
        // by page and point.
        const QList<ItemBox> boxes =
            listedItemBoxes(env.workingPath(kClassOne), advanced, certificatePassRules());
        QCOMPARE(itemAt(boxes, page, at), entry);
    }

    // A drag is cut short so the box stays on the portrait page, and the box keeps its size.
    void aDragStopsAtThePagesEdge_data()
    {
        QTest::addColumn<PlacementBox>("box");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<PlacementBox>("moved");
        QTest::newRow("free") << PlacementBox{100, 200, 300, 220} << 12 << -7 << PlacementBox{112, 193, 312, 213};
        // dx -12 from x1 5 is cut to -5, so the box lands on 0..295.
        QTest::newRow("stops at the left") << PlacementBox{5, 200, 300, 220} << -12 << 0 << PlacementBox{0, 200, 295, 220};
        // y2 1310 may grow only 4 to the page height 1314, so y moves 4 of the asked 10.
        QTest::newRow("stops at the bottom") << PlacementBox{5, 1300, 300, 1310} << 0 << 10
                                             << PlacementBox{5, 1304, 300, 1314};
        // x, already at -20, still moves the full -5 to -25, while y, on the page, stops at 0
        // after 5 of the asked 10.
        QTest::newRow("already off the page") << PlacementBox{-20, 5, 10, 9} << -5 << -10
                                              << PlacementBox{-25, 0, 5, 4};
        // Near the int limit each edge stops at 2147483647 instead of overflowing: x1
        // 2147483640+12 and x2 2147483647+12 both end at 2147483647.
        QTest::newRow("at the number's end") << PlacementBox{2147483640, 0, 2147483647, 1} << 12 << 0
                                             << PlacementBox{2147483647, 0, 2147483647, 1};
    }

    void aDragStopsAtThePagesEdge()
    {
        QFETCH(PlacementBox, box);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(PlacementBox, moved);
        // Drags use the portrait page size directly, without a calibration type.
        QCOMPARE(draggedBox(box, dx, dy, kPortraitPageSize), moved);
    }

    // Step -1 from 3 gives 2 then 1; at 1 further steps change nothing and return false, while +1
    // still works.
    void theFontSizeStepsDownToOne()
    {
        qint32 size = 3;
        QList<qint32> seen;
        QList<bool> taken;
        for (int i = 0; i < 4; ++i) {
            taken << stepFontSize(size, -1);
            seen << size;
        }
        QCOMPARE(seen, (QList<qint32>{2, 1, 1, 1}));
        QCOMPARE(taken, (QList<bool>{true, true, false, false}));
        QVERIFY(stepFontSize(size, 1));
        QCOMPARE(size, 2);
    }

    // Each state string has one character per group button; types 0 to 3 have two pages, types 4
    // to 8 one.
    void groupButtonStates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("basic");    // buttons 0 to 3: 1 enabled, 0 disabled
        QTest::addColumn<QString>("advanced");
        for (int type = 0; type <= 3; ++type)
            QTest::addRow("type %d, two pages", type) << type << "1100" << "1111";
        for (int type = 4; type <= 8; ++type)
            QTest::addRow("type %d, one page", type) << type << "1000" << "1010";
    }

    void groupButtonStates()
    {
        QFETCH(int, type);
        QFETCH(QString, basic);
        QFETCH(QString, advanced);
        // Turns the state array into a 1/0 string in button order for a readable comparison.
        const auto text = [](std::array<bool, kCalibrationGroupCount> states) {
            QString out;
            for (bool on : states)
                out += on ? '1' : '0';
            return out;
        };
        QCOMPARE(text(krevol::groupButtonStates(type, false)), basic);
        QCOMPARE(text(krevol::groupButtonStates(type, true)), advanced);
    }

    void typesOfferedAndDocumentsPreviewed()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        const QList<int> shipped = availableCalibrationTypes();
        // Every offered type must have its file shipped in the program folder's kalibracja
        // directory.
        for (int type : shipped)
            QVERIFY(QFile::exists(env.programPath("kalibracja/" + calibrationTypes().at(type).fileName)));
        QCOMPARE(shipped.mid(0, 3), (QList<int>{0, 1, 2}));
        // A grade sheet's file appears as soon as there is one.
        writeLines(env.workingPath("kalibracja/kalibracja_kolbernia_przys_arkusz_str2b-3b.set"), {"<A>1,2,3,4,F,1,0,0,0,0,0"});
        QVERIFY(availableCalibrationTypes().contains(6));
        // Calibration type to catalogue index: types 4 and 5 swap, and types 7 and 8 map to 8 and
        // 9, so no type maps to 7.
        const QList<int> documents = {0, 1, 2, 3, 5, 4, 6, 8, 9};
        for (int type = 0; type < 9; ++type)
            QCOMPARE(catalogueIndexOfCalibrationType(type), documents[type]);
    }

    // GroupFont {"Arial", 9, 2, true, false, true, false} is written as Arial,9,2,1,0,1,0, the
    // four bools becoming 1 and 0.
    void groupApply_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QStringList>("expected");
        const GroupFont font{"Arial", 9, 2, true, false, true, false};
        // Group 0 rewrites only lines marked STR1 ZMIENNA:; the <C>5,6 line, with too few values,
        // is dropped, while the blank line, the STRONA2 line and the STRONA1 STALY line stay as
        // they were.
        QTest::newRow("variables of page 1; a line of the group without its box dropped")
            << 0 << "zmiennych strony 1"
            << QStringList{"<A>1,2,3,4,Arial,9,2,1,0,1,0 STR1 ZMIENNA:", "", "<B>1,2,3,4,F,1,0,0,0,0,0 STRONA2 ZMIENNA:",
                           "<D>1,2,3,4,F,1,0,0,0,0,0 STRONA1 STALY:"};
        // Group 2 rewrites only the STRONA1 STALY: line, and the short <C> line, outside this
        // group, is kept.
        QTest::newRow("constants of page 1")
            << 2 << "stałych strony 1"
            << QStringList{"<A>1,2,3,4,F,1,0,0,0,0,0 STR1 ZMIENNA:", "", "<B>1,2,3,4,F,1,0,0,0,0,0 STRONA2 ZMIENNA:",
                           "<C>5,6 STR1 ZMIENNA:", "<D>1,2,3,4,Arial,9,2,1,0,1,0 STRONA1 STALY:"};
    }

    void groupApply()
    {
        QFETCH(int, group);
        QFETCH(QString, subject);
        QFETCH(QStringList, expected);
        TestEnvironment env;
        env.prepareWorkingFolder();
        writeLines(env.workingPath(kClassOne),
                   {"<A>1,2,3,4,F,1,0,0,0,0,0 STR1 ZMIENNA:", "", "<B>1,2,3,4,F,1,0,0,0,0,0 STRONA2 ZMIENNA:",
                    "<C>5,6 STR1 ZMIENNA:", "<D>1,2,3,4,F,1,0,0,0,0,0 STRONA1 STALY:"});
        // Snapshot to prove a declined change writes nothing.
        const QString before = fileText(env.workingPath(kClassOne));
        const GroupFont font{"Arial", 9, 2, true, false, true, false};

        env.prompter.answer(MessageAnswer::No);
        // Answering No returns Declined and the file text is unchanged.
        QCOMPARE(vFunZastosujGrupowo(group, calibrationFilePath(0), font), GroupApply::Declined);
        QCOMPARE(fileText(env.workingPath(kClassOne)), before);

        env.prompter.answer(MessageAnswer::Yes);
        // With Yes the lines are rewritten and the pos.tmp scratch file is gone afterwards.
        QCOMPARE(vFunZastosujGrupowo(group, calibrationFilePath(0), font), GroupApply::Applied);
        QCOMPARE(readLines(env.workingPath(kClassOne)), expected);
        QVERIFY(!QFile::exists(env.workingPath("pos.tmp")));
        // The last prompt is the confirmation; two calls in all show each run asks once and
        // success shows no message.
        const PromptCall question = env.prompter.calls().last();
        QCOMPARE(question.text, "Czy na pewno chcesz zmienić ustawienia typu:\n-rozmiar czcionki\n-typ (nazwa) czcionki\n"
                                "-wyrównanie\n-krój czcionki\ndla wszystkich " + subject + " na świadectwie ?");
        QCOMPARE(question.caption, QStringLiteral("Zmiana grupowa"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(env.prompter.calls().size(), 2);
    }

    // %W stands for the working folder and is filled in by the test; the number after Kod błędu is
    // the errno of the failed step.
    void aFailedGroupApplyIsReportedAndLeavesTheFile_data()
    {
        QTest::addColumn<QString>("breakWhat");
        QTest::addColumn<QString>("text");
        // A missing calibration file fails the read with errno 2.
        QTest::newRow("the calibration file is missing") << "missing"
            << "Błąd otwarcia pliku do odczytu\n%W/" + kClassOne + "\nKod błędu: 2";
        // With a folder named pos.tmp the scratch file cannot be opened for writing, giving 21.
        QTest::newRow("pos.tmp cannot be written") << "scratch"
            << "Funkcja: vFunZastosujGrupowo()\n\nBłąd otwarcia pliku do zapisu\n%W/pos.tmp\nKod błędu: 21";
        // A font name outside the file's code page makes the scratch write fail with 84.
        QTest::newRow("a font name outside the code page") << "font"
            << "Funkcja: vFunZastosujGrupowo()\n\nBłąd otwarcia pliku do zapisu\n%W/pos.tmp\nKod błędu: 84";
        // pos.tmp lies outside the calibration folder, so it is written, and only replacing the
        // calibration file fails, with 13.
        QTest::newRow("the calibration folder is read-only") << "folder"
            << "Funkcja: vFunZastosujGrupowo()\n\nBłąd podczas próby zastąpienia pliku\nCel: %W/pos.tmp\nŹródło: %W/"
                + kClassOne + "\nKod błędu: 13";
    }

    void aFailedGroupApplyIsReportedAndLeavesTheFile()
    {
        QFETCH(QString, breakWhat);
        QFETCH(QString, text);
        TestEnvironment env;
        env.prepareWorkingFolder();
        const QString path = env.workingPath(kClassOne);
        // Kept to prove a failed apply leaves the file's bytes untouched.
        const QByteArray original = readBytes(path);
        GroupFont font{"Arial", 9, 2, true, false, true, false};
        if (breakWhat == "missing")
            QFile::remove(path);
        else if (breakWhat == "scratch")
            QDir().mkpath(env.workingPath("pos.tmp")); // a folder in its place: EISDIR
        else if (breakWhat == "font")
            font.fontName = QStringLiteral("Шрифт");
        std::optional<PermissionsEnforced> enforced;
        const QString folder = env.workingPath("kalibracja");
        if (breakWhat == "folder") {
            enforced.emplace();
            // Read and enter only: files inside can be read but not created, renamed or removed.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
        env.prompter.answer(MessageAnswer::Yes);
        QCOMPARE(vFunZastosujGrupowo(0, calibrationFilePath(0), font), GroupApply::Failed);
        // Write access is restored before any check, since a failing QCOMPARE returns at once and
        // would leave the folder read-only.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(env.prompter.messageTexts().last(), QString(text).replace("%W", env.workingFolder()));
        QCOMPARE(env.prompter.calls().last().caption, QStringLiteral("Błąd"));
        // The missing case has no file to compare.
        if (breakWhat != "missing")
            QCOMPARE(readBytes(path), original);
    }

    void restore_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("line");
        // The question's last line names the certificate type, followed by a blank line.
        QTest::newRow("class I") << 0 << "Kolbernia klasa I\n\n";
        QTest::newRow("completion") << 2 << "Kolbernia koniec\n\n";
    }

    void restore()
    {
        QFETCH(int, type);
        QFETCH(QString, line);
        TestEnvironment env;
        env.prepareWorkingFolder();
        const QString name = "kalibracja/" + calibrationTypes().at(type).fileName;
        // The working copy is overwritten so a restore visibly changes it.
        writeLines(env.workingPath(name), {"<A>1,2,3,4,F,1,0,0,0,0,0"});
        const QByteArray edited = readBytes(env.workingPath(name));

        env.prompter.answer(MessageAnswer::No);
        // Answering No leaves the edited bytes in place.
        QCOMPARE(restoreDefaultCalibration(type), CalibrationRestore::Declined);
        QCOMPARE(readBytes(env.workingPath(name)), edited);

        env.prompter.answer(MessageAnswer::Yes);
        QCOMPARE(restoreDefaultCalibration(type), CalibrationRestore::Restored);
        // Yes copies the program folder's default over the working copy byte for byte.
        QCOMPARE(readBytes(env.workingPath(name)), readBytes(env.programPath(name)));
        const PromptCall question = env.prompter.calls().last();
        QCOMPARE(question.text, "Czy na pewno chcesz przywrócić orginalne ustawienia kalibracji dla świadectw\n" + line);
        QCOMPARE(question.caption, QStringLiteral("Reset"));
        QCOMPARE(question.icon, MessageIcon::Question);
        // Two prompts, one per call: a successful restore adds no message.
        QCOMPARE(env.prompter.calls().size(), 2);
    }

    void aFailedRestoreLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("breakWhat");
        QTest::addColumn<int>("code");
        // 13 comes from the read-only folder, 2 from the missing default copy.
        QTest::newRow("the calibration folder is read-only") << "folder" << 13;
        QTest::newRow("the default copy is missing") << "default" << 2;
    }

    void aFailedRestoreLeavesTheOldFile()
    {
        QFETCH(QString, breakWhat);
        QFETCH(int, code);
        TestEnvironment env;
        env.prepareWorkingFolder();
        writeLines(env.workingPath(kClassOne), {"<A>1,2,3,4,F,1,0,0,0,0,0"});
        const QByteArray edited = readBytes(env.workingPath(kClassOne));
        std::optional<PermissionsEnforced> enforced;
        const QString folder = env.workingPath("kalibracja");
        if (breakWhat == "folder") {
            enforced.emplace();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        } else {
            // The default copy in the program folder is removed, so the restore has no source.
            QFile::remove(env.programPath(kClassOne));
        }
        env.prompter.answer(MessageAnswer::Yes);
        QCOMPARE(restoreDefaultCalibration(0), CalibrationRestore::Failed);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Either way the edited working copy survives.
        QCOMPARE(readBytes(env.workingPath(kClassOne)), edited);
        // Counts with and without hidden files match, so no hidden temporary file is left in the
        // folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), QDir(folder).entryList(QDir::Files).size());
        // The message names target and source and ends with the errno of the failed copy.
        QCOMPARE(env.prompter.messageTexts().last(),
                 "Funkcja: PrzywrocUstawieniaButtonClick()\n\nBłąd kopiowania pliku\nCel: " + env.workingPath(kClassOne)
                     + "\nŹródło: " + env.programPath(kClassOne) + "\nKod błędu: " + QString::number(code));
        QCOMPARE(env.prompter.calls().last().caption, QStringLiteral("Bład"));
        QCOMPARE(env.prompter.calls().last().icon, MessageIcon::Error);
    }

    // Each write the editor makes can be taken back, newest first, down to
    // the oldest of the last kUndoDepth.
    void undoTakesBackTheNewestWrites()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        const QString path = env.workingPath(kClassOne);
        writeLines(path, {"<A>1,2,3,4,Arial,9,0,0,0,0,0"});
        // versions[0] is the starting file; versions[i] is the file after the i-th write.
        QList<QByteArray> versions{readBytes(path)};
        CalibrationUndo undo;
        CalibrationRecord record;
        record.name = QStringLiteral("A");
        record.fontName = QStringLiteral("Arial");
        // kUndoDepth + 5 writes, five more than the depth, so the five oldest steps fall away.
        for (int x = 10; x < 10 + kUndoDepth + 5; ++x) {
            record.x1 = x;
            QVERIFY(undo.recordWrite(path, [&] { return bFunZapiszRekordKalibracji(record, path); }));
            versions << readBytes(path);
        }
        // A write that changes nothing leaves no step.
        QVERIFY(undo.recordWrite(path, [&] { return bFunZapiszRekordKalibracji(record, path); }));
        // Step s restores versions[size-1-s]; after kUndoDepth steps the file equals versions[5],
        // the state after the fifth write, and nothing earlier can be reached.
        for (int step = 1; step <= kUndoDepth; ++step) {
            QCOMPARE(undo.undo(path), CalibrationUndo::Undo::Undone);
            QCOMPARE(readBytes(path), versions[versions.size() - 1 - step]);
        }
        // With the history used up, undo reports Nothing and leaves the file alone.
        QVERIFY(!undo.canUndo(path));
        QCOMPARE(undo.undo(path), CalibrationUndo::Undo::Nothing);
        // Successful writes and undos show no message.
        QVERIFY(env.prompter.calls().isEmpty());
    }

    void anUndoThatCannotBeDoneLeavesTheFile_data()
    {
        QTest::addColumn<bool>("changedByHand");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("stepKept");
        // A change made outside the editor makes the step unusable, so it is dropped and the user
        // is told why.
        QTest::newRow("the file changed since")
            << true << "Nie można cofnąć zmiany: plik kalibracji został od tego czasu zmieniony poza edytorem.\n%1"
            << false;
        // A write error keeps the step so the undo can be tried again, and reports errno 13.
        QTest::newRow("the folder is read-only")
            << false << "Funkcja: CofnijButtonClick()\n\nBłąd podczas próby zapisu pliku\n%1\nKod błędu: 13" << true;
    }

    void anUndoThatCannotBeDoneLeavesTheFile()
    {
        QFETCH(bool, changedByHand);
        QFETCH(QString, told);
        QFETCH(bool, stepKept);
        TestEnvironment env;
        env.prepareWorkingFolder();
        const QString path = env.workingPath(kClassOne);
        writeLines(path, {"<A>1,2,3,4,Arial,9,0,0,0,0,0"});
        CalibrationUndo undo;
        // A step is recorded directly, without a write through the editor.
        undo.remember(path, "<A>5,2,3,4,Arial,9,0,0,0,0,0\r\n", readBytes(path));
        std::optional<PermissionsEnforced> enforced;
        const QString folder = env.workingPath("kalibracja");
        if (changedByHand) {
            // Changing the font size to 10 makes the file differ from what the step expects.
            writeLines(path, {"<A>1,2,3,4,Arial,10,0,0,0,0,0"});
        } else {
            enforced.emplace();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
        // Taken after the change, so the check shows undo itself writes nothing.
        const QByteArray before = readBytes(path);
        QCOMPARE(undo.undo(path), changedByHand ? CalibrationUndo::Undo::ChangedSince : CalibrationUndo::Undo::Failed);
        // Write access comes back before the checks, which return early on failure.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(readBytes(path), before);
        // Exactly one message, with %1 filled by the file's path.
        QCOMPARE(env.prompter.messageTexts(), QStringList{told.arg(path)});
        QCOMPARE(undo.canUndo(path), stepKept);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(CalibrationEditingTest)
#include "tst_calibration_editing.moc"
