#include "CliCommands.h"

#include "AlignmentCommands.h"
#include "BackupsCommand.h"
#include "BatchCommand.h"
#include "CheckCommand.h"
#include "ImportCommand.h"
#include "PrintCommand.h"
#include "RenderCommand.h"
#include "Session.h"
#include "datafile/StudentOrder.h"
#include "datafile/StudentStore.h"
#include "system/FileOps.h"
#include "system/TextFile.h"

#include <cstdio>

namespace krevol {
namespace {

void printLine(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fputc('\n', stream);
}

// A key is printed whole, one per line: control characters (a NUL from a
// damaged file included) and the backslash itself are written as escapes.
QString escapedKey(const QString &key)
{
    QString result;
    for (const QChar c : key) {
        if (c == QLatin1Char('\\'))
            result += QStringLiteral("\\\\");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

int usage()
{
    printLine(stderr, QStringLiteral("użycie: krevol-przys-cli list PLIK.kbrp"));
    printLine(stderr, renderUsage());
    printLine(stderr, printUsage());
    printLine(stderr, checkUsage());
    printLine(stderr, batchUsage());
    printLine(stderr, alignmentUsage());
    printLine(stderr, importUsage());
    printLine(stderr, backupsUsage());
    return 2;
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
    if (!store.bFunWczytajListeUczniow())
        return 1;
    for (const QString &key : sortedForTree(session.studentKeys()))
        printLine(stdout, escapedKey(key));
    return 0;
}

} // namespace

int runCommand(const QStringList &arguments)
{
    if (arguments.size() == 2 && arguments[0] == QLatin1String("list"))
        return listStudents(arguments[1]);
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("render"))
        return renderCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("print"))
        return printCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("batch"))
        return batchCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("check"))
        return checkCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("alignment-sheet"))
        return alignmentSheetCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("preset-from-marks"))
        return presetFromMarksCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("import"))
        return importCommand(arguments.mid(1));
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("backups"))
        return backupsCommand(arguments.mid(1));
    if (arguments.size() == 1 && arguments[0] == QLatin1String("printers"))
        return printersCommand();
    return usage();
}

} // namespace krevol
