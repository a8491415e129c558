// A whole class in one PDF: pages per second and peak resident memory for
// classes of 40 and 400 fully filled students (the batch as the print dialog
// runs it: one job, the texts that would be cut found while it is drawn),
// beside a plain Qt program writing as many pages of 80 positioned texts
// into one PDF; and the click on a certificate in a 40-student tree.
// bench/fair_limit.sh measures the batch and the click in instructions
// against the fair limit.
#include "BenchWorkingFolder.h"
#include "ModelFixtures.h"
#include "PlainTextPages.h"
#include "Session.h"
#include "datafile/StudentBatch.h"
#include "datafile/StudentStore.h"
#include "print/ClassBatch.h"
#include "print/PdfFileTarget.h"
#include "print/PrintJob.h"
#include "render/DocumentRenderer.h"
#include "render/MarginPresets.h"
#include "render/Preview.h"
#include "system/Folders.h"
#include "system/HeadlessPlatform.h"
#include "system/Runtime.h"
#include "system/StartupLists.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace krevol;

namespace {

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

QString studentKey(int i)
{
    return QStringLiteral("Nazwisko%1 Imię").arg(i, 3, 10, QLatin1Char('0'));
}

QString writeClass(const QString &path, int students)
{
    Session session;
    session.setWorkingCopyPath(path);
    StudentStore store(session);
    test::fillLikeATeacher(session);
    for (int i = 0; i < students; ++i) {
        test::setStudent(session.student(), QStringLiteral("Nazwisko%1").arg(i, 3, 10, QLatin1Char('0')),
                         QStringLiteral("Imię"));
        store.bFunDopiszUcznia(session.student().currentKey);
    }
    return path;
}

MarginPreset firstPreset()
{
    MarginPresetFile presets(workingFile(kMarginPresetFileName));
    presets.read();
    return presets.preset(presets.chooseName(QString())).value_or(MarginPreset{});
}

QStringList studentKeys(int students)
{
    QStringList keys;
    for (int i = 0; i < students; ++i)
        keys << studentKey(i);
    return keys;
}

// The batch of document 0 for every student of the file, both sides in one
// job, nobody asked.
bool printClass(const QString &file, int students, const QString &pdf)
{
    Session session;
    session.setWorkingCopyPath(file);
    ClassBatch batch(session, 0, studentKeys(students), {.crossOutEmpty = true});
    PdfFileTarget target(pdf);
    return batch.open()
        && printDocuments(target, batch,
                          {.title = QStringLiteral("Klasa"), .preset = firstPreset(), .duplex = true, .interactive = false});
}

// Seconds for the batch of document 0 for every student of the file.
double batchSeconds(const QString &file, int students, const QString &pdf)
{
    QElapsedTimer timer;
    timer.start();
    if (!printClass(file, students, pdf))
        std::fprintf(stderr, "the batch failed\n");
    return timer.nsecsElapsed() / 1e9;
}

// Processor time of this process, which other work on the machine does not
// inflate as it does the clock.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Where a batch's time goes, per student, in processor milliseconds: loading
// the student, measuring its texts (the whole render without drawing), and
// the whole job (loading, drawing straight onto the PDF's pages, writing it).
void printPhases(const QString &file, int students, const QString &pdf)
{
    const QStringList keys = studentKeys(students);
    Session session;
    session.setWorkingCopyPath(file);
    const auto perStudent = [&](auto &&work) {
        const double start = cpuSeconds();
        work();
        return (cpuSeconds() - start) * 1000 / students;
    };
    StudentBatch loader(session);
    loader.open();
    const double load = perStudent([&] {
        for (const QString &key : keys)
            loader.load(key);
    });
    DocumentRenderer renderer;
    const double measure = perStudent([&] {
        for (const QString &key : keys) {
            loader.load(key);
            renderer.vFunRysujSwiadectwo({.document = &session.document(0), .mode = RenderMode::Measure}, nullptr);
        }
    });
    const double job = perStudent([&] { printClass(file, students, pdf); });
    std::printf("\nper student, %d students, processor ms: load %.2f, measure %.2f (load included), job %.2f "
                "(load and drawing included)\n",
                students, load, measure, job);
}

double plainQtSeconds(const QString &pdf, int pages)
{
    QElapsedTimer timer;
    timer.start();
    writePlainTextPages(pdf, pages);
    return timer.nsecsElapsed() / 1e9;
}

// The click on a certificate in the tree: the student loaded and both
// pages previewed, `runs` times over the class's students; median in ms.
double medianClickMs(const QString &file, int students, int runs)
{
    Session session;
    session.setWorkingCopyPath(file);
    StudentStore store(session);
    DocumentRenderer renderer; // the window's: kept from click to click
    PreviewImages preview;
    std::vector<double> clicks;
    for (int run = 0; run < runs + 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        store.bFunWczytajUcznia(studentKey(run % students));
        drawPreview(renderer, {.document = &session.document(0), .mode = RenderMode::Preview, .crossOutEmpty = true},
                    preview);
        if (run >= 3) // the first clicks also read the fonts and pictures
            clicks.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(clicks.begin(), clicks.end());
    return clicks[clicks.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenPlatformWithoutDisplay();
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!prepareBenchWorkingFolder(dir))
        return 1;
    // "--clicks N": N clicks alone on a 40-student class (for a profiler).
    if (argc == 3 && QByteArray(argv[1]) == "--clicks") {
        const QString file = writeClass(dir.filePath(QStringLiteral("klasa.kbrp")), 40);
        std::printf("click on a certificate (40 students): median %.2f ms\n",
                    medianClickMs(file, 40, std::max(1, QByteArray(argv[2]).toInt())));
        return 0;
    }
    // "--phases N": the breakdown alone, for N students (small enough to run
    // under a profiler or an instruction counter).
    if (argc == 3 && QByteArray(argv[1]) == "--phases") {
        const int students = std::max(1, QByteArray(argv[2]).toInt());
        printPhases(writeClass(dir.filePath(QStringLiteral("klasa.kbrp")), students), students,
                    dir.filePath(QStringLiteral("klasa.pdf")));
        return 0;
    }
    const QString class40 = writeClass(dir.filePath(QStringLiteral("klasa40.kbrp")), 40);
    const QString class400 = writeClass(dir.filePath(QStringLiteral("klasa400.kbrp")), 400);

    std::printf("click on a certificate (40 students): median %.2f ms (target under 16 ms)\n\n",
                medianClickMs(class40, 40, 117));

    std::printf("%-9s %7s %12s %12s %8s %10s %12s\n", "students", "pages", "batch s", "batch p/s", "plain s",
                "plain p/s", "ratio");
    double seconds40 = 0;
    for (const int students : {40, 400}) {
        const int pages = 2 * students;
        const double plain = plainQtSeconds(dir.filePath(QStringLiteral("plain.pdf")), pages);
        const double batch = batchSeconds(students == 40 ? class40 : class400, students,
                                          dir.filePath(QStringLiteral("klasa.pdf")));
        if (students == 40)
            seconds40 = batch;
        std::printf("%-9d %7d %12.2f %12.1f %8.2f %10.1f %12.2f   peak %.1f MiB\n", students, pages, batch,
                    pages / batch, plain, pages / plain, plain / batch, peakMiB());
        if (students == 400)
            std::printf("\ntime for 400 / time for 40: %.1f (target at most 11)\n", batch / seconds40);
    }
    std::printf("ratio: batch pages per second / plain Qt's (target at least 0.7); peak: resident so far\n");
    printPhases(class400, 400, dir.filePath(QStringLiteral("klasa.pdf")));
    return 0;
}
