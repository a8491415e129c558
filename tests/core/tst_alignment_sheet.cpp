// The printer alignment sheet's arithmetic: where the marks land under a
// preset, and the preset solved back from what was measured on a printer
// that shifts, scales, or is measured wrong.
#include "render/AlignmentSolve.h"

#include <QtTest>
#include <cmath>

using namespace krevol;

namespace {

// Builds a preset from eight integers: left, right, top and bottom of page 1, then the same four
// for page 2; i / 4 picks the page and i % 4 the edge, so index 6 is page 2's top.
MarginPreset preset(const QList<int> &values)
{
    MarginPreset result;
    result.name = QStringLiteral("badany");
    for (int i = 0; i < 8; ++i) {
        PageMargins &page = result.pages[i / 4];
        int *const edges[] = {&page.left, &page.right, &page.top, &page.bottom};
        *edges[i % 4] = values[i];
    }
    return result;
}

// Left 5, right 205, top 0, bottom 297 on both pages: a 200 by 297 mm rectangle.
const QList<int> kStandard = {5, 205, 0, 297, 5, 205, 0, 297};

// What a user reads off a sheet printed by a printer that moves side `side`
// by `error`, to a tenth of a millimetre.
MarkMeasurements measuredOn(const MarginPreset &printed, int side, const SideError &error)
{
    MarkMeasurements marks;
    const auto places = expectedMarkPlaces(printed, side);
    // Each axis maps as scale times place plus shift, rounded to 0.1 mm: with scale 0.985 and
    // shift 3.0, x 25.34 becomes 27.96 and is typed as 28.0.
    for (int i = 0; i < kAlignmentMarkCount; ++i)
        marks[i] = QPointF(std::round((error.x.scale * places[i].x() + error.x.shift) * 10) / 10,
                           std::round((error.y.scale * places[i].y() + error.y.shift) * 10) / 10);
    return marks;
}

} // namespace

// Lets SideError serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(krevol::SideError)

class AlignmentSheetTest : public QObject
{
    Q_OBJECT
private slots:
    void marksLandWhereThePresetStretchesThePage()
    {
        // 200 mm across 885 units from 5 mm, 297 mm down 1314 units from 0.
        const auto places = expectedMarkPlaces(preset(kStandard), 0);
        // Mark A lies 5 + 90 × 200 / 885 ≈ 25.34 mm across and 90 × 297 / 1314 ≈ 20.34 mm down;
        // D's y is 1224 × 297 / 1314 ≈ 276.66 mm.
        const QList<QPointF> wanted = {{5 + 90 * 200 / 885.0, 90 * 297 / 1314.0},
                                       {5 + 795 * 200 / 885.0, 90 * 297 / 1314.0},
                                       {5 + 90 * 200 / 885.0, 1224 * 297 / 1314.0},
                                       {5 + 795 * 200 / 885.0, 1224 * 297 / 1314.0}};
        for (int i = 0; i < kAlignmentMarkCount; ++i) {
            QVERIFY2(qAbs(places[i].x() - wanted[i].x()) < 0.05 && qAbs(places[i].y() - wanted[i].y()) < 0.05,
                     qPrintable(QStringLiteral("%1: %2, %3").arg(i).arg(places[i].x()).arg(places[i].y())));
        }
        // Side 2 follows page 2 of the preset.
        const auto shifted = expectedMarkPlaces(preset({5, 205, 0, 297, 15, 215, 10, 307}), 1);
        // Page 2 moves every edge by 10 mm and keeps its size, so side 2's mark A moves exactly 10
        // mm on both axes.
        QVERIFY(qAbs(shifted[0].x() - places[0].x() - 10) < 0.05 && qAbs(shifted[0].y() - places[0].y() - 10) < 0.05);
    }

    void presetSolvedFromMarks_data()
    {
        QTest::addColumn<QList<int>>("printed");
        QTest::addColumn<SideError>("side1");
        QTest::addColumn<bool>("measuredSide2");
        QTest::addColumn<SideError>("side2");
        QTest::addColumn<QList<int>>("expected");
        // Each SideError is the x then the y axis, each as {scale, shift}.
        const SideError exact{{1, 0}, {1, 0}};
        const SideError shifting{{1, 3.0}, {1, -2.0}};
        const SideError scaling{{0.985, 3.0}, {0.985, -2.0}};
        QTest::newRow("a printer that is right keeps the preset") << kStandard << exact << false << exact << kStandard;
        // Shift +3 across and -2 down: left and right drop by 3 (5 to 2, 205 to 202), top and
        // bottom rise by 2 (0 to 2, 297 to 299).
        QTest::newRow("shift +3 / -2 moves every edge back")
            << kStandard << shifting << false << exact << QList<int>{2, 202, 2, 299, 2, 202, 2, 299};
        // The right edge stays 205 and the bottom grows to 304, so the rectangle widens to 203 by
        // 302 mm to undo the 0.985 shrink.
        QTest::newRow("scale 0.985 widens the rectangle")
            << kStandard << scaling << false << exact << QList<int>{2, 205, 2, 304, 2, 205, 2, 304};
        // Only page 2 changes, by its own error: 5 + 2 = 7, 205 + 2 = 207, 0 + 1 = 1, 297 + 1 =
        // 298.
        QTest::newRow("side 2 measured on its own")
            << kStandard << exact << true << SideError{{1, -2.0}, {1, -1.0}}
            << QList<int>{5, 205, 0, 297, 7, 207, 1, 298};
        // With no side 2 measurements, side 1's correction applies to page 2 as well: 20 - 3 = 17,
        // 190 - 3 = 187, 5 + 2 = 7, 280 + 2 = 282.
        QTest::newRow("page 2 of the preset differs, side 1's error moves both")
            << QList<int>{10, 200, 10, 287, 20, 190, 5, 280} << shifting << false << exact
            << QList<int>{7, 197, 12, 289, 17, 187, 7, 282};
    }

    void presetSolvedFromMarks()
    {
        QFETCH(QList<int>, printed);
        QFETCH(SideError, side1);
        QFETCH(bool, measuredSide2);
        QFETCH(SideError, side2);
        QFETCH(QList<int>, expected);
        const MarginPreset old = preset(printed);
        // Stays empty unless the row measures side 2, in which case presetFromMarks gets no side 2
        // marks.
        std::optional<MarkMeasurements> second;
        if (measuredSide2)
            second = measuredOn(old, 1, side2);
        QString problem;
        const std::optional<MarginPreset> solved =
            presetFromMarks(old, QStringLiteral("nowe"), measuredOn(old, 0, side1), second, problem);
        QVERIFY2(solved, qPrintable(problem));
        QCOMPARE(solved->name, QStringLiteral("nowe"));
        const MarginTexts texts = marginTextsOf(*solved);
        QStringList wanted;
        for (const int value : expected)
            wanted << QString::number(value);
        // The solved preset is compared through its margin texts, in the same eight-edge order
        // that preset() uses.
        QCOMPARE(QStringList(texts.begin(), texts.end()), wanted);
    }

    void badMeasurementsAreRefused_data()
    {
        QTest::addColumn<QString>("side1");
        QTest::addColumn<QString>("side2");
        QTest::addColumn<QString>("message");
        // Standard A4, a right printer: A (25.3, 20.3), B (184.7, 20.3), C (25.3, 276.7), D (184.7, 276.7).
        const QString good = QStringLiteral("25.3,20.3,184.7,20.3,25.3,276.7,184.7,276.7");
        // Each message must equal problem exactly, Polish decimal commas included.
        QTest::newRow("D 1.5 mm off across") << QStringLiteral("25.3,20.3,184.7,20.3,25.3,276.7,186.2,276.7") << QString()
            << QStringLiteral("Pomiary strony 1: krzyżyk D w osi x leży 1,5 mm od miejsca wynikającego z krzyżyków A i B "
                              "(dopuszczalne 1,0 mm).\nPomiary przeczą sobie: zmierz ten arkusz jeszcze raz.");
        QTest::newRow("B 1.2 mm off down on side 2") << good << QStringLiteral("25.3,20.3,184.7,21.5,25.3,276.7,184.7,276.7")
            << QStringLiteral("Pomiary strony 2: krzyżyk B w osi y leży 1,2 mm od miejsca wynikającego z krzyżyków A i C "
                              "(dopuszczalne 1,0 mm).\nPomiary przeczą sobie: zmierz ten arkusz jeszcze raz.");
        // Swapping A and B makes their x distance 25.3 - 184.7 = -159.4 mm against an expected
        // 159.3.
        QTest::newRow("A and B swapped") << QStringLiteral("184.7,20.3,25.3,20.3,184.7,276.7,25.3,276.7") << QString()
            << QStringLiteral("Pomiary strony 1: odległość krzyżyków A i B w osi x wynosi -159,4 mm, a powinna około 159,3 mm.\n"
                              "Sprawdź, czy wartości wpisano przy właściwych krzyżykach.");
        QTest::newRow("seven numbers") << QStringLiteral("25.3,20.3,184.7,20.3,25.3,276.7,184.7") << QString()
            << QStringLiteral("Pomiary strony 1: potrzeba ośmiu liczb (x i y krzyżyków A, B, C, D), podano 7.");
        QTest::newRow("not a number") << QStringLiteral("25.3,20.3,184.7,20.3,25.3,abc,184.7,276.7") << QString()
            << QStringLiteral("Pomiary strony 1: Cy = \"abc\" nie jest liczbą milimetrów.");
        QTest::newRow("off the sheet") << QStringLiteral("25.3,20.3,214.7,20.3,25.3,276.7,184.7,276.7") << QString()
            << QStringLiteral("Pomiary strony 1: Bx = 214,7 mm leży poza kartką A4 (od 0 do 210 mm).");
        // Every mark is 1.5 mm right and 2 mm low, so the top edge would become 0 - 2 = -2,
        // outside the allowed range, and the preset is refused after solving.
        QTest::newRow("a correction off the sheet's edge")
            << QStringLiteral("26.8,22.3,186.2,22.3,26.8,278.7,186.2,278.7") << QString()
            << QStringLiteral("Ustawienia marginesów \"nowe\" są nieprawidłowe:\nwartość -2 leży poza zakresem od 0 do 500 mm.");
    }

    void badMeasurementsAreRefused()
    {
        QFETCH(QString, side1);
        QFETCH(QString, side2);
        QFETCH(QString, message);
        QString problem;
        // Side 2 is parsed only when side 1 parsed and a side 2 text is given, and solving runs
        // only when every given side parsed, so problem holds the first failure.
        std::optional<MarkMeasurements> first = measurementsFromTexts(side1.split(','), 0, problem);
        std::optional<MarkMeasurements> second;
        if (first && !side2.isEmpty())
            second = measurementsFromTexts(side2.split(','), 1, problem);
        std::optional<MarginPreset> solved;
        if (first && (side2.isEmpty() || second))
            solved = presetFromMarks(preset(kStandard), QStringLiteral("nowe"), *first, second, problem);
        QVERIFY(!solved);
        QCOMPARE(problem, message);
    }

    void aDecimalCommaIsRead()
    {
        QString problem;
        // Decimal commas and a leading space are both accepted.
        const auto marks = measurementsFromTexts({"25,3", " 20.3", "184,7", "20,3", "25,3", "276,7", "184,7", "276,7"}, 0,
                                                 problem);
        QVERIFY2(marks, qPrintable(problem));
        QCOMPARE((*marks)[0], QPointF(25.3, 20.3));
    }
};

QTEST_GUILESS_MAIN(AlignmentSheetTest)
#include "tst_alignment_sheet.moc"
