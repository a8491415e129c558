// The alignment sheet from the command line, measured as a user would
// measure it: the marks lie where the tool says; read off a sheet from a
// printer that shifts and scales, they give a preset that puts a printed
// certificate where the calibration means it to be; contradictions are refused.
#include "CliRunner.h"
#include "PdfInk.h"
#include "SheetMarks.h"
#include "TestEnvironment.h"
#include "print/MarginPresetStore.h"

#include <QtTest>
#include <cmath>

using namespace krevol;
using namespace krevol::test;

namespace {

// Resolution for rasterising the PDF pages and for the pixel-to-millimetre conversions of
// crosshairCentreMm, inkBoxMm and simulatedPrinter.
constexpr int kDpi = 300;
// The preset the sheet is printed with and the measured preset is solved against; the refusal rows
// also use its name as one already taken.
const QString kPrinted = QStringLiteral("Standard A4");
const QString kStudent = QStringLiteral("Górski Ignacy");

QString exampleClass()
{
    return QStringLiteral(KREVOL_DATA_DIR "/../examples/klasa-przyklad.kbrp");
}

// "SIDE MARK X Y" lines: the places per side (0, 1), marks in order.
QList<QList<QPointF>> placesFromOutput(const QString &out)
{
    QList<QList<QPointF>> places(2);
    // Lines without exactly four space-separated fields are skipped, and the mark letter in the
    // second field is ignored, so marks keep the order of the lines: "1 A 25.3 20.3" gives side
    // index 0 the point (25.3, 20.3).
    for (const QString &line : out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ');
        if (parts.size() == 4)
            places[parts[0].toInt() - 1] << QPointF(parts[2].toDouble(), parts[3].toDouble());
    }
    return places;
}

// What the user types: each crosshair's x and y to a tenth of a millimetre.
QString measured(const QImage &sheet, const QList<QPointF> &near, QString &problem)
{
    // Four marks give eight comma-joined numbers, x before y, such as "25.3,20.3,184.7,…"; the
    // first crosshair not found sets problem and returns an empty string, which the caller checks.
    QStringList values;
    for (const QPointF &place : near) {
        const std::optional<QPointF> centre = crosshairCentreMm(sheet, kDpi, place);
        if (!centre) {
            problem = QStringLiteral("no crosshair near %1, %2").arg(place.x()).arg(place.y());
            return {};
        }
        values << QString::number(centre->x(), 'f', 1) << QString::number(centre->y(), 'f', 1);
    }
    return values.join(',');
}

// How the simulated printer distorts one side: a scale factor and a shift in millimetres, as
// passed to simulatedPrinter.
struct SimulatedSide
{
    double scale;
    QPointF shift;
};

} // namespace

class AlignmentCliTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> m_env;
    QString m_sheet;
    QList<QList<QPointF>> m_places;

private slots:
    // Each test function gets a fresh environment from init and drops it here.
    void cleanup() { m_env.reset(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_env->prepareWorkingFolder();
        m_sheet = m_env->root() + QStringLiteral("/arkusz.pdf");
        // Prints the two-sided sheet through the command line; its output gives the mark places
        // per side that every test compares against.
        const CliRun printed = runCli(*m_env, {"alignment-sheet", "--out", m_sheet, "--preset", kPrinted});
        QVERIFY2(printed.exitCode == 0, qPrintable(printed.err));
        m_places = placesFromOutput(printed.out);
        QCOMPARE(m_places[0].size(), 4);
        QCOMPARE(m_places[1].size(), 4);
        // With the standard preset, mark A on side 1 lies at 25.3, 20.3 mm, the same values the
        // refusal rows below start with.
        QVERIFY2(printed.out.startsWith("1 A 25.3 20.3\n"), qPrintable(printed.out));
    }

    void theMarksLieWhereTheToolSays()
    {
        QCOMPARE(pdfPageCount(m_sheet), 2);
        for (int side = 0; side < 2; ++side) {
            QString problem;
            const QImage page = pdfPageImage(m_sheet, side + 1, kDpi, problem);
            QVERIFY2(!page.isNull(), qPrintable(problem));
            for (const QPointF &place : m_places[side]) {
                const std::optional<QPointF> centre = crosshairCentreMm(page, kDpi, place);
                QVERIFY(centre);
                const QPointF off = *centre - place;
                // Each rendered crosshair must be found within 0.15 mm, measured as a
                // straight-line distance, of the place the tool reported.
                QVERIFY2(std::hypot(off.x(), off.y()) <= 0.15,
                         qPrintable(QStringLiteral("side %1: (%2, %3) found at (%4, %5)")
                                        .arg(side + 1).arg(place.x()).arg(place.y()).arg(centre->x()).arg(centre->y())));
            }
        }
    }

    // Side 1 shifted +3.0 / -2.0 mm and scaled 0.985; side 2 moved otherwise (a
    // shrinking side 2 could not reach the certificate's last lines: they would
    // have to be sent past the sheet's bottom edge).
    void aMeasuredPresetPutsTheCertificateInPlace()
    {
        // Index 0 distorts side 1 and index 1 side 2; they differ, so the solved preset must keep
        // separate values for each side.
        const QList<SimulatedSide> printer = {{0.985, {3.0, -2.0}}, {0.995, {-1.5, 0.3}}};
        QStringList sides;
        for (int side = 0; side < 2; ++side) {
            QString problem;
            const QImage paper = simulatedPrinter(pdfPageImage(m_sheet, side + 1, kDpi, problem), kDpi,
                                                  printer[side].scale, printer[side].shift);
            sides << measured(paper, m_places[side], problem);
            // An empty measurement means a crosshair was missed, and problem then names where.
            QVERIFY2(!sides.last().isEmpty(), qPrintable(problem));
        }
        // Solves a preset named Zmierzona from both sides' measurements against the printed
        // preset; its output holds the solved values.
        const CliRun solved = runCli(*m_env, {"preset-from-marks", "--preset", kPrinted, "--name", "Zmierzona",
                                              "--side1", sides[0], "--side2", sides[1]});
        QVERIFY2(solved.exitCode == 0, qPrintable(solved.err));
        qInfo("measured: side 1 %s, side 2 %s; preset %s", qPrintable(sides[0]), qPrintable(sides[1]),
              qPrintable(solved.out.trimmed()));
        QCOMPARE(iFunSprawdzCzyIstnieje("<Zmierzona>"), 1);
        const QStringList values = solved.out.trimmed().split(',');
        // Eight comma-separated values, four edges for each side.
        QCOMPARE(values.size(), 8);
        QVERIFY2(values.mid(0, 4) != values.mid(4, 4), "side 2 was measured apart and gets its own values");

        // The certificate where the calibration means it (the measured preset
        // on a right printer) and through the simulated printer with the new one.
        const QString meant = m_env->root() + QStringLiteral("/meant.pdf");
        const QString corrected = m_env->root() + QStringLiteral("/corrected.pdf");
        // The same document 0 for the same student is rendered twice: with the printed preset, as
        // the calibration means it, and with the solved one, which then goes through the simulated
        // printer.
        for (const auto &[out, preset] : {std::pair{meant, kPrinted}, std::pair{corrected, QStringLiteral("Zmierzona")}}) {
            const CliRun rendered = runCli(*m_env, {"render", exampleClass(), "--student", kStudent, "--document", "0",
                                                    "--out", out, "--preset", preset});
            QVERIFY2(rendered.exitCode == 0, qPrintable(rendered.err));
        }
        for (int side = 0; side < 2; ++side) {
            QString problem;
            // The reference ink box comes straight from the page, while the corrected page is
            // first distorted the way the measured sheet was.
            const QRectF wanted = inkBoxMm(pdfPageImage(meant, side + 1, kDpi, problem), kDpi);
            const QRectF landed = inkBoxMm(simulatedPrinter(pdfPageImage(corrected, side + 1, kDpi, problem), kDpi,
                                                            printer[side].scale, printer[side].shift),
                                           kDpi);
            // Both renders share one problem string, so an empty box reports whichever page failed
            // last.
            QVERIFY2(!wanted.isEmpty() && !landed.isEmpty(), qPrintable(problem));
            // The ink's outermost texts: the placement is affine, so every text
            // between them is off by no more than they are.
            const double worst = std::max({qAbs(wanted.left() - landed.left()), qAbs(wanted.top() - landed.top()),
                                           qAbs(wanted.right() - landed.right()),
                                           qAbs(wanted.bottom() - landed.bottom())});
            const QString where = QStringLiteral("side %1: meant (%2, %3)-(%4, %5), landed (%6, %7)-(%8, %9) mm, worst %10 mm")
                                      .arg(side + 1)
                                      .arg(wanted.left()).arg(wanted.top()).arg(wanted.right()).arg(wanted.bottom())
                                      .arg(landed.left()).arg(landed.top()).arg(landed.right()).arg(landed.bottom())
                                      .arg(worst, 0, 'f', 2);
            qInfo("%s", qPrintable(where));
            // The outermost ink edges may drift at most 0.6 mm after correction, coarser than the
            // 0.1 mm the user types and the 0.15 mm crosshair check.
            QVERIFY2(worst <= 0.6, qPrintable(where));
        }
    }

    void contradictionsAndTakenNamesAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // D's x is 186.2 against the 184.7 that A and B imply, 1.5 mm off; messages are checked
        // with contains, so only their leading part is given.
        QTest::newRow("D 1.5 mm off") << QStringList{"--name", "Nowa", "--side1", "25.3,20.3,184.7,20.3,25.3,276.7,186.2,276.7"}
                                      << QStringLiteral("Pomiary strony 1: krzyżyk D w osi x leży 1,5 mm");
        // The printed preset's own name is already in the presets file, so saving under it is
        // refused even with good marks.
        QTest::newRow("a name the file holds") << QStringList{"--name", kPrinted, "--side1", "25.3,20.3,184.7,20.3,25.3,276.7,184.7,276.7"}
                                               << QStringLiteral("Ustawienia \"Standard A4\" już istnieją. Podaj inną nazwę.");
        // The marks are good, but the name holds a comma and is refused.
        QTest::newRow("a name that cannot be read back") << QStringList{"--name", "a,b", "--side1", "25.3,20.3,184.7,20.3,25.3,276.7,184.7,276.7"}
                                                         << QStringLiteral("Nazwa ustawień nie może zawierać znaków");
    }

    void contradictionsAndTakenNamesAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Snapshot of the presets file, so the test can show that a refusal writes nothing.
        const QByteArray before = readBytes(m_env->workingPath("marginesy.set"));
        const CliRun solved = runCli(*m_env, QStringList{"preset-from-marks", "--preset", kPrinted} + arguments);
        // Exit code 1 marks a refusal, against 0 for the solved runs above.
        QCOMPARE(solved.exitCode, 1);
        QVERIFY2(solved.err.contains(message), qPrintable(solved.err));
        QCOMPARE(readBytes(m_env->workingPath("marginesy.set")), before);
    }
};

QTEST_GUILESS_MAIN(AlignmentCliTest)
#include "tst_alignment_cli.moc"
