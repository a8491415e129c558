// The command-line tool: the same core as the desktop program, driven from a shell.
//   krevol-przys-cli list FILE    the students of a data file in the tree's order
//   krevol-przys-cli render ...   a document to PNG (the preview) or PDF (the print)
//   krevol-przys-cli print ...    a document on a printer, as the print dialog prints it
//   krevol-przys-cli printers     the installed printers
//   krevol-przys-cli check ...    the texts that would be cut on paper
//   krevol-przys-cli alignment-sheet ... / preset-from-marks ...
//                                 the printer alignment sheet and the preset measured from it
//   krevol-przys-cli import ...   students of a .dlm file or a class list added to a data file
//   krevol-przys-cli backups FILE the backup copies of a data file, newest first
#include "CliCommands.h"
#include "StderrPrompter.h"
#include "system/Fonts.h"
#include "system/HeadlessPlatform.h"
#include "system/Runtime.h"

#include <QGuiApplication>

using namespace krevol;

int main(int argc, char *argv[])
{
    // A GUI application object gives the renderer its fonts; nothing is shown.
    useOffscreenPlatformWithoutDisplay();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("krevol-przys"));
    installFontSubstitutions();
    StderrPrompter prompter;
    runtime::setPrompter(&prompter);
    const int result = runCommand(QGuiApplication::arguments().mid(1));
    runtime::setPrompter(nullptr);
    return result;
}
