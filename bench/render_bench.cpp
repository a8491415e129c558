// Times what the user waits for when rendering documents:
//  - a click on a certificate in the tree: the student loaded from a working
//    copy of 40 students and both pages rendered onto the preview images;
//  - the same click on a grade-sheet page (the five MEN-I/41b/2 pages in turn,
//    page 5 in landscape);
//  - one certificate PDF per student for 40 students, in pages per second,
//    beside a plain Qt program writing as many pages of 80 texts each.
#include "BenchWorkingFolder.h"
#include "ModelFixtures.h"
#include "PlainTextPages.h"
#include "Session.h"
#include "datafile/StudentStore.h"
#include "print/PdfFileTarget.h"
#include "print/PrintJob.h"
#include "print/StudentDocuments.h"
#include "render/DocumentRenderer.h"
#include "render/MarginPresets.h"
#include "render/Preview.h"
#include "system/Folders.h"
#include "system/Runtime.h"
#include "system/StartupLists.h"

#include <QDir>
#include <QElapsedTimer>
#include "system/HeadlessPlatform.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace krevol;

namespace {

constexpr int kStudents = 40;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double elapsedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

QString studentKey(int i)
{
    return QStringLiteral("Nazwisko%1 Imię").arg(i, 2, 10, QLatin1Char('0'));
}

MarginPreset firstPreset()
{
    MarginPresetFile presets(workingFile(kMarginPresetFileName));
    presets.read();
    return presets.preset(presets.chooseName(QString())).value_or(MarginPreset{});
}

// The near limit: the same pages written by a plain program, 80 texts a page.
double plainQtPagesPerSecond(const QString &folder, int files, int pagesPerFile)
{
    const double ms = elapsedMs([&] {
        for (int f = 0; f < files; ++f)
            writePlainTextPages(QStringLiteral("%1/plain-%2.pdf").arg(folder).arg(f), pagesPerFile);
    });
    return files * pagesPerFile / (ms / 1000);
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenPlatformWithoutDisplay();
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    if (!prepareBenchWorkingFolder(dir))
        return 1;

    Session session;
    session.setWorkingCopyPath(dir.filePath(QStringLiteral("copy.tmp")));
    StudentStore store(session);
    test::fillLikeATeacher(session);
    for (int i = 0; i < kStudents; ++i) {
        test::setStudent(session.student(), QStringLiteral("Nazwisko%1").arg(i, 2, 10, QLatin1Char('0')),
                         QStringLiteral("Imię"));
        store.bFunDopiszUcznia(session.student().currentKey);
    }

    // A click: load the student, render the document onto the preview.
    DocumentRenderer renderer; // the window's, kept from click to click
    PreviewImages preview;
    const auto timeClicks = [&](const char *what, const QList<int> &documents) {
        std::vector<double> load, render, click;
        const int warmUp = int(documents.size());
        for (int run = 0; run < 3 * kStudents; ++run) {
            const QString key = studentKey(run % kStudents);
            const int document = documents.at(run % documents.size());
            const double l = elapsedMs([&] { store.bFunWczytajUcznia(key); });
            const double r = elapsedMs([&] {
                drawPreview(renderer,
                            {.document = &session.document(document), .mode = RenderMode::Preview, .crossOutEmpty = true},
                            preview);
            });
            if (run >= warmUp) { // the first clicks warm the font and picture caches
                load.push_back(l);
                render.push_back(r);
                click.push_back(l + r);
            }
        }
        std::printf("click on %s (40-student working copy), median of %zu:\n", what, click.size());
        std::printf("  load %.2f ms + render %.2f ms = %.2f ms (slowest %.2f ms; target under 16 ms)\n", median(load),
                    median(render), median(click), *std::max_element(click.begin(), click.end()));
    };
    timeClicks("a certificate (both pages previewed)", {0, 1, 2});
    timeClicks("a grade-sheet page (MEN-I/41b/2 pages 1 to 5)", {5, 6, 7, 8, 9});
    timeClicks("grade-sheet page 5 (landscape)", {9});

    // One certificate PDF per student.
    const MarginPreset preset = firstPreset();
    int pages = 0;
    const double pdfMs = elapsedMs([&] {
        for (int i = 0; i < kStudents; ++i, pages += 2) {
            store.bFunWczytajUcznia(studentKey(i));
            CurrentDocument document(session.document(0), {.crossOutEmpty = true});
            PdfFileTarget target(dir.filePath(QStringLiteral("swiadectwo-%1.pdf").arg(i)));
            printDocuments(target, document,
                           {.title = QStringLiteral("Świadectwo"), .preset = preset, .duplex = true, .interactive = false});
        }
    });
    std::printf("certificate PDFs, one per student: %d pages in %.0f ms = %.1f pages/s\n", pages, pdfMs,
                pages / (pdfMs / 1000));
    std::printf("plain Qt program, %d pages of 80 texts each: %.1f pages/s\n", pages,
                plainQtPagesPerSecond(dir.path(), kStudents, 2));
    return 0;
}
