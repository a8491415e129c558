#include "PrintCommand.h"

#include "CommandHelp.h"
#include "DocumentArguments.h"
#include "PrintSides.h"
#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "print/OverflowReport.h"
#include "print/PrintJob.h"
#include "print/Printers.h"
#include "render/DocumentRenderer.h"
#include "system/StartupLists.h"

#include <cstdio>

namespace krevol {
namespace {

const QString kPrinter = QStringLiteral("--printer");
const QString kDuplex = QStringLiteral("--duplex");
const QString kDataOnly = QStringLiteral("--data-only");

void printLine(FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toUtf8().constData());
}

} // namespace

std::unique_ptr<PrintTarget> namedPrinter(const QString &printerName)
{
    QString problem;
    std::unique_ptr<PrintTarget> target = printerTarget(printerName, problem);
    if (!target) {
        printLine(stderr, QStringLiteral("Nie ma drukarki: ") + printerName);
        const QStringList names = installedPrinterNames();
        printLine(stderr, names.isEmpty() ? QStringLiteral("Brak zainstalowanych drukarek.")
                                          : QStringLiteral("Zainstalowane drukarki:"));
        for (const QString &name : names)
            printLine(stderr, QStringLiteral("  ") + name);
    }
    return target;
}

int printersCommand()
{
    for (const QString &name : installedPrinterNames())
        printLine(stdout, name);
    return 0;
}

int printCommand(const QStringList &arguments)
{
    QString problem;
    const std::optional<DocumentArguments> request =
        parseDocumentArguments(arguments, {kPrinter, kSideOption}, {kDuplex, kDataOnly}, false, problem);
    if (request && problem.isEmpty() && request->values.value(kPrinter).isEmpty())
        problem = QStringLiteral("podaj drukarkę: --printer DRUKARKA");
    if (!request || !problem.isEmpty())
        return usageError(QStringLiteral("print"), problem);
    const DocumentDefinition &definition = documentDefinition(request->document);
    PrintRequest job{definition.pageCount, request->flags.contains(kDuplex), {},
                     request->studentKey + QStringLiteral(" - ") + definition.mainCaption, false};
    problem = readSideOptions(*request, job);
    if (!problem.isEmpty())
        return usageError(QStringLiteral("print"), problem);
    std::unique_ptr<PrintTarget> target = namedPrinter(request->values.value(kPrinter));
    if (!target)
        return 1;
    if (const int refused = prepareTurnOver(*target, job))
        return refused;

    if (!bFunSprawdzPlikiKatalogi())
        return 1;
    const std::optional<MarginPreset> preset =
        chosenPreset(request->preset, definition.pageCount, definition.portrait, problem);
    if (!preset)
        return fail(problem);
    job.preset = *preset;
    Session session;
    session.crossOutEmpty = request->crossOut;
    if (const int failed = fillDocument(session, *request))
        return failed;
    session.printing = true;
    session.dataOnly = request->flags.contains(kDataOnly);
    const RenderResult rendered = renderDocument(session, request->document, definition.printRenderMode);
    session.printing = false;
    if (rendered != RenderResult::Drawn)
        return 1;
    job.overflows = overflowList(definition, session.overflows);
    return runPrintJob(*target, session.pages, job) ? 0 : 1;
}

} // namespace krevol
