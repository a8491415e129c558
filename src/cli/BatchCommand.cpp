/*
 * Prints one document for many students of a data file in a single job, to a PDF file or a named
 * printer. Options are checked first, then the target is set up, the working folder checked and
 * the margin preset chosen. The file is then read, its students are put in tree order and narrowed
 * to --students, and a ClassBatch hands them to printDocuments. On a terminal, TerminalProgress
 * shows on stderr which student is being drawn.
 */
#include "BatchCommand.h"

#include "CommandHelp.h"
#include "DocumentArguments.h"
#include "PrintCommand.h"
#include "PrintSides.h"
#include "Session.h"
#include "datafile/StudentOrder.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "print/ClassBatch.h"
#include "print/PdfFileTarget.h"
#include "print/PrintJob.h"
#include "print/PrintTarget.h"
#include "system/StartupLists.h"

#include <cstdio>
#include <unistd.h>

namespace krevol {
namespace {

const QString kOut = QStringLiteral("--out");
const QString kPrinter = QStringLiteral("--printer");
const QString kStudents = QStringLiteral("--students");
const QString kDuplex = QStringLiteral("--duplex");
const QString kDataOnly = QStringLiteral("--data-only");

// The student being drawn, on one line rewritten in place; only on a terminal.
class TerminalProgress : public PrintProgress
{
public:
    // done counts from zero, so the first student shows as 1/total; the carriage return and the
    // erase sequence rewrite the same line each time.
    bool step(int done, int total, const QString &label) override
    {
        std::fprintf(stderr, "\r\033[K%d/%d %s", done + 1, total, label.toUtf8().constData());
        std::fflush(stderr);
        return true;
    }
    // Clears the progress line so later output starts on an empty one.
    ~TerminalProgress() override { std::fputs("\r\033[K", stderr); }
};

} // namespace

int batchCommand(const QStringList &arguments)
{
    QString problem;
    const std::optional<DocumentArguments> request =
        parseDocumentArguments(arguments, {kOut, kPrinter, kStudents, kSideOption},
                               {kDuplex, kDataOnly, kReverseSecondPages}, false, problem, false);
    if (request && problem.isEmpty() && request->values.contains(kOut) == request->values.contains(kPrinter))
        problem = QStringLiteral("podaj plik PDF (--out PLIK.pdf) albo drukarkę (--printer DRUKARKA)");
    // A single student given the usual way is refused; students come only through --students.
    if (request && problem.isEmpty() && !request->studentKey.isEmpty())
        problem = QStringLiteral("uczniów wydruku podaje opcja --students");
    // A PDF file always holds both sides of every sheet, in the tree's order.
    if (request && problem.isEmpty() && request->values.contains(kOut)
        && (request->values.contains(kSideOption) || request->flags.contains(kReverseSecondPages)))
        problem = QStringLiteral("--side i --reverse-second-pages dotyczą drukarki: plik PDF ma zawsze obie strony");
    // Null only when parsing failed, and then the command returns before using it.
    const DocumentDefinition *definition = request ? &documentDefinition(request->document) : nullptr;
    PrintRequest job;
    if (request && problem.isEmpty()) {
        job = {.title = definition->mainCaption,
               .duplex = request->flags.contains(kDuplex) || request->values.contains(kOut),
               .interactive = false};
        problem = readSideOptions(*request, definition->pageCount, job);
    }
    if (!request || !problem.isEmpty())
        return usageError(QStringLiteral("batch"), problem);

    std::unique_ptr<PrintTarget> target;
    if (request->values.contains(kOut))
        target = std::make_unique<PdfFileTarget>(request->values.value(kOut));
    else if (!(target = namedPrinter(request->values.value(kPrinter))))
        return 1;
    // A non-zero answer from prepareTurnOver is the exit code.
    if (const int refused = prepareTurnOver(*target, definition->pageCount, job))
        return refused;
    if (!bFunSprawdzPlikiKatalogi())
        return 1;
    const std::optional<MarginPreset> preset =
        chosenPreset(request->preset, definition->pageCount, definition->portrait, problem);
    if (!preset)
        return fail(problem);
    job.preset = *preset;

    Session session;
    session.setWorkingCopyPath(request->dataFile); // read in place, never written
    if (!StudentStore(session).bFunWczytajListeUczniow())
        return 1;
    QStringList keys = sortedForTree(session.studentKeys());
    if (request->values.contains(kStudents)) {
        // Every wanted key must be in the file; removeIf then keeps the tree's order rather than
        // the order given, and a key named twice still prints once.
        const QStringList wanted = request->values.value(kStudents).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &key : wanted)
            if (!keys.contains(key))
                return fail(QStringLiteral("Brak ucznia: ") + key);
        keys.removeIf([&](const QString &key) { return !wanted.contains(key); });
    }
    // Empty when the file has no students or --students named none, as with ",".
    if (keys.isEmpty())
        return fail(QStringLiteral("Brak uczniów do wydruku"));
    ClassBatch batch(session, request->document, keys,
                     {.dataOnly = request->flags.contains(kDataOnly), .crossOutEmpty = request->crossOut});
    if (!batch.open())
        return 1;
    const bool terminal = isatty(fileno(stderr));
    std::optional<TerminalProgress> shown;
    // Progress goes to printDocuments only when stderr is a terminal; otherwise null is passed.
    if (terminal)
        shown.emplace();
    PrintProgress *progress = terminal ? &*shown : nullptr;
    return printDocuments(*target, batch, job, progress) ? 0 : 1;
}

} // namespace krevol
