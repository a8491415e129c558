#include "PrintJob.h"

#include "OverflowReport.h"
#include "PrintTarget.h"
#include "render/PageSurfaces.h"
#include "render/PrintGeometry.h"
#include "system/ErrorReport.h"
#include "system/Runtime.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace krevol {

void reportPrintFailure(const QString &printerName, const QString &reason)
{
    reportError(QStringLiteral("Błąd drukowania\nDrukarka: ") + printerName + QStringLiteral("\nPrzyczyna: ")
                + reason);
}

namespace {

// One job of the given pages (0 and/or 1), each on its own sheet side.
bool printJob(PrintTarget &target, const PageSurfaces &pages, const PrintRequest &request,
              const SheetSetup &setup, std::initializer_list<int> pageIndexes)
{
    QString problem;
    QPagedPaintDevice *device = target.beginJob(setup, request.title, problem);
    if (!device) {
        reportPrintFailure(target.name(), problem);
        return false;
    }
    QPainter painter;
    if (!painter.begin(device)) {
        target.abortJob();
        reportPrintFailure(target.name(), QStringLiteral("nie można rozpocząć rysowania na drukarce"));
        return false;
    }
    // The offset and resolution are read once the sheet is set up for this job.
    const DeviceGeometry geometry = deviceGeometry(*device);
    bool first = true;
    for (const int page : pageIndexes) {
        if (!first && !device->newPage()) {
            painter.end();
            target.abortJob();
            reportPrintFailure(target.name(), QStringLiteral("nie można rozpocząć nowej strony"));
            return false;
        }
        first = false;
        printPage(painter, pages, page, request.preset, geometry, request.pageCount);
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

} // namespace

bool runPrintJob(PrintTarget &target, const PageSurfaces &pages, const PrintRequest &request)
{
    if (!request.overflows.isEmpty()) {
        Prompter &prompter = runtime::prompter();
        if (!request.interactive)
            prompter.message(QStringLiteral("Niektóre pola nie mieszczą się na druku i zostaną obcięte:\n")
                                 + request.overflows,
                             kOverflowCaption, MessageIcon::Warning, MessageButtons::Ok);
        else if (prompter.message(overflowQuestion(request.overflows), kOverflowCaption, MessageIcon::Warning,
                                  MessageButtons::YesNo)
                 != MessageAnswer::Yes)
            return false;
    }
    SheetSetup setup{pages.portrait(), request.duplex};
    if (request.pageCount == 1) {
        setup.duplex = false;
        return printJob(target, pages, request, setup, {0});
    }
    if (setup.duplex && !target.canPrintDuplex()) {
        // Printing one side only would waste the form: the pages go as two
        // jobs with the sheet turned over by hand, and the user is told why.
        reportWarning(QStringLiteral("Drukarka ") + target.name()
                          + QStringLiteral(" nie drukuje dwustronnie.\nStrony zostaną wydrukowane osobno: "
                                           "po pierwszej stronie trzeba będzie odwrócić świadectwo."),
                      QStringLiteral("Drukowanie"));
        setup.duplex = false;
    }
    if (setup.duplex)
        return printJob(target, pages, request, setup, {0, 1});
    if (!printJob(target, pages, request, setup, {0}))
        return false;
    if (request.interactive)
        runtime::prompter().message(request.turnOverMessage, kTurnOverCaption, MessageIcon::Warning, MessageButtons::Ok);
    return printJob(target, pages, request, setup, {1});
}

} // namespace krevol
