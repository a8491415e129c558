/*
 * Runs a print request through a PrintTarget. runPrintJob checks the preset and the cut texts,
 * works out which pages go and in how many jobs, and then calls printJob once or twice. Each
 * printJob opens the target and paints each document's chosen pages on consecutive sheet sides. It
 * ends the job, or aborts it at the first failure or cancel. One JobProgress is passed to both
 * jobs, so the progress count runs on across them.
 */
#include "PrintJob.h"

#include "OverflowReport.h"
#include "PrintDocuments.h"
#include "PrintTarget.h"
#include "render/PageSurfaces.h"
#include "render/PrintGeometry.h"
#include "system/ErrorReport.h"
#include "system/Runtime.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace krevol {

void reportPrintFailure(const QString &printerName, const QString &reason)
{
    reportError(QStringLiteral("Błąd drukowania\nDrukarka: ") + printerName + QStringLiteral("\nPrzyczyna: ")
                + reason);
}

namespace {

// Where a job stands among all the drawings of the print, for the progress.
struct JobProgress
{
    PrintProgress *watcher = nullptr;
    // The count of drawings begun so far, carried from the first job into the second.
    int done = 0;
    // The document count for one job, doubled when the pages go as two jobs.
    int total = 0;
    bool cancelled = false;
};

// One job: the given pages (0 and/or 1) of each document in `order`, each
// page on its own sheet side.
bool printJob(PrintTarget &target, PrintDocuments &documents, const PrintRequest &request, const SheetSetup &setup,
              const QList<int> &pageIndexes, const QList<int> &order, JobProgress &progress)
{
    QString problem;
    QPagedPaintDevice *device = target.beginJob(setup, request.title, problem);
    if (!device) {
        reportPrintFailure(target.name(), problem);
        return false;
    }
    // After a failed begin the job is aborted without ending the painter; every later exit ends
    // the painter first.
    QPainter painter;
    if (!painter.begin(device)) {
        target.abortJob();
        reportPrintFailure(target.name(), QStringLiteral("nie można rozpocząć rysowania na drukarce"));
        return false;
    }
    // The offset and resolution are read once the sheet is set up for this job.
    const DeviceGeometry geometry = deviceGeometry(*device);
    // newPage is called between sides but never before the first: three documents with pages {0,
    // 1} fill six sides with five newPage calls.
    bool first = true;
    for (const int index : order) {
        if (progress.watcher && !progress.watcher->step(progress.done, progress.total, documents.label(index))) {
            progress.cancelled = true;
            painter.end();
            target.abortJob();
            return false;
        }
        // The watcher is told how many drawings came before this one, and only then does the count
        // move on.
        ++progress.done;
        const PageSurfaces *pages = documents.draw(index);
        // A drawing that fails aborts the job without a report from here.
        if (!pages) {
            painter.end();
            target.abortJob();
            return false;
        }
        for (const int page : pageIndexes) {
            if (!first && !device->newPage()) {
                painter.end();
                target.abortJob();
                reportPrintFailure(target.name(), QStringLiteral("nie można rozpocząć nowej strony"));
                return false;
            }
            first = false;
            printPage(painter, *pages, page, request.preset, geometry, request.pageCount);
        }
    }
    if (!painter.end()) {
        target.abortJob();
        reportPrintFailure(target.name(), QStringLiteral("nie można zakończyć wydruku"));
        return false;
    }
    if (!target.endJob(problem)) {
        reportPrintFailure(target.name(), problem);
        return false;
    }
    return true;
}

// The pages (0, 1) of each document that the job prints.
QList<int> printedPages(const PrintRequest &request)
{
    // A second-page-only request on a one-page document gives no pages, and runPrintJob reports
    // that as a one-page document.
    if (request.sides == PrintSides::SecondOnly)
        return request.pageCount > 1 ? QList<int>{1} : QList<int>{};
    if (request.sides == PrintSides::FirstOnly || request.pageCount == 1)
        return {0};
    return {0, 1};
}

} // namespace

QString turnOverMessage(const PrintRequest &request, int documentCount)
{
    if (!request.turnOverMessage.isEmpty())
        return request.turnOverMessage;
    // The request's own text wins. Otherwise the stack text is used for more than one document.
    return documentCount > 1 ? kTurnOverStackMessage : kTurnOverMessage;
}

bool turnsSheetsOver(const PrintTarget &target, const PrintRequest &request)
{
    // This is true when both pages are printed and either duplex was not asked for or the target
    // cannot print both sides.
    return printedPages(request).size() == 2 && !(request.duplex && target.canPrintDuplex());
}

bool DrawnDocument::portrait() const
{
    return m_pages.portrait();
}

bool runPrintJob(PrintTarget &target, const PageSurfaces &pages, const PrintRequest &request)
{
    DrawnDocument document(pages);
    return runPrintJob(target, document, request);
}

bool runPrintJob(PrintTarget &target, PrintDocuments &documents, const PrintRequest &request, PrintProgress *watcher)
{
    const QList<int> pages = printedPages(request);
    if (pages.isEmpty()) {
        reportPrintFailure(target.name(), QStringLiteral("dokument ma tylko jedną stronę"));
        return false;
    }
    // Nothing reaches the paper through a preset that would misplace it.
    const QString unfit = presetProblemForPages(request.preset, pages,
                                                request.anyOrientation ? std::nullopt
                                                                       : std::optional<bool>(documents.portrait()));
    if (!unfit.isEmpty()) {
        reportError(unfit);
        return false;
    }
    if (!request.overflows.isEmpty()) {
        Prompter &prompter = runtime::prompter();
        // Without a user, the cut texts are only shown and printing goes on. An interactive answer
        // other than Yes stops the print without a report.
        if (!request.interactive)
            prompter.message(QStringLiteral("Niektóre pola nie mieszczą się na druku i zostaną obcięte:\n")
                                 + request.overflows,
                             kOverflowCaption, MessageIcon::Warning, MessageButtons::Ok);
        else if (prompter.message(overflowQuestion(request.overflows), kOverflowCaption, MessageIcon::Warning,
                                  MessageButtons::YesNo)
                 != MessageAnswer::Yes)
            return false;
    }
    QList<int> order;
    for (int i = 0; i < documents.count(); ++i)
        order << i;
    // No documents counts as success with no job opened, though the cut-text question may already
    // have been asked.
    if (order.isEmpty())
        return true;
    SheetSetup setup{documents.portrait(), request.duplex};
    JobProgress progress{watcher, 0, int(order.size())};
    // A single page needs no duplex, and the order is reversed only for a second-page-only job.
    if (pages.size() == 1) {
        setup.duplex = false;
        if (pages.first() == 1 && request.secondPages == SecondPagesOrder::Reversed)
            std::reverse(order.begin(), order.end());
        return printJob(target, documents, request, setup, pages, order, progress);
    }
    // Both pages are printed here, so turnsSheetsOver is true only when the target cannot print
    // both sides.
    if (setup.duplex && turnsSheetsOver(target, request)) {
        // Printing one side only would waste the form: the pages go as two
        // jobs with the sheet turned over by hand, and the user is told why.
        reportWarning(QStringLiteral("Drukarka ") + target.name()
                          + QStringLiteral(" nie drukuje dwustronnie.\nStrony zostaną wydrukowane osobno: "
                                           "po pierwszej stronie trzeba będzie odwrócić świadectwo."),
                      QStringLiteral("Drukowanie"));
        setup.duplex = false;
    }
    if (setup.duplex)
        return printJob(target, documents, request, setup, {0, 1}, order, progress);
    // With 3 documents in two jobs, the watcher sees a total of 6: counts 0 to 2 in the first job
    // and 3 to 5 in the second.
    progress.total = 2 * int(order.size());
    if (!printJob(target, documents, request, setup, {0}, order, progress))
        return false;
    // A waiting callback that returns false stops the print before the second job. A
    // non-interactive request without one goes straight on.
    if (request.waitForTurnOver) {
        if (!request.waitForTurnOver(turnOverMessage(request, int(order.size()))))
            return false;
    } else if (request.interactive) {
        runtime::prompter().message(turnOverMessage(request, int(order.size())), kTurnOverCaption,
                                    MessageIcon::Warning, MessageButtons::Ok);
    }
    // Only the second job is reversed: with 3 documents its pages go in the order 2, 1, 0.
    if (request.secondPages == SecondPagesOrder::Reversed)
        std::reverse(order.begin(), order.end());
    return printJob(target, documents, request, setup, {1}, order, progress);
}

} // namespace krevol
