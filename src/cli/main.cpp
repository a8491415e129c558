// The command-line tool: the same core as the desktop program, driven from a
// shell. Its commands and options, with the help they print, are the usage
// table of the core (usage/CommandLineUsage.cpp).
#include "CliCommands.h"
#include "StderrPrompter.h"
#include "system/Fonts.h"
#include "system/HeadlessPlatform.h"
#include "system/Runtime.h"
#include "usage/CommandLineUsage.h"
#include "usage/HelpRequest.h"

#include <QGuiApplication>

using namespace krevol;

int main(int argc, char *argv[])
{
    // Help and version need neither fonts nor a platform: answered first.
    if (const int answered = answerHelpRequest(commandLineToolUsage(), commandLineArguments(argc, argv)); answered >= 0)
        return answered;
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
