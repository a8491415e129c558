// A whole class in one PDF: pages per second and peak resident memory for
// classes of 40 and 400 fully filled students (the batch as the print dialog
// runs it: the overflow check over every student, then the job), beside a
// plain Qt program writing as many pages of 80 positioned texts into one
// PDF; and the click on a certificate in a 40-student tree.
#include "BenchWorkingFolder.h"
#include "ModelFixtures.h"
#include "Session.h"
#include "datafile/StudentStore.h"
#include "print/ClassBatch.h"
#include "print/PdfFileTarget.h"
#include "print/PrintJob.h"
#include "render/DocumentRenderer.h"
#include "render/MarginPresets.h"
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

// Seconds for the batch of document 0 for every student of the file.
double batchSeconds(const QString &file, int students, const QString &pdf)
{
    QElapsedTimer timer;
    timer.start();
    Session session;
    session.setWorkingCopyPath(file);
    session.crossOutEmpty = true;
    QStringList keys;
    for (int i = 0; i < students; ++i)
        keys << studentKey(i);
    ClassBatch batch(session, 0, keys);
    batch.open();
    PrintRequest request{2, true, firstPreset(), QStringLiteral("Klasa"), false, *batch.overflows()};
    request.overflows.clear();
    PdfFileTarget target(pdf);
    if (!runPrintJob(target, batch, request))
        std::fprintf(stderr, "the batch failed\n");
    return timer.nsecsElapsed() / 1e9;
}

double plainQtSeconds(const QString &pdf, int pages)
{
    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(pdf);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    painter.setFont(font);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        for (int item = 0; item < 80; ++item)
            painter.drawText(QPoint(600, 400 + item * 160), QStringLiteral("Przykładowy wpis %1").arg(item));
    }
    painter.end();
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenPlatformWithoutDisplay();
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!prepareBenchWorkingFolder(dir))
        return 1;
    const QString class40 = writeClass(dir.filePath(QStringLiteral("klasa40.kbrp")), 40);
    const QString class400 = writeClass(dir.filePath(QStringLiteral("klasa400.kbrp")), 400);

    // The click: load + both pages previewed, 40-student file.
    {
        Session session;
        session.setWorkingCopyPath(class40);
        session.crossOutEmpty = true;
        StudentStore store(session);
        std::vector<double> clicks;
        for (int run = 0; run < 120; ++run) {
            QElapsedTimer timer;
            timer.start();
            store.bFunWczytajUcznia(studentKey(run % 40));
            renderDocument(session, 0, 0);
            if (run >= 3)
                clicks.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::sort(clicks.begin(), clicks.end());
        std::printf("click on a certificate (40 students): median %.2f ms (target under 16 ms)\n\n",
                    clicks[clicks.size() / 2]);
    }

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
    return 0;
}
