/*
 * Turns a program's arguments into a help, version or usage answer before any application object
 * exists. It writes the text built by the usage-text functions and returns the exit code the
 * caller should end with. answerHelpRequest checks the argument shapes in a fixed order and
 * returns -1 when none matches, so the caller runs normally only then. Each form is answered only
 * when the program's usage table has a command row for it. printUsageError is also the shared path
 * for wrong calls.
 */
#include "HelpRequest.h"

#include "UsageText.h"

#include <cstdio>

namespace krevol {
namespace {

// Writes the UTF-8 bytes straight to the stream and flushes at once, so the text is out before the
// caller exits with the returned code.
int printed(FILE *stream, const QString &text, int code)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
    return code;
}

// True only when the table has a "--help" command and the argument equals its name or its alias.
bool asksForHelp(const ProgramUsage &usage, const QString &argument)
{
    const CommandUsage *help = usage.command(QStringLiteral("--help"));
    return help && (argument == help->name || argument == help->alias);
}

} // namespace

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int printUsageError(const ProgramUsage &usage, const QString &command, const QString &problem)
{
    const QString lead = problem.isEmpty() ? QString() : problem + QLatin1Char('\n');
    // An empty command name passes null, which makes usageErrorText list every command's synopsis.
    return printed(stderr, lead + usageErrorText(usage, command.isEmpty() ? nullptr : usage.command(command)), 2);
}

int answerHelpRequest(const ProgramUsage &usage, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return -1;
    const QString &first = arguments[0];
    if (arguments.size() == 1 && asksForHelp(usage, first))
        return printed(stdout, helpText(usage), 0);
    if (arguments.size() == 1 && first == QLatin1String("--version") && usage.command(first))
        return printed(stdout, versionText(usage), 0);
    if (first == QLatin1String("help") && usage.command(first)) {
        if (arguments.size() == 1)
            return printed(stdout, helpText(usage), 0);
        // "help X" with a known X gives that command's help. "help X" with an unknown X names the
        // unknown word. Three or more words end in the usage of "help" itself.
        const CommandUsage *command = arguments.size() == 2 ? usage.command(arguments[1]) : nullptr;
        if (command)
            return printed(stdout, commandHelpText(usage, *command), 0);
        if (arguments.size() == 2)
            return printUsageError(usage, QString(), QStringLiteral("nieznane polecenie ") + arguments[1]);
        return printUsageError(usage, first);
    }
    // "X --help" answers only for a named command; an unknown X returns -1 and the program goes on
    // normally.
    if (arguments.size() == 2 && asksForHelp(usage, arguments[1]))
        if (const CommandUsage *command = usage.command(first); command && !command->name.isEmpty())
            return printed(stdout, commandHelpText(usage, *command), 0);
    return -1;
}

} // namespace krevol
