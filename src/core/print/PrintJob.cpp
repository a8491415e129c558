#include "PrintJob.h"

#include "OverflowReport.h"
#include "PrintDocuments.h"
#include "PrintTarget.h"
#include "render/PageTarget.h"
#include "render/PageUnits.h"
#include "render/PrintGeometry.h"
#include "system/ErrorReport.h"
#include "system/Runtime.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace krevol {

void reportPrintFailure(const QString &printerName, const QString &reason)
{
    reportError(QStringLiteral("Błąd drukowania\nDrukarka: ") + printerName + QStringLiteral("\nPrzyczyna: ")
                + reason);
}

namespace {

// One job of a print: the pages it takes of each document, in which order.
struct JobPlan
{
    PageChoice pages = PageChoice::All;
    QList<int> order;
};

// The pages (0, 1) of each document that the print takes.
QList<int> printedPages(PrintSides sides, int pageCount)
{
    if (sides == PrintSides::SecondOnly)
        return pageCount > 1 ? QList<int>{1} : QList<int>{};
    if (sides == PrintSides::FirstOnly || pageCount == 1)
        return {0};
    return {0, 1};
}

// Where the job stands among all the drawings of the print, for the progress.
struct JobProgress
{
    PrintProgress *watcher = nullptr;
    int done = 0;
    int total = 0;
    bool cancelled = false;
};

// The sheets of a job as the pages' target: every page after the first on a
// new sheet side, stretched into its rectangle of the margin preset.
class SheetPages : public PageTarget
{
public:
    SheetPages(QPainter &painter, QPagedPaintDevice &device, const PrintTarget &target, const MarginPreset &preset,
               int pageCount, bool portrait)
        : m_painter(painter), m_device(device), m_target(target), m_preset(preset),
          m_geometry(deviceGeometry(device)), m_pageCount(pageCount), m_portrait(portrait)
    {
    }

    QPainter *beginPage(int page, QSize pageSize) override
    {
        if (!m_first && !m_device.newPage()) {
            reportPrintFailure(m_target.name(), QStringLiteral("nie można rozpocząć nowej strony"));
            return nullptr;
        }
        m_first = false;
        m_painter.save();
        m_placed = placePrintedPage(m_painter, m_preset, page, m_geometry, m_pageCount, m_portrait, pageSize);
        startPageCanvas(m_painter);
        return &m_painter;
    }

    QRectF endPage(int) override
    {
        m_painter.restore();
        return QRectF(m_placed);
    }

private:
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    const PrintTarget &m_target;
    const MarginPreset &m_preset;
    // The offset and resolution, read once the sheet is set up for this job.
    DeviceGeometry m_geometry;
    int m_pageCount;
    bool m_portrait;
    bool m_first = true;
    QRect m_placed;
};

// Draws one job into its side file; nullptr when it failed (reported) or was cancelled.
std::unique_ptr<TargetJob> drawJob(PrintTarget &target, PrintDocuments &documents, const PrintRequest &request,
                                   const SheetSetup &setup, const JobPlan &plan, QList<QStringList> &cut,
                                   JobProgress &progress)
{
    QString problem;
    std::unique_ptr<TargetJob> job = target.beginJob(setup, request.title, problem);
    if (!job) {
        reportPrintFailure(target.name(), problem);
        return nullptr;
    }
    QPainter painter;
    if (!painter.begin(job->device())) {
        reportPrintFailure(target.name(), QStringLiteral("nie można rozpocząć rysowania na drukarce"));
        return nullptr;
    }
    SheetPages sheets(painter, *job->device(), target, request.preset, documents.pageCount(), documents.portrait());
    for (const int index : plan.order) {
        if (progress.watcher && !progress.watcher->step(progress.done, progress.total, documents.label(index))) {
            progress.cancelled = true;
            return nullptr;
        }
        ++progress.done;
        if (!documents.draw(index, plan.pages, sheets, cut[index]))
            return nullptr;
    }
    if (!painter.end()) {
        reportPrintFailure(target.name(), QStringLiteral("nie można zakończyć wydruku"));
        return nullptr;
    }
    if (!job->complete(problem)) {
        reportPrintFailure(target.name(), problem);
        return nullptr;
    }
    return job;
}

// Whether to go on with texts that would be cut: the user is asked, the
// command line warned.
bool acceptCutTexts(const QStringList &cut, bool interactive)
{
    if (cut.isEmpty())
        return true;
    const QString list = cut.join(QLatin1Char('\n'));
    Prompter &prompter = runtime::prompter();
    if (!interactive) {
        prompter.message(QStringLiteral("Niektóre pola nie mieszczą się na druku i zostaną obcięte:\n") + list,
                         kOverflowCaption, MessageIcon::Warning, MessageButtons::Ok);
        return true;
    }
    return prompter.message(overflowQuestion(list), kOverflowCaption, MessageIcon::Warning, MessageButtons::YesNo)
        == MessageAnswer::Yes;
}

// Waits for the sheets to be turned over between two jobs; false stops the print.
bool sheetsTurnedOver(const PrintRequest &request, const PrintDocuments &documents)
{
    if (request.waitForTurnOver)
        return request.waitForTurnOver(turnOverMessage(documents));
    if (request.interactive)
        runtime::prompter().message(turnOverMessage(documents), kTurnOverCaption, MessageIcon::Warning,
                                    MessageButtons::Ok);
    return true;
}

} // namespace

QString turnOverMessage(const PrintDocuments &documents)
{
    if (!documents.turnOverMessage().isEmpty())
        return documents.turnOverMessage();
    return documents.count() > 1 ? kTurnOverStackMessage : kTurnOverMessage;
}

bool turnsSheetsOver(const PrintTarget &target, const PrintRequest &request, int pageCount)
{
    return printedPages(request.sides, pageCount).size() == 2 && !(request.duplex && target.canPrintDuplex());
}

bool printDocuments(PrintTarget &target, PrintDocuments &documents, const PrintRequest &request,
                    PrintProgress *watcher)
{
    const QList<int> pages = printedPages(request.sides, documents.pageCount());
    if (pages.isEmpty()) {
        reportPrintFailure(target.name(), QStringLiteral("dokument ma tylko jedną stronę"));
        return false;
    }
    // Nothing reaches the paper through a preset that would misplace it.
    const QString unfit = presetProblemForPages(
        request.preset, pages, documents.fitsAnyPreset() ? std::nullopt : std::optional<bool>(documents.portrait()));
    if (!unfit.isEmpty()) {
        reportError(unfit);
        return false;
    }
    QList<int> order;
    for (int i = 0; i < documents.count(); ++i)
        order << i;
    if (order.isEmpty())
        return true;
    QList<int> secondOrder = order;
    if (request.secondPages == SecondPagesOrder::Reversed)
        std::reverse(secondOrder.begin(), secondOrder.end());
    SheetSetup setup{documents.portrait(), request.duplex};
    std::vector<JobPlan> plans;
    if (pages.size() == 1) {
        setup.duplex = false;
        plans.push_back(pages.first() == 0 ? JobPlan{PageChoice::FirstOnly, order}
                                           : JobPlan{PageChoice::SecondOnly, secondOrder});
    } else {
        if (setup.duplex && turnsSheetsOver(target, request, documents.pageCount())) {
            // Printing one side only would waste the form: the pages go as two
            // jobs with the sheet turned over by hand, and the user is told why.
            reportWarning(QStringLiteral("Drukarka ") + target.name()
                              + QStringLiteral(" nie drukuje dwustronnie.\nStrony zostaną wydrukowane osobno: "
                                               "po pierwszej stronie trzeba będzie odwrócić świadectwo."),
                          QStringLiteral("Drukowanie"));
            setup.duplex = false;
        }
        if (setup.duplex) {
            plans.push_back({PageChoice::All, order});
        } else {
            plans.push_back({PageChoice::FirstOnly, order});
            plans.push_back({PageChoice::SecondOnly, secondOrder});
        }
    }

    JobProgress progress{watcher, 0, int(order.size() * plans.size())};
    // The texts that would be cut, by document: listed in the documents' order
    // whichever job drew them.
    QList<QStringList> cut(order.size());
    std::vector<std::unique_ptr<TargetJob>> jobs;
    for (const JobPlan &plan : plans) {
        std::unique_ptr<TargetJob> job = drawJob(target, documents, request, setup, plan, cut, progress);
        if (!job)
            return false; // every side file drawn so far is dropped with its job
        jobs.push_back(std::move(job));
    }
    QStringList cutInOrder;
    for (const QStringList &lines : cut)
        cutInOrder += lines;
    if (!acceptCutTexts(cutInOrder, request.interactive))
        return false;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (i > 0 && !sheetsTurnedOver(request, documents))
            return false;
        QString problem;
        if (!jobs[i]->deliver(problem)) {
            reportPrintFailure(target.name(), problem);
            return false;
        }
    }
    return true;
}

} // namespace krevol
