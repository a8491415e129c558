/*
 * Dispatches the tool's first argument to its command function and implements the list command.
 * runCommand answers help requests first, then looks the name up in a table of commands that each
 * receive the remaining arguments. list and printers are handled separately because they check
 * their own argument count. listStudents reads the data file in place through a Session and prints
 * every student key in tree order, escaped so that each key fits on one line.
 */
#include "CliCommands.h"

#include "AlignmentCommands.h"
#include "BackupsCommand.h"
#include "BatchCommand.h"
#include "CheckCommand.h"
#include "CommandHelp.h"
#include "ImportCommand.h"
#include "PrintCommand.h"
#include "RenderCommand.h"
#include "Session.h"
#include "datafile/StudentOrder.h"
#include "datafile/StudentStore.h"
#include "system/FileOps.h"
#include "system/TextFile.h"
#include "usage/CommandLineUsage.h"
#include "usage/HelpRequest.h"

#include <QHash>

#include <cstdio>

namespace krevol {
namespace {

void printLine(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // fwrite with an explicit byte count writes the whole UTF-8 text, where a %s format would stop
    // at the first NUL byte.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// A key is printed whole, one per line: control characters (a NUL from a
// damaged file included) and the backslash itself are written as escapes.
QString escapedKey(const QString &key)
{
    QString result;
    for (const QChar c : key) {
        // The backslash is doubled so that an escape in the output cannot be mistaken for a key
        // that really contains those characters; for example, a tab becomes \x09 and a backslash
        // becomes \\.
        if (c == QLatin1Char('\\'))
            result += QStringLiteral("\\\\");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

// Reads the data file in place: the store's working copy is the file itself,
// only read, so the user's working copy is never touched.
int listStudents(const QString &path)
{
    TextLineReader probe(path);
    if (!fileExists(path) || !probe.open()) {
        printLine(stderr, QStringLiteral("Nie można odczytać pliku: ") + path);
        return 1;
    }
    probe.close();
    Session session;
    session.setWorkingCopyPath(path);
    StudentStore store(session);
    // A failed list load returns 1 without printing a message here.
    if (!store.bFunWczytajListeUczniow())
        return 1;
    for (const QString &key : sortedForTree(session.studentKeys()))
        printLine(stdout, escapedKey(key));
    return 0;
}

} // namespace

int runCommand(const QStringList &arguments)
{
    // answerHelpRequest returns a negative value when the arguments are not a help request; any
    // other value is the exit code.
    if (const int help = answerHelpRequest(commandLineToolUsage(), arguments); help >= 0)
        return help;
    using Command = int (*)(const QStringList &);
    // The table is built once, on the first call, and every entry receives the arguments that
    // follow the command name.
    static const QHash<QString, Command> commands = {
        {QStringLiteral("render"), renderCommand},
        {QStringLiteral("print"), printCommand},
        {QStringLiteral("batch"), batchCommand},
        {QStringLiteral("check"), checkCommand},
        {QStringLiteral("alignment-sheet"), alignmentSheetCommand},
        {QStringLiteral("preset-from-marks"), presetFromMarksCommand},
        {QStringLiteral("import"), importCommand},
        {QStringLiteral("backups"), backupsCommand},
    };
    // With no arguments, value(0) gives an empty name. It matches no command and reaches the final
    // usage error without a problem line.
    const QString name = arguments.value(0);
    if (const Command command = commands.value(name))
        return command(arguments.mid(1));
    if (name == QLatin1String("list"))
        return arguments.size() == 2 ? listStudents(arguments[1]) : usageError(name);
    if (name == QLatin1String("printers"))
        return arguments.size() == 1 ? printersCommand() : usageError(name);
    return usageError(QString(), name.isEmpty() ? QString() : QStringLiteral("nieznane polecenie ") + name);
}

} // namespace krevol
