/*
 * Implements the check command, which finds texts that would be cut off on paper. It reads a data
 * file path with optional --student and --document filters, loads the file in place through a
 * Session and StudentStore, and measures each selected document of each selected student without
 * drawing anything. Students come in the order sortedForTree gives. Without --document, only
 * catalogue documents marked inTree are measured. Any load or measuring failure returns 1 at once;
 * otherwise the result is 1 when at least one overflow line was printed and 0 when none was.
 */
#include "CheckCommand.h"

#include "CommandHelp.h"
#include "DocumentArguments.h"
#include "Session.h"
#include "datafile/StudentOrder.h"
#include "datafile/StudentStore.h"
#include "documents/DocumentDefinition.h"
#include "print/OverflowReport.h"
#include "render/DocumentRenderer.h"
#include "system/FileOps.h"
#include "system/StartupLists.h"
#include "system/TextFile.h"

#include <cstdio>

namespace krevol {
namespace {

const QString kStudent = QStringLiteral("--student");
const QString kDocument = QStringLiteral("--document");

} // namespace

int checkCommand(const QStringList &arguments)
{
    QString dataFile;
    QString onlyStudent;
    int onlyDocument = -1;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // An option given as the last argument has no value, so it falls to the unknown-argument
        // branch and gives usage error 2.
        if ((argument == kStudent || argument == kDocument) && i + 1 < arguments.size()) {
            const QString value = arguments[++i];
            // ok starts true so that --student, which is not parsed as a number, never trips the
            // check below; for --document it holds the toInt result.
            bool ok = true;
            if (argument == kStudent)
                onlyStudent = value;
            else
                onlyDocument = value.toInt(&ok);
            // A non-numeric value and a number outside the catalogue's index range give the same
            // usage error; for example --document -1 parses but fails onlyDocument < 0.
            if (!ok || (argument == kDocument && (onlyDocument < 0 || onlyDocument >= int(documentCatalogue().size()))))
                return usageError(QStringLiteral("check"), QStringLiteral("--document wymaga numeru dokumentu od 0 do 9"));
        } else if (!argument.startsWith(QLatin1String("--")) && dataFile.isEmpty()) {
            // Only the first bare argument becomes the data file; a second one is reported as
            // unknown.
            dataFile = argument;
        } else {
            return usageError(QStringLiteral("check"), QStringLiteral("nieznany argument ") + argument);
        }
    }
    if (dataFile.isEmpty())
        return usageError(QStringLiteral("check"));
    TextLineReader probe(dataFile);
    // The file is opened and closed again only to confirm it can be read before any session work
    // starts.
    if (!fileExists(dataFile) || !probe.open())
        return fail(QStringLiteral("Nie można odczytać pliku: ") + dataFile);
    probe.close();
    if (!bFunSprawdzPlikiKatalogi())
        return 1;

    Session session;
    session.setWorkingCopyPath(dataFile); // read in place, never written
    StudentStore store(session);
    if (!store.bFunWczytajListeUczniow())
        return 1;
    // The keys come from the list loaded just above, so bFunWczytajListeUczniow must succeed
    // first.
    QStringList students = sortedForTree(session.studentKeys());
    if (!onlyStudent.isEmpty()) {
        // The key must match a loaded key exactly, case included.
        if (!students.contains(onlyStudent))
            return fail(QStringLiteral("Brak ucznia: ") + onlyStudent);
        students = {onlyStudent};
    }
    DocumentRenderer renderer;
    int found = 0;
    for (const QString &student : students) {
        if (!store.bFunWczytajUcznia(student))
            return 1;
        for (const DocumentDefinition &document : documentCatalogue()) {
            // With --document, the one chosen index is measured even when it is not inTree;
            // otherwise only inTree documents are measured.
            if (onlyDocument >= 0 ? document.index != onlyDocument : !document.inTree)
                continue;
            // Measured as it is printed; nothing is drawn.
            const RenderResult measured =
                renderer.vFunRysujSwiadectwo({.document = &session.document(document.index), .mode = RenderMode::Measure},
                                             nullptr);
            // A document that cannot be measured ends the whole command with 1, and the remaining
            // students are not checked.
            if (!measured.drawn)
                return 1;
            for (const TextOverflow &overflow : measured.overflows) {
                ++found;
                const QStringList fields = {student, document.mainCaption, overflow.recordName,
                                            overflowPlace(document, overflow.recordName), overflow.text};
                // Each overflow goes to stdout as one UTF-8 line; the place column comes from
                // overflowPlace for that document and record.
                std::printf("%s\n", fields.join(QLatin1Char('\t')).toUtf8().constData());
            }
        }
    }
    return found > 0 ? 1 : 0;
}

} // namespace krevol
