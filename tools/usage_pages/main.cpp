// Writes both programs' manual pages and bash completions from their usage
// tables, at build time, so they say what --help says:
//   write_usage_pages OUT_FOLDER PROGRAM_FOLDER
// OUT_FOLDER gets krevol-przys.1, krevol-przys-cli.1 and the completions
// completion/krevol-przys and completion/krevol-przys-cli; PROGRAM_FOLDER is
// where the installation puts the program folder (named by the pages).
#include "BashCompletion.h"
#include "ManPage.h"
#include "system/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

using namespace krevol;

namespace {

bool write(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (writeFileAtomically(path, text.toUtf8()))
        return true;
    std::fprintf(stderr, "write_usage_pages: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: write_usage_pages OUT_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    const QDir out(arguments[0]);
    const QString programFolder = arguments[1];
    const ProgramUsage &window = windowProgramUsage();
    const ProgramUsage &tool = commandLineToolUsage();
    bool ok = write(out.filePath(window.program + QStringLiteral(".1")),
                    manPage(window, {programFolder, tool.program}));
    ok = write(out.filePath(tool.program + QStringLiteral(".1")), manPage(tool, {programFolder, window.program})) && ok;
    for (const ProgramUsage *usage : {&window, &tool})
        ok = write(out.filePath(QStringLiteral("completion/") + usage->program), bashCompletion(*usage)) && ok;
    return ok ? 0 : 1;
}
