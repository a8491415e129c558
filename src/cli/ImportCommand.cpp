#include "ImportCommand.h"

#include "CommandHelp.h"
#include "DocumentArguments.h"
#include "Session.h"
#include "datafile/DataFileLock.h"
#include "datafile/import/StudentImport.h"
#include "documents/DocumentDefinition.h"
#include "system/FileOps.h"

#include <cstdio>

namespace krevol {

int importCommand(const QStringList &arguments)
{
    QStringList positional;
    QStringList onlyKeys;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--student") && i + 1 < arguments.size())
            onlyKeys << arguments[++i];
        else if (arguments[i] != QLatin1String("--all"))
            positional << arguments[i];
    }
    if (positional.size() != 2 || positional[0].startsWith(QLatin1String("--")))
        return usageError(QStringLiteral("import"));
    const QString &dataFile = positional[0];
    StudentImportFile source;
    if (!source.load(positional[1]))
        return fail(source.problem().isEmpty() ? QStringLiteral("Nie można odczytać pliku: ") + positional[1]
                                               : source.problem(),
                    1);
    for (const QString &key : onlyKeys) {
        bool listed = false;
        for (const QString &listedKey : source.keys())
            listed = listed || asciiUpper(listedKey) == asciiUpper(key);
        if (!listed)
            return fail(QStringLiteral("Brak ucznia w pliku: ") + key, 1);
    }
    // A file another program has open would lose the import at its next save.
    if (const QString inUse = fileInUseText(dataFile); !inUse.isEmpty())
        return fail(inUse + QStringLiteral("\nUczniowie nie zostali zaimportowani."), 1);
    // The data file is written in place, atomically; a new one is made when missing.
    Session session;
    session.setWorkingCopyPath(dataFile);
    session.workingCopyIsDataFile = true;
    // Rows whose PESEL number fails its check are imported as they are and
    // named below; only rows left out make the exit status 1.
    const ImportSummary summary = source.importAll(session, onlyKeys);
    if (!summary.readProblem.isEmpty())
        return fail(summary.readProblem + QStringLiteral("\nUczniowie nie zostali zaimportowani."), 1);
    if (summary.writeFailed)
        return fail(QStringLiteral("Błąd zapisu pliku: ") + dataFile + QStringLiteral("\nKod błędu: ")
                        + QString::number(summary.writeErrorCode),
                    1);
    std::fprintf(stdout, "%s\n", summary.message().toUtf8().constData());
    for (const QString &row : summary.errors + summary.peselWarnings)
        std::fprintf(stderr, "%s\n", row.toUtf8().constData());
    return summary.errors.isEmpty() ? 0 : 1;
}

} // namespace krevol
