// The margin preset file as the print dialog works on it, the nudge buttons,
// and which values may be printed with.
#include "TestEnvironment.h"
#include "print/MarginNudges.h"
#include "print/MarginPresetStore.h"

#include <QtTest>

using namespace krevol;
using namespace krevol::test;

namespace {

// Copies the first eight strings. QStringList::value returns an empty string past the end, so a
// short list leaves the remaining slots empty.
MarginTexts texts(const QStringList &values)
{
    MarginTexts result;
    for (int i = 0; i < 8; ++i)
        result[i] = values.value(i);
    return result;
}

QStringList list(const MarginTexts &values)
{
    return QStringList(values.begin(), values.end());
}

// The slot order, as the nudge rows show: page 1 left, right, top and bottom, then the same four
// for page 2.
const QStringList kBase = {"10", "200", "10", "287", "11", "201", "9", "286"};

} // namespace

class MarginPresetsTest : public QObject
{
    Q_OBJECT
private slots:
    // Buttons 1–8 move one page's rectangle (1–4 page 1, 5–8 page 2), and buttons 9–16 change its
    // width or height. Values are stepped one at a time in slot order. A value at 1 or 0 that
    // would fall is left alone, the click stops there, and earlier steps are kept: with left 5 and
    // right 1, left becomes 4 and right stays 1. Row 6 is the exception shown: page 2's right edge
    // goes from 1 to 0.
    void speedButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList b = kBase;
        QTest::newRow("1: page 1 up") << 1 << b << QStringList{"10", "200", "9", "286", "11", "201", "9", "286"};
        QTest::newRow("1: top at 1 stops the click")
            << 1 << QStringList{"10", "200", "1", "287", "1", "1", "1", "1"} << QStringList{"10", "200", "1", "287", "1", "1", "1", "1"};
        QTest::newRow("1: top 5, bottom 280") << 1 << QStringList{"10", "200", "5", "280", "1", "2", "1", "2"}
                                              << QStringList{"10", "200", "4", "279", "1", "2", "1", "2"};
        QTest::newRow("2: page 1 left") << 2 << b << QStringList{"9", "199", "10", "287", "11", "201", "9", "286"};
        QTest::newRow("2: left 5, right 1 stops at right") << 2 << QStringList{"5", "1", "10", "20", "1", "2", "1", "2"}
                                                           << QStringList{"4", "1", "10", "20", "1", "2", "1", "2"};
        QTest::newRow("3: page 1 down") << 3 << b << QStringList{"10", "200", "11", "288", "11", "201", "9", "286"};
        QTest::newRow("4: page 1 right") << 4 << b << QStringList{"11", "201", "10", "287", "11", "201", "9", "286"};
        QTest::newRow("5: page 2 up") << 5 << b << QStringList{"10", "200", "10", "287", "11", "201", "8", "285"};
        QTest::newRow("6: page 2 left, right goes on") << 6 << QStringList{"1", "1", "1", "1", "5", "1", "9", "20"}
                                                       << QStringList{"1", "1", "1", "1", "4", "0", "9", "20"};
        QTest::newRow("7: page 2 down") << 7 << b << QStringList{"10", "200", "10", "287", "11", "201", "10", "287"};
        QTest::newRow("8: page 2 right") << 8 << b << QStringList{"10", "200", "10", "287", "12", "202", "9", "286"};
        QTest::newRow("9: page 1 wider") << 9 << b << QStringList{"9", "201", "10", "287", "11", "201", "9", "286"};
        QTest::newRow("10: page 1 narrower") << 10 << b << QStringList{"11", "199", "10", "287", "11", "201", "9", "286"};
        QTest::newRow("11: page 1 taller") << 11 << b << QStringList{"10", "200", "9", "288", "11", "201", "9", "286"};
        QTest::newRow("12: page 1 shorter") << 12 << b << QStringList{"10", "200", "11", "286", "11", "201", "9", "286"};
        QTest::newRow("12: top 10, bottom 1: bottom stays") << 12 << QStringList{"1", "2", "10", "1", "1", "2", "1", "2"}
                                                            << QStringList{"1", "2", "11", "1", "1", "2", "1", "2"};
        QTest::newRow("13: page 2 wider") << 13 << b << QStringList{"10", "200", "10", "287", "10", "202", "9", "286"};
        QTest::newRow("14: page 2 narrower") << 14 << b << QStringList{"10", "200", "10", "287", "12", "200", "9", "286"};
        QTest::newRow("15: page 2 shorter") << 15 << b << QStringList{"10", "200", "10", "287", "11", "201", "10", "285"};
        QTest::newRow("16: page 2 taller") << 16 << b << QStringList{"10", "200", "10", "287", "11", "201", "8", "287"};
        // Slot 2 holds 0, as a saved preset may, so the click stops at once just as it does at 1,
        // and slot 3 (297) is not lowered either.
        QTest::newRow("a 0 from a preset stops like 1") << 1 << QStringList{"5", "205", "0", "297", "5", "205", "0", "297"}
                                                        << QStringList{"5", "205", "0", "297", "5", "205", "0", "297"};
    }

    // applyNudge must return true even in the rows where a click stops early; stopping at the edge
    // is not a failure.
    void speedButtons()
    {
        QFETCH(int, button);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        MarginTexts values = texts(before);
        QString notANumber;
        QVERIFY(applyNudge(speedButtonNudge(button), values, notANumber));
        QCOMPARE(list(values), after);
    }

    // Button 1 lowers top then bottom. Top goes 10 → 9 and is kept. Bottom's text "x287" is not a
    // number, so applyNudge returns false, reports that text through notANumber, and leaves it
    // unchanged.
    void aTextThatIsNoNumberEndsTheClickKeepingTheFirstStep()
    {
        MarginTexts values = texts({"10", "200", "10", "x287", "1", "2", "1", "2"});
        QString notANumber;
        QVERIFY(!applyNudge(speedButtonNudge(1), values, notANumber));
        QCOMPARE(notANumber, QString("x287"));
        QCOMPARE(values[2], QString("9"));
        QCOMPARE(values[3], QString("x287"));
    }

    // Each value is trimmed and must be a whole number from 0 to 500 mm, so " 5" passes while
    // "5.5", 99999 and -1 are refused. An all-zero page 2 passes, because its rectangle is checked
    // only when a job prints it.
    void valuesToPrintWith_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("problem"); // empty: the preset may be used
        QTest::newRow("whole millimetres") << kBase << "";
        QTest::newRow("blanks around a number") << QStringList{" 5", "205 ", "0", "297", "5", "205", "0", "297"} << "";
        QTest::newRow("a hand-edited word")
            << QStringList{"5", "205", "0", "297", "5", "205", "0", "abc"}
            << "Ustawienia marginesów \"Szkoła\" są nieprawidłowe:\n\"abc\" nie jest liczbą całkowitą.";
        QTest::newRow("a fraction") << QStringList{"5.5", "205", "0", "297", "5", "205", "0", "297"}
                                    << "Ustawienia marginesów \"Szkoła\" są nieprawidłowe:\n\"5.5\" nie jest liczbą całkowitą.";
        QTest::newRow("far off the sheet") << QStringList{"5", "99999", "0", "297", "5", "205", "0", "297"}
                                           << "Ustawienia marginesów \"Szkoła\" są nieprawidłowe:\nwartość 99999 leży poza "
                                              "zakresem od 0 do 500 mm.";
        QTest::newRow("negative") << QStringList{"5", "205", "-1", "297", "5", "205", "0", "297"}
                                  << "Ustawienia marginesów \"Szkoła\" są nieprawidłowe:\nwartość -1 leży poza zakresem "
                                     "od 0 do 500 mm.";
        // Whether the rectangles can print a page is the job's question.
        QTest::newRow("page 2 left empty") << QStringList{"5", "205", "0", "297", "0", "0", "0", "0"} << "";
    }

    // A preset is returned exactly when the message is empty. Slot 7 must land in pages[1].bottom
    // after trimming: "297" gives 297.
    void valuesToPrintWith()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, problem);
        QString why;
        const std::optional<MarginPreset> preset = marginPresetFromTexts("Szkoła", texts(values), why);
        QCOMPARE(why, problem);
        QCOMPARE(preset.has_value(), problem.isEmpty());
        if (preset)
            QCOMPARE(preset->pages[1].bottom, values[7].trimmed().toInt());
    }

    // Only the pages the job prints are looked at, and each must lie as the
    // page does: a landscape rectangle would stretch a portrait page.
    void aPresetPrintsOnlyPagesThatFitTheirRectangles_data()
    {
        // Page numbers in the list count from 0, while the messages count from 1.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<int>("orientation"); // 1 portrait, 0 landscape, -1 either
        QTest::addColumn<QString>("problem");
        // The portrait rectangle is 200 wide (205 − 5) and 297 high (297 − 0), and the landscape
        // one is the same rectangle with the axes swapped, so it measures 297 × 200.
        const QStringList portrait{"5", "205", "0", "297", "5", "205", "0", "297"};
        const QStringList landscape{"0", "297", "5", "205", "0", "297", "5", "205"};
        const QStringList onePage{"5", "205", "0", "297", "0", "0", "0", "0"};
        const QString bad = "Ustawienia marginesów \"Szkoła\" są nieprawidłowe:\n";
        QTest::newRow("a certificate, both pages upright") << portrait << QList<int>{0, 1} << 1 << "";
        QTest::newRow("a one-page sheet, page 2 empty") << onePage << QList<int>{0} << 1 << "";
        QTest::newRow("a certificate, page 2 empty")
            << onePage << QList<int>{0, 1} << 1
            << bad + "na stronie 2 lewa krawędź musi leżeć przed prawą, a górna nad dolną.";
        QTest::newRow("second sides only: page 1 not looked at")
            << QStringList{"0", "0", "0", "0", "5", "205", "0", "297"} << QList<int>{1} << 1 << "";
        QTest::newRow("page 2 right edge before its left")
            << QStringList{"5", "205", "0", "297", "205", "5", "0", "297"} << QList<int>{0, 1} << 1
            << bad + "na stronie 2 lewa krawędź musi leżeć przed prawą, a górna nad dolną.";
        QTest::newRow("page 1 with no height")
            << QStringList{"5", "205", "10", "10", "5", "205", "0", "297"} << QList<int>{0} << 1
            << bad + "na stronie 1 lewa krawędź musi leżeć przed prawą, a górna nad dolną.";
        QTest::newRow("the landscape page, landscape rectangle") << landscape << QList<int>{0} << 0 << "";
        // A 190 × 190 square is neither wider nor taller, so it fits either orientation.
        QTest::newRow("a square fits either") << QStringList{"10", "200", "10", "200", "0", "0", "0", "0"}
                                              << QList<int>{0} << 0 << "";
        QTest::newRow("a certificate through a landscape preset")
            << landscape << QList<int>{0, 1} << 1
            << "Ustawienia marginesów \"Szkoła\" są dla strony poziomej, a drukowana strona jest pionowa:\n"
               "na stronie 1 wydruk ma 297 × 200 mm (szerokość × wysokość).\nWybierz ustawienia dla strony pionowej.";
        QTest::newRow("the landscape page through a portrait preset")
            << portrait << QList<int>{0} << 0
            << "Ustawienia marginesów \"Szkoła\" są dla strony pionowej, a drukowana strona jest pozioma:\n"
               "na stronie 1 wydruk ma 200 × 297 mm (szerokość × wysokość).\nWybierz ustawienia dla strony poziomej.";
        QTest::newRow("page 2 alone lying the wrong way")
            << QStringList{"5", "205", "0", "297", "0", "297", "5", "205"} << QList<int>{0, 1} << 1
            << "Ustawienia marginesów \"Szkoła\" są dla strony poziomej, a drukowana strona jest pionowa:\n"
               "na stronie 2 wydruk ma 297 × 200 mm (szerokość × wysokość).\nWybierz ustawienia dla strony pionowej.";
        QTest::newRow("the alignment sheet follows any rectangle") << landscape << QList<int>{0, 1} << -1 << "";
    }

    // The values must first pass marginPresetFromTexts, so every message here comes from
    // presetProblemForPages alone. Orientation −1 becomes nullopt, which skips the orientation
    // check.
    void aPresetPrintsOnlyPagesThatFitTheirRectangles()
    {
        QFETCH(QStringList, values);
        QFETCH(QList<int>, pages);
        QFETCH(int, orientation);
        QFETCH(QString, problem);
        QString why;
        const std::optional<MarginPreset> preset = marginPresetFromTexts("Szkoła", texts(values), why);
        QVERIFY2(preset, qPrintable(why));
        const std::optional<bool> portrait = orientation < 0 ? std::nullopt : std::optional<bool>(orientation == 1);
        QCOMPARE(presetProblemForPages(*preset, pages, portrait), problem);
    }

    // Without the file, the lookup gives −1 and exactly one error prompt that names the working
    // copy's path. Neither written line starts with the exact key: "<Aa>" only shares a prefix
    // with "<A>", and "<B>" follows a stray x. The results 0 and 1 pin how these lines are
    // matched.
    void lookingUpAKey()
    {
        TestEnvironment env;
        QCOMPARE(iFunSprawdzCzyIstnieje("<A>"), -1);
        QCOMPARE(env.prompter.calls().size(), 1);
        QCOMPARE(env.prompter.calls()[0].text, "Funkcja: iFunSprawdzCzyIstnieje()\n\nBłąd otwarcia pliku do odczytu\n"
                                                   + env.workingPath("marginesy.set") + "\nKod błędu: 2");
        QCOMPARE(env.prompter.calls()[0].caption, QString("Błąd"));
        writeLines(env.workingPath("marginesy.set"), {"<Aa>1,2,3,4,5,6,7,8", "x<B>1,2,3,4,5,6,7,8"});
        QCOMPARE(iFunSprawdzCzyIstnieje("<A>"), 0);
        QCOMPARE(iFunSprawdzCzyIstnieje("<B>"), 1);
    }

    // The existing last line has no CR LF, so one is written before the new entry. An entry is the
    // name in angle brackets followed by the eight values joined by commas, ending in CR LF.
    void appendingStartsOnALineOfItsOwn()
    {
        TestEnvironment env;
        // A hand edit left the last line without its CR LF.
        writeBytes(env.workingPath("marginesy.set"), "<A>1,2,3,4,5,6,7,8\r\n<B>1,2,3,4,5,6,7,8");
        QVERIFY(bFunZapiszUstawieniaMarginesow("Nowe", texts(kBase)));
        QCOMPARE(readBytes(env.workingPath("marginesy.set")),
                 QByteArray("<A>1,2,3,4,5,6,7,8\r\n<B>1,2,3,4,5,6,7,8\r\n<Nowe>10,200,10,287,11,201,9,286\r\n"));
        // A missing file is created.
        QFile::remove(env.workingPath("marginesy.set"));
        // With the file removed, saving creates it, and an empty name is stored as "<>".
        QVERIFY(bFunZapiszUstawieniaMarginesow("", texts(kBase)));
        QCOMPARE(readLines(env.workingPath("marginesy.set")), QStringList{"<>10,200,10,287,11,201,9,286"});
    }

    // A name with a CJK character is refused when the file is opened for writing. The file's bytes
    // stay exactly as before and the prompt names the saving function.
    void aNameTheFileCannotHoldLeavesItAsItWas()
    {
        TestEnvironment env;
        writeLines(env.workingPath("marginesy.set"), {"<A>1,2,3,4,5,6,7,8"});
        const QByteArray before = readBytes(env.workingPath("marginesy.set"));
        QVERIFY(!bFunZapiszUstawieniaMarginesow("Drukarka \u4e2d", texts(kBase)));
        QCOMPARE(readBytes(env.workingPath("marginesy.set")), before);
        QVERIFY(env.prompter.messageTexts().value(0).startsWith(
            "Funkcja: bFunZapiszUstawieniaMarginesow()\n\nBłąd otwarcia pliku do zapisu\n"));
    }

    // Saved lines are read back as the name up to ">" followed by comma-separated values, so a
    // name containing either character is refused. An empty or plain name passes with no prompt.
    void namesThatCannotBeReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("plain") << "Drukarka w sekretariacie" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("with >") << "A>B" << false;
        QTest::newRow("with a comma") << "HP, pokój 12" << false;
    }

    void namesThatCannotBeReadBack()
    {
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        TestEnvironment env;
        QCOMPARE(marginPresetNameAllowed(name), allowed);
        QCOMPARE(env.prompter.messageTexts(),
                 allowed ? QStringList{} : QStringList{"Nazwa ustawień nie może zawierać znaków \">\" ani \",\"."});
    }

    // Both lines holding "<A>" go, including the one after a stray x, while the blank line and
    // "<B>" stay in order. The scratch file ends up with the same lines.
    void deletingAPreset()
    {
        TestEnvironment env;
        writeLines(env.workingPath("marginesy.set"), {"<A>1,2,3,4,5,6,7,8", "", "<B>2,2,2,2,2,2,2,2", "x<A>3,3,3,3,3,3,3,3"});
        QVERIFY(bFunSkasujWpis("A"));
        QCOMPARE(readLines(env.workingPath("marginesy.set")), (QStringList{"", "<B>2,2,2,2,2,2,2,2"}));
        // The scratch file stays beside it.
        QCOMPARE(readLines(env.workingPath("marginesy.bak")), (QStringList{"", "<B>2,2,2,2,2,2,2,2"}));
        QFile::remove(env.workingPath("marginesy.set"));
        // With the file gone, deleting returns false and the prompt reports a failure to open it
        // for reading.
        QVERIFY(!bFunSkasujWpis("B"));
        QVERIFY(env.prompter.messageTexts().value(0).startsWith("Funkcja: bFunSkasujWpis()\n\nBłąd otwarcia pliku do "
                                                                "odczytu\n"));
    }

    // Restoring copies the program folder's preset file over the working copy byte for byte. When
    // that source is missing, restoring returns false, shows a single prompt naming both paths,
    // and leaves the earlier working copy untouched.
    void restoringTheDefaults()
    {
        TestEnvironment env;
        env.prepareWorkingFolder();
        writeLines(env.workingPath("marginesy.set"), {"<Moje>1,2,3,4,5,6,7,8"});
        QVERIFY(restoreDefaultMarginPresets());
        QCOMPARE(readBytes(env.workingPath("marginesy.set")), readBytes(env.programPath("marginesy.set")));
        const QByteArray restored = readBytes(env.workingPath("marginesy.set"));
        QFile::remove(env.programPath("marginesy.set"));
        QVERIFY(!restoreDefaultMarginPresets());
        QCOMPARE(env.prompter.messageTexts(),
                 QStringList{"Funkcja: ResetButtonClick()\n\nBłąd kopiowania plik z\n" + env.programPath("marginesy.set")
                             + "\ndo\n" + env.workingPath("marginesy.set") + "\nKod błędu :2"});
        // The working copy is still whole.
        QCOMPARE(readBytes(env.workingPath("marginesy.set")), restored);
    }
};

QTEST_GUILESS_MAIN(MarginPresetsTest)
#include "tst_margin_presets.moc"
