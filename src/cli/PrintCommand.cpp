#include "PrintCommand.h"

#include "CommandHelp.h"
#include "DocumentArguments.h"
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
        parseDocumentArguments(arguments, {kPrinter}, {kDuplex, kDataOnly}, false, problem);
    if (request && problem.isEmpty() && request->values.value(kPrinter).isEmpty())
        problem = QStringLiteral("podaj drukarkę: --printer DRUKARKA");
    if (!request || !problem.isEmpty())
        return usageError(QStringLiteral("print"), problem);
    std::unique_ptr<PrintTarget> target = namedPrinter(request->values.value(kPrinter));
    if (!target)
        return 1;

    if (!bFunSprawdzPlikiKatalogi())
        return 1;
    const std::optional<MarginPreset> preset = chosenPreset(request->preset, problem);
    if (!preset)
        return fail(problem);
    Session session;
    session.crossOutEmpty = request->crossOut;
    if (const int failed = fillDocument(session, *request))
        return failed;
    const DocumentDefinition &definition = documentDefinition(request->document);
    session.printing = true;
    session.dataOnly = request->flags.contains(kDataOnly);
    const RenderResult rendered = renderDocument(session, request->document, definition.printRenderMode);
    session.printing = false;
    if (rendered != RenderResult::Drawn)
        return 1;
    const PrintRequest job{definition.pageCount, request->flags.contains(kDuplex), *preset,
                           request->studentKey + QStringLiteral(" - ") + definition.mainCaption, false,
                           overflowList(definition, session.overflows)};
    return runPrintJob(*target, session.pages, job) ? 0 : 1;
}

} // namespace krevol
