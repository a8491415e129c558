#include "ManPage.h"

#include "system/Folders.h"
#include "system/Version.h"
#include "usage/UsageText.h"

namespace krevol {
namespace {

// Text for roff: backslashes and minus signs escaped, a leading dot or quote defused.
QString roff(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    if (escaped.startsWith(QLatin1Char('.')) || escaped.startsWith(QLatin1Char('\'')))
        escaped.prepend(QStringLiteral("\\&"));
    return escaped;
}

QString bold(const QString &text)
{
    return QStringLiteral("\\fB") + roff(text) + QStringLiteral("\\fR");
}

QString italic(const QString &text)
{
    return QStringLiteral("\\fI") + roff(text) + QStringLiteral("\\fR");
}

QString commandName(const ProgramUsage &usage, const CommandUsage &command)
{
    return command.name.isEmpty() ? usage.program : usage.program + QLatin1Char(' ') + command.name;
}

// An option stays on one line with its value; a group of alternatives may
// break around its bars.
QString unbrokenArgument(const QString &argument)
{
    QStringList alternatives = argument.split(QStringLiteral(" | "));
    for (QString &alternative : alternatives)
        alternative = roff(alternative).replace(QLatin1Char(' '), QStringLiteral("\\ "));
    return alternatives.join(QStringLiteral(" | "));
}

// One synopsis: the command in bold, then its arguments.
void addSynopsis(QStringList &lines, const QString &name, const QStringList &arguments)
{
    lines << QStringLiteral(".SY \"") + roff(name) + QLatin1Char('"');
    for (const QString &argument : arguments)
        lines << unbrokenArgument(argument);
    lines << QStringLiteral(".YS");
}

} // namespace

QString manPage(const ProgramUsage &usage, const ManPageContext &context)
{
    const QString version = ProgramVersion().text();
    QStringList lines{
        QStringLiteral(".\\\" Generated from the program's usage table; do not edit."),
        // Polish words are not hyphenated by English rules.
        QStringLiteral(".nr HY 0"),
        QStringLiteral(".TH ") + usage.program.toUpper().replace(QLatin1Char('-'), QStringLiteral("\\-"))
            + QStringLiteral(" 1 \"\" \"") + roff(usage.program + QLatin1Char(' ') + version)
            + QStringLiteral("\" \"") + roff(kApplicationTitle) + QLatin1Char('"'),
        QStringLiteral(".ad l"),
        QStringLiteral(".SH NAZWA"),
        roff(usage.program) + QStringLiteral(" \\- ") + roff(usage.purpose),
        QStringLiteral(".SH SKŁADNIA"),
    };
    for (const CommandUsage &command : usage.commands) {
        addSynopsis(lines, commandName(usage, command), command.arguments);
        if (!command.alias.isEmpty())
            addSynopsis(lines, usage.program + QLatin1Char(' ') + command.alias, {});
    }
    lines << QStringLiteral(".SH OPIS");
    for (const QString &paragraph : usage.description)
        lines << roff(paragraph) << QStringLiteral(".PP");
    lines.removeLast();
    lines << (usage.command(QString()) ? QStringLiteral(".SH WYWOŁANIE") : QStringLiteral(".SH POLECENIA"));
    for (const CommandUsage &command : usage.commands) {
        lines << QStringLiteral(".TP") << bold(commandName(usage, command))
                  + (command.alias.isEmpty() ? QString() : QStringLiteral(", ") + bold(command.alias));
        lines << roff(command.summary);
    }
    if (!usage.options.isEmpty()) {
        lines << QStringLiteral(".SH OPCJE");
        for (const OptionUsage &option : usage.options) {
            lines << QStringLiteral(".TP")
                  << bold(option.option) + (option.value.isEmpty() ? QString() : QLatin1Char(' ') + italic(option.value));
            lines << roff(option.description);
        }
        bool documents = false;
        for (const OptionUsage &option : usage.options)
            documents = documents || option.kind == ValueKind::Document;
        if (documents) {
            lines << QStringLiteral(".SH DOKUMENTY") << QStringLiteral(".PD 0");
            for (const QString &line : documentNumberLines()) {
                const qsizetype gap = line.indexOf(QStringLiteral("  "));
                lines << QStringLiteral(".TP 4") << bold(line.left(gap)) << roff(line.mid(gap + 2));
            }
            lines << QStringLiteral(".PD");
        }
    }
    lines << QStringLiteral(".SH \"KOD WYJŚCIA\"");
    for (const QString &status : usage.exitStatus) {
        const qsizetype dash = status.indexOf(QStringLiteral(" – "));
        lines << QStringLiteral(".TP") << bold(status.left(dash)) << roff(status.mid(dash + 3));
    }
    lines << QStringLiteral(".SH PLIKI")
          << QStringLiteral(".TP") << italic(QStringLiteral("~/.local/share/") + kWorkingFolderName)
          << roff(QStringLiteral("Folder roboczy: ustawienia, marginesy, kalibracja, skany formularzy, kopie zapasowe "
                                 "i dziennik programu (położenie zmienia zmienna XDG_DATA_HOME)."))
          << QStringLiteral(".TP") << italic(context.programFolder)
          << roff(QStringLiteral("Folder programu z plikami startowymi i instrukcją obsługi."));
    lines << QStringLiteral(".SH \"ZOBACZ TEŻ\"")
          << bold(context.seeAlso) + QStringLiteral("(1); instrukcja obsługi: ")
                 + italic(context.programFolder + QStringLiteral("/instrukcja/index.html"));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace krevol
