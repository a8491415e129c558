/*
 * Implements the print and printers commands and a printer lookup that lists the installed
 * printers when a name is unknown. printCommand reads the shared document options plus --printer,
 * --side, --duplex and --data-only. It settles the job's sides, the target printer and any
 * turn-over wait before the working folder is prepared. It then fills a session with the student's
 * document and sends it through printDocuments. Usage problems give 2 and runtime failures give 1.
 */
#include "PrintCommand.h"

#include "CommandHelp.h"
#include "DocumentArguments.h"
#include "PrintSides.h"
#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "print/PrintJob.h"
#include "print/Printers.h"
#include "print/StudentDocuments.h"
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
        // An empty list gets its own line, so the user is not left with a bare header.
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
    // The printer is checked here because parseDocumentArguments treats --printer like any other
    // optional valued option.
    if (request && problem.isEmpty() && request->values.value(kPrinter).isEmpty())
        problem = QStringLiteral("podaj drukarkę: --printer DRUKARKA");
    if (!request || !problem.isEmpty())
        return usageError(QStringLiteral("print"), problem);
    const DocumentDefinition &definition = documentDefinition(request->document);
    // The job title joins the student key and the document's main caption.
    PrintRequest job{.title = request->studentKey + QStringLiteral(" - ") + definition.mainCaption,
                     .duplex = request->flags.contains(kDuplex),
                     .interactive = false};
    // Sides are read after duplex is set, because readSide refuses --side together with --duplex.
    problem = readSideOptions(*request, definition.pageCount, job);
    if (!problem.isEmpty())
        return usageError(QStringLiteral("print"), problem);
    std::unique_ptr<PrintTarget> target = namedPrinter(request->values.value(kPrinter));
    if (!target)
        return 1;
    // The turn-over check runs before the working folder and the document are prepared, and a
    // refusal returns its own code, 2 when standard input is no terminal.
    if (const int refused = prepareTurnOver(*target, definition.pageCount, job))
        return refused;

    if (!bFunSprawdzPlikiKatalogi())
        return 1;
    // The preset must fit the document's page count and orientation; when it does not, problem
    // carries the reason printed by fail.
    const std::optional<MarginPreset> preset =
        chosenPreset(request->preset, definition.pageCount, definition.portrait, problem);
    if (!preset)
        return fail(problem);
    job.preset = *preset;
    Session session;
    if (const int failed = fillDocument(session, *request))
        return failed;
    CurrentDocument document(session.document(request->document),
                             {.dataOnly = request->flags.contains(kDataOnly), .crossOutEmpty = request->crossOut});
    // A false result from printDocuments gives exit code 1.
    return printDocuments(*target, document, job) ? 0 : 1;
}

} // namespace krevol
