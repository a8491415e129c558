// Printing on real printers: a private CUPS server with virtual PDF printers,
// one without unprintable margins, one whose sheet has them, one that prints
// both sides. A printed certificate must lie on the sheet where the
// command line's own PDF of it says, within 0.5 mm.
#include "CliRunner.h"
#include "PdfInk.h"
#include "PrivateCupsServer.h"
#include "SheetMarks.h"
#include "TerminalCli.h"
#include "TestEnvironment.h"
#include "print/CupsPrinterTarget.h"
#include "print/Printers.h"
#include "render/AlignmentSheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <unistd.h>

using namespace krevol;
using namespace krevol::test;

namespace {

// The three virtual printers added in initTestCase; every test prints on them by these names.
const QString kPlain = QStringLiteral("KrevolBezMarginesow");
const QString kMargins = QStringLiteral("KrevolZMarginesami");
const QString kDuplex = QStringLiteral("KrevolDwustronna");
const QString kStudent = QStringLiteral("Górski Ignacy");
// The prompts the tool writes to stderr after a one-sided printer has taken the first sides: the
// first for one certificate, the second for a class.
const QString kTurnOver = QStringLiteral("Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić świadectwo i "
                                         "nacisnąć OK");
const QString kTurnOverStack = QStringLiteral("Gdy zakończy się drukowanie pierwszych stron, proszę odwrócić stos "
                                              "świadectw i nacisnąć OK");
// How far, in mm, a printed edge or mark may lie from where the tool's own PDF or geometry puts
// it.
constexpr double kToleranceMm = 0.5;

QString exampleClass()
{
    // The example class, found relative to the data folder given at compile time.
    return QStringLiteral(KREVOL_DATA_DIR "/../examples/klasa-przyklad.kbrp");
}

// The PDFs written in `folder` since `since`, oldest first. Job numbers start
// again with every server, so a job may take the name of an older file.
QStringList pdfsSince(const QString &folder, const QDateTime &since)
{
    QStringList paths;
    // QDir::Time lists newest first and Reversed turns that into oldest first, so the first job of
    // a print comes first.
    for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files,
                                                             QDir::Time | QDir::Reversed))
        if (file.lastModified() >= since)
            paths << file.filePath();
    return paths;
}

} // namespace

class CupsPrintingTest : public QObject
{
    Q_OBJECT
    PrivateCupsServer m_server;
    std::unique_ptr<TestEnvironment> m_env;
    QString m_ownPdf;

    // The PDFs the printers wrote since `since`; waits for `count` of them.
    QStringList waitForJobs(const QDateTime &since, int count)
    {
        // Polls every 200 ms for up to 60 seconds; on timeout it returns what it found, and
        // callers compare the count.
        QElapsedTimer waited;
        waited.start();
        QStringList fresh;
        while (waited.elapsed() < 60000) {
            fresh = pdfsSince(PrivateCupsServer::outputFolder(), since);
            // A job is complete when the scheduler has no job left.
            QString queue;
            m_server.run(QStringLiteral("lpstat"), {QStringLiteral("-o")}, queue);
            // Both conditions are needed: enough files, and lpstat -o listing no job, so a file
            // still being written is not taken as complete; with count 0 it returns as soon as the
            // queue is empty.
            if (fresh.size() >= count && queue.trimmed().isEmpty())
                break;
            QThread::msleep(200);
        }
        return fresh;
    }

private slots:
    void initTestCase()
    {
        QString problem;
        if (!m_server.start(problem)) {
            // On the machines that run the suite the server must run; elsewhere say why.
            if (geteuid() == 0 || qEnvironmentVariableIsSet("CI"))
                QFAIL(qPrintable("the private CUPS server could not start: " + problem));
            QSKIP(qPrintable("the private CUPS server could not start: " + problem));
        }
        QVERIFY2(m_server.addPdfPrinter(kPlain, QString(), false, problem), qPrintable(problem));
        // The printable area is given in points; its 17 pt left and 28 pt top come to 17 × 25.4 /
        // 72 ≈ 6.00 mm and 28 × 25.4 / 72 ≈ 9.88 mm, the margins the sheet test expects.
        QVERIFY2(m_server.addPdfPrinter(kMargins, QStringLiteral("17 28 578 814"), false, problem), qPrintable(problem));
        // Only this printer is created two-sided.
        QVERIFY2(m_server.addPdfPrinter(kDuplex, QString(), true, problem), qPrintable(problem));
        m_env = std::make_unique<TestEnvironment>();
        m_env->prepareWorkingFolder();
        // The tool renders the certificate once to its own PDF; every print test measures the
        // printed pages against this file's pages.
        m_ownPdf = m_env->root() + QStringLiteral("/own.pdf");
        const CliRun own = runCli(*m_env, {"render", exampleClass(), "--student", kStudent, "--document", "0", "--out",
                                           m_ownPdf});
        QVERIFY2(own.exitCode == 0, qPrintable(own.err));
    }

    void thePrintersAreListed()
    {
        const QStringList names = installedPrinterNames();
        for (const QString &name : {kPlain, kMargins, kDuplex})
            QVERIFY2(names.contains(name), qPrintable(names.join(", ")));
        const CliRun listed = runCli(*m_env, {"printers"});
        QCOMPARE(listed.exitCode, 0);
        // The tool lists the same printers as installedPrinterNames, one per line and in the same
        // order.
        QCOMPARE(listed.out.split('\n', Qt::SkipEmptyParts), names);
    }

    void eachPrinterTellsItsSheet_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("duplex");
        QTest::newRow("no margins") << kPlain << 0.0 << 0.0 << false;
        QTest::newRow("17 pt left, 28 pt top") << kMargins << 6.0 << 9.88 << false;
        QTest::newRow("two-sided") << kDuplex << 0.0 << 0.0 << true;
    }

    void eachPrinterTellsItsSheet()
    {
        QFETCH(QString, printer);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(bool, duplex);
        QString problem;
        const std::unique_ptr<PrintTarget> target = printerTarget(printer, problem);
        QVERIFY2(target, qPrintable(problem));
        // The target must be the CUPS one, as only that type exposes the printer info read below.
        const auto *cups = dynamic_cast<const CupsPrinterTarget *>(target.get());
        QVERIFY(cups);
        // The margins in mm must match within 0.05 mm: 0 for the plain and two-sided printers, 6.0
        // and 9.88 for the one with margins.
        QVERIFY2(qAbs(cups->info().margins.left() - left) < 0.05, qPrintable(QString::number(cups->info().margins.left())));
        QVERIFY2(qAbs(cups->info().margins.top() - top) < 0.05, qPrintable(QString::number(cups->info().margins.top())));
        QCOMPARE(target->canPrintDuplex(), duplex);
    }

    void aPrintedCertificateLiesWhereItsPdfSays_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<bool>("duplex");
        QTest::addColumn<QList<int>>("pagesPerJob");
        // pagesPerJob gives the pages of each job in order: one-sided printing sends the two sides
        // as two one-page jobs, a two-sided printer takes both in one job.
        QTest::newRow("no margins, two jobs") << kPlain << false << QList<int>{1, 1};
        QTest::newRow("margins subtracted, two jobs") << kMargins << false << QList<int>{1, 1};
        QTest::newRow("two-sided printer, one job") << kDuplex << true << QList<int>{2};
        // Two sides asked of a one-sided printer still come out as two jobs, with the sheet turned
        // in between.
        QTest::newRow("two-sided asked of a one-sided printer: two jobs") << kPlain << true << QList<int>{1, 1};
    }

    // The PDFs printed since `since`, once the printers are done: none may
    // come after those already counted.
    QStringList jobsSettled(const QDateTime &since, int count)
    {
        // Waits as waitForJobs does, then 500 ms more and lists again, so a job arriving late
        // shows up in the count the caller checks.
        const QStringList jobs = waitForJobs(since, count);
        QThread::msleep(500);
        return pdfsSince(PrivateCupsServer::outputFolder(), since);
    }

    void removeJobs(const QStringList &jobs)
    {
        for (const QString &job : jobs)
            QFile::remove(job);
    }

    void aPrintedCertificateLiesWhereItsPdfSays()
    {
        QFETCH(QString, printer);
        QFETCH(bool, duplex);
        QFETCH(QList<int>, pagesPerJob);
        // File times have whole seconds on some file systems.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QStringList arguments{"print", exampleClass(), "--student", kStudent, "--document", "0", "--printer", printer};
        if (duplex)
            arguments << "--duplex";
        // Two jobs: the user at the terminal turns the sheet over between them.
        TerminalCli terminal(*m_env, arguments);
        QString problem;
        QVERIFY2(terminal.start(problem), qPrintable(problem));
        // With two jobs the tool stops after the first at the turn-over prompt; exactly one job
        // must be printed by then, and Enter lets the second go.
        if (pagesPerJob.size() == 2) {
            QVERIFY(terminal.waitForError(kTurnOver));
            QCOMPARE(jobsSettled(before, 1).size(), 1);
            terminal.type("\n");
        }
        const CliRun printed = terminal.finish();
        QVERIFY2(printed.exitCode == 0, qPrintable(printed.err));
        const QStringList jobs = waitForJobs(before, int(pagesPerJob.size()));
        QCOMPARE(jobs.size(), pagesPerJob.size());
        // ownPage runs on across jobs: with jobs of {1, 1} pages, job 2 page 1 is compared with
        // own page 2; with one job of 2 pages, its pages 1 and 2 with own pages 1 and 2.
        int ownPage = 1;
        for (int job = 0; job < jobs.size(); ++job) {
            QCOMPARE(pdfPageCount(jobs[job]), pagesPerJob[job]);
            for (int page = 1; page <= pagesPerJob[job]; ++page, ++ownPage) {
                QString problem;
                // The ink's bounding box on the page in mm; an empty box means it could not be
                // measured, and problem says why.
                const QRectF expected = pdfInkBoxMm(m_ownPdf, ownPage, problem);
                QVERIFY2(!expected.isEmpty(), qPrintable(problem));
                const QRectF actual = pdfInkBoxMm(jobs[job], page, problem);
                QVERIFY2(!actual.isEmpty(), qPrintable(problem));
                const QString where = QStringLiteral("page %1: printed (%2, %3)-(%4, %5) mm, PDF (%6, %7)-(%8, %9) mm")
                                          .arg(ownPage)
                                          .arg(actual.left()).arg(actual.top()).arg(actual.right()).arg(actual.bottom())
                                          .arg(expected.left()).arg(expected.top()).arg(expected.right()).arg(expected.bottom());
                // The measurements are logged even when they pass, to show how close each print
                // came.
                qInfo("%s", qPrintable(where));
                // All four edges must be within 0.5 mm, so the printer with margins must put the
                // certificate at the same place on the sheet as the one without.
                QVERIFY2(qAbs(actual.left() - expected.left()) <= kToleranceMm
                             && qAbs(actual.top() - expected.top()) <= kToleranceMm
                             && qAbs(actual.right() - expected.right()) <= kToleranceMm
                             && qAbs(actual.bottom() - expected.bottom()) <= kToleranceMm,
                         qPrintable(where));
            }
        }
        // The job files are removed so a later test starting within the same second does not count
        // them.
        for (const QString &job : jobs)
            QFile::remove(job);
    }

    // The alignment sheet's crosshairs land where the tool says they should,
    // the printable area's offset taken out as for any document.
    void alignmentMarksLandWhereTheGeometrySays_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::newRow("no margins") << kPlain;
        QTest::newRow("unprintable margins") << kMargins;
    }

    void alignmentMarksLandWhereTheGeometrySays()
    {
        QFETCH(QString, printer);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        // A one-sided printer with nobody at a terminal: each side by its own command.
        QString out;
        // Side 1 and side 2 as two separate commands, each printing one job.
        for (const char *side : {"1", "2"}) {
            const CliRun printed =
                runCli(*m_env, {"alignment-sheet", "--printer", printer, "--preset", "Standard A4", "--side", side});
            QVERIFY2(printed.exitCode == 0, qPrintable(printed.err));
            // Each run prints four lines of four space-separated fields, one line per mark.
            QVERIFY(printed.out.split('\n', Qt::SkipEmptyParts).size() == 4);
            out += printed.out;
            // side[0] - '0' turns "1" or "2" into 1 or 2, so after side 2 two jobs in all must be
            // there.
            QCOMPARE(waitForJobs(before, side[0] - '0').size(), side[0] - '0');
        }
        const QStringList jobs = waitForJobs(before, 2);
        QCOMPARE(jobs.size(), 2);
        double worst = 0;
        for (const QString &line : out.split('\n', Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(' ');
            QCOMPARE(parts.size(), 4);
            // The last two fields are where the mark's centre should be, in mm; the first, counted
            // from 1, picks the side's job.
            const QPointF expected(parts[2].toDouble(), parts[3].toDouble());
            QString problem;
            // The job's page is rasterised at 300 dpi, and crosshairCentreMm looks for the
            // crosshair near the expected point at the same resolution.
            const QImage page = pdfPageImage(jobs[parts[0].toInt() - 1], 1, 300, problem);
            QVERIFY2(!page.isNull(), qPrintable(problem));
            const std::optional<QPointF> found = crosshairCentreMm(page, 300, expected);
            QVERIFY2(found, qPrintable(line));
            // The deviation is the larger of the x and y offsets, e.g. 0.2 mm across and 0.4 mm
            // down count as 0.4 mm.
            const double off = std::max(qAbs(found->x() - expected.x()), qAbs(found->y() - expected.y()));
            worst = std::max(worst, off);
            QVERIFY2(off <= kToleranceMm, qPrintable(QStringLiteral("%1: found at %2 %3").arg(line).arg(found->x()).arg(found->y())));
        }
        // The worst mark of the printer is logged even when all passed.
        qInfo("%s: worst mark %.2f mm from its place", qPrintable(printer), worst);
        for (const QString &job : jobs)
            QFile::remove(job);
    }

    // At the terminal the second sides wait for the sheets turned over;
    // the end of the input or Ctrl+C leaves them unprinted and says so.
    void aOneSidedPrinterWaitsForTheSheetsTurnedOver_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("turnOver");
        QTest::addColumn<QByteArray>("keys"); // "" for Ctrl+C
        QTest::addColumn<QList<int>>("pagesPerJob");
        const QStringList print{"print", exampleClass(), "--student", kStudent, "--document", "0", "--printer", kPlain};
        const QStringList batch{"batch", exampleClass(), "--document", "0", "--printer", kPlain, "--students",
                                "Lis Michał,Nowak Szymon"};
        // Ctrl+D (byte 0x04) ends the input: only the first side is printed, one one-page job.
        QTest::newRow("a certificate, Ctrl+D") << print << kTurnOver << QByteArray("\x04") << QList<int>{1};
        // Two students on a one-sided printer: the first sides of both go as one two-page job, the
        // second sides after Enter as another.
        QTest::newRow("a class, Enter") << batch << kTurnOverStack << QByteArray("\n") << QList<int>{2, 2};
        // Ctrl+C after the first job leaves the second sides unprinted.
        QTest::newRow("a class, Ctrl+C") << batch << kTurnOverStack << QByteArray() << QList<int>{2};
        // The alignment sheet's prompt is compared in simplified form, with runs of spaces and
        // line breaks made single spaces.
        QTest::newRow("the alignment sheet, Enter")
            << QStringList{"alignment-sheet", "--printer", kPlain, "--preset", "Standard A4"}
            << kAlignmentTurnOverMessage.simplified()
            << QByteArray("\n") << QList<int>{1, 1};
    }

    void aOneSidedPrinterWaitsForTheSheetsTurnedOver()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, turnOver);
        QFETCH(QByteArray, keys);
        QFETCH(QList<int>, pagesPerJob);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        TerminalCli terminal(*m_env, arguments);
        QString problem;
        QVERIFY2(terminal.start(problem), qPrintable(problem));
        // The prompt and the hint to press Enter must both be on stderr before any key is sent.
        QVERIFY(terminal.waitForError(turnOver));
        QVERIFY(terminal.waitForError("Naciśnij Enter"));
        QCOMPARE(jobsSettled(before, 1).size(), 1); // the first sides, and nothing more meanwhile
        // An empty keys value means Ctrl+C, sent by interrupt instead of being typed.
        if (keys.isEmpty())
            terminal.interrupt();
        else
            terminal.type(keys);
        const CliRun printed = terminal.finish();
        // Two jobs mean the sheets were turned: exit 0 and no warning; one job means exit 1 and
        // the warning that the second sides were not printed.
        const bool turned = pagesPerJob.size() == 2;
        QCOMPARE(printed.exitCode, turned ? 0 : 1);
        QCOMPARE(printed.err.contains("Drugie strony nie zostały wydrukowane."), !turned);
        const QStringList jobs = jobsSettled(before, int(pagesPerJob.size()));
        QCOMPARE(jobs.size(), pagesPerJob.size());
        for (int job = 0; job < jobs.size(); ++job)
            QCOMPARE(pdfPageCount(jobs[job]), pagesPerJob[job]);
        removeJobs(jobs);
    }

    // Nothing is printed when a print could only go wrong: second sides
    // with nobody at a terminal to turn the sheets over, or a preset whose
    // rectangles lie the other way than the pages.
    void refusedBeforeAnythingIsPrinted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("said");
        // The printer name is left off so each row adds its own printer and options.
        const QStringList print{"print", exampleClass(), "--student", kStudent, "--printer"};
        // Refused for want of a terminal, the error must name all three ways of printing such a
        // job.
        const QStringList ways{"--duplex", "--side 1", "--side 2"};
        // No terminal where second sides need one: a usage error, exit 2.
        QTest::newRow("a certificate, no terminal") << print + QStringList{kPlain, "--document", "0"} << 2 << ways;
        QTest::newRow("a class, no terminal")
            << QStringList{"batch", exampleClass(), "--document", "1", "--printer", kMargins} << 2 << ways;
        QTest::newRow("the alignment sheet, no terminal")
            << QStringList{"alignment-sheet", "--printer", kPlain} << 2 << ways;
        // Two-sided printing on a one-sided printer also says that the printer cannot print both
        // sides.
        QTest::newRow("duplex asked of a one-sided printer, no terminal")
            << print + QStringList{kPlain, "--document", "0", "--duplex"} << 2
            << QStringList{"Drukarka " + kPlain + " nie drukuje dwustronnie."} + ways;
        // A preset whose orientation differs from the page's is refused with exit 1, before
        // anything reaches the printer.
        QTest::newRow("a certificate through a landscape preset")
            << print + QStringList{kDuplex, "--document", "0", "--duplex", "--preset", "A4 poziomo"} << 1
            << QStringList{"Ustawienia marginesów \"A4 poziomo\" są dla strony poziomej, a drukowana strona jest pionowa"};
        QTest::newRow("page 5 through a portrait preset")
            << print + QStringList{kPlain, "--document", "9", "--preset", "Standard A4"} << 1
            << QStringList{"Ustawienia marginesów \"Standard A4\" są dla strony pionowej, a drukowana strona jest pozioma"};
    }

    void refusedBeforeAnythingIsPrinted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, said);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const CliRun printed = runCli(*m_env, arguments);
        QCOMPARE(printed.exitCode, exitCode);
        for (const QString &text : said)
            QVERIFY2(printed.err.contains(text), qPrintable(printed.err));
        // With count 0 the wait ends once the queue is empty, and after the extra wait no job may
        // have been written.
        QCOMPARE(jobsSettled(before, 0), QStringList{});
    }

    // A script prints a class on a one-sided printer in two commands: the
    // first sides, then, the stack turned over, the second sides in the
    // order the stack lies.
    void aScriptPrintsEachSideByItsOwnCommand()
    {
        const QStringList batch{"batch", exampleClass(), "--document", "0", "--printer", kMargins, "--students",
                                "Lis Michał,Nowak Szymon,Górski Ignacy"};
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        // Side 1, then side 2 with --reverse-second-pages, each a command of its own with no
        // terminal involved.
        const CliRun first = runCli(*m_env, batch + QStringList{"--side", "1"});
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        const CliRun second = runCli(*m_env, batch + QStringList{"--side", "2", "--reverse-second-pages"});
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        // Neither command prompts to turn the sheets over.
        QVERIFY2(!first.err.contains("Gdy zakończy") && !second.err.contains("Gdy zakończy"), qPrintable(first.err));
        const QStringList jobs = jobsSettled(before, 2);
        QCOMPARE(jobs.size(), 2);
        // Each job holds one page per student, three in all.
        for (const QString &job : jobs)
            QCOMPARE(pdfPageCount(job), 3);
        removeJobs(jobs);
    }

    void aRefusedJobIsReportedAndFails()
    {
        QString output;
        // cupsreject makes the queue refuse new jobs; --side 1 keeps the call free of any
        // turn-over prompt.
        QVERIFY2(m_server.run(QStringLiteral("cupsreject"), {kPlain}, output), qPrintable(output));
        const CliRun printed = runCli(*m_env, {"print", exampleClass(), "--student", kStudent, "--document", "0",
                                               "--printer", kPlain, "--side", "1"});
        // The printer accepts jobs again before the checks, so a failing check cannot leave it
        // refusing for the following tests.
        m_server.run(QStringLiteral("cupsaccept"), {kPlain}, output);
        QCOMPARE(printed.exitCode, 1);
        // The error must say printing failed and name the printer.
        QVERIFY2(printed.err.contains("Błąd drukowania") && printed.err.contains(kPlain), qPrintable(printed.err));
    }

    void anUnknownPrinterListsTheKnownOnes()
    {
        const CliRun printed = runCli(*m_env, {"print", exampleClass(), "--student", kStudent, "--document", "0",
                                               "--printer", "Nieznana"});
        // An unknown printer fails with exit 1, and the error lists the installed printers, among
        // them the one with margins.
        QCOMPARE(printed.exitCode, 1);
        QVERIFY2(printed.err.contains("Nie ma drukarki: Nieznana") && printed.err.contains(kMargins),
                 qPrintable(printed.err));
    }

    void cleanupTestCase()
    {
        // Stops the private server once all tests of the class have run.
        m_server.stop();
    }
};

// The test needs no GUI; printing runs through the tool as separate processes.
QTEST_GUILESS_MAIN(CupsPrintingTest)
#include "tst_cups_printing.moc"
