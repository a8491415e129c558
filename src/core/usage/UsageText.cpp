/*
 * Builds the plain-text help screens from a program's usage table. fillLines is the one layout
 * routine: synopses, summaries, option descriptions and exit codes are cut into words or argument
 * groups and laid onto lines of at most kLineWidth characters. helpText and commandHelpText stack
 * a synopsis, its sentence and the options the synopsis names. When one of those options takes a
 * document number, they also add the document list. usageErrorText prints only synopses after the
 * "użycie: " lead, with a pointer to fuller help.
 */
#include "UsageText.h"

#include "documents/DocumentDefinition.h"
#include "system/Version.h"

#include <algorithm>

namespace krevol {
namespace {

// Columns shared by all screens: summaries sit 6 blanks in, option headings 2 and their
// descriptions 8. A synopsis too wide to align under its first argument continues 4 blanks right
// of its indent.
constexpr int kLineWidth = 79;
constexpr int kSentenceIndent = 6;
constexpr int kOptionIndent = 2;
constexpr int kOptionTextIndent = 8;
constexpr int kContinuationIndent = 4;
const QString kUsageLead = QStringLiteral("użycie: ");

// Lays the units out on lines of at most `width` characters; a unit is never
// broken, so a synopsis keeps "[--preset NAZWA]" on one line.
QStringList fillLines(const QStringList &units, int firstIndent, int nextIndent, int width)
{
    QStringList lines;
    QString line = QString(firstIndent, QLatin1Char(' '));
    bool lineEmpty = true;
    for (const QString &unit : units) {
        // A unit moves to a new line only when the current line already holds one, so a unit wider
        // than `width` still gets a line of its own. For example, with width 79, a line of 70
        // characters and a 12-character unit, 70 + 1 + 12 = 83 > 79, so the unit starts the next
        // line.
        if (!lineEmpty && line.size() + 1 + unit.size() > width) {
            lines << line;
            line = QString(nextIndent, QLatin1Char(' '));
            lineEmpty = true;
        }
        if (!lineEmpty)
            line += QLatin1Char(' ');
        line += unit;
        lineEmpty = false;
    }
    // With no units at all, no line is returned, not even an indent-only one.
    if (!lineEmpty)
        lines << line;
    return lines;
}

QString joinedLines(const QStringList &lines)
{
    // Every text built here ends with a newline, also after its last line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString optionHeading(const OptionUsage &option)
{
    return option.value.isEmpty() ? option.option : option.option + QLatin1Char(' ') + option.value;
}

QStringList optionLines(const ProgramUsage &usage, const QStringList &names)
{
    QStringList lines;
    for (const QString &name : names) {
        const OptionUsage *option = usage.option(name);
        // A name with no option row is skipped without a message.
        if (!option)
            continue;
        lines << QString(kOptionIndent, QLatin1Char(' ')) + optionHeading(*option);
        lines << wrappedLines(option->description, kOptionTextIndent);
    }
    return lines;
}

// Decides whether the "Dokumenty:" list is printed: true as soon as one named option takes a
// document number.
bool namesDocuments(const ProgramUsage &usage, const QStringList &names)
{
    for (const QString &name : names)
        if (const OptionUsage *option = usage.option(name); option && option->kind == ValueKind::Document)
            return true;
    return false;
}

QStringList documentLines()
{
    QStringList lines;
    for (const QString &line : documentNumberLines())
        lines << QString(kOptionIndent, QLatin1Char(' ')) + line;
    return lines;
}

// The synopsis head is the program, then the command name, then " | " and the alias. The plain
// call's empty name adds nothing.
QString commandLine(const ProgramUsage &usage, const CommandUsage &command)
{
    QString line = usage.program;
    if (!command.name.isEmpty())
        line += QLatin1Char(' ') + command.name;
    if (!command.alias.isEmpty())
        line += QStringLiteral(" | ") + command.alias;
    return line;
}

} // namespace

QStringList wrappedLines(const QString &text, int indent, int width)
{
    // Splits on single spaces and drops empty pieces, so runs of blanks collapse.
    return fillLines(text.split(QLatin1Char(' '), Qt::SkipEmptyParts), indent, indent, width);
}

QStringList documentNumberLines()
{
    QStringList lines;
    // One line per catalogue entry: its index, two blanks, its main caption.
    for (const DocumentDefinition &document : documentCatalogue())
        lines << QString::number(document.index) + QStringLiteral("  ") + document.mainCaption;
    return lines;
}

QString synopsisText(const ProgramUsage &usage, const CommandUsage &command, int indent)
{
    const QString head = commandLine(usage, command);
    // Continuation lines stand under the first argument while that leaves
    // room for the longest argument; else a little right of the command.
    qsizetype longest = 0;
    for (const QString &argument : command.arguments)
        longest = std::max(longest, argument.size());
    // For example, indent 2 and an 11-character head give continuation lines at column 14. If the
    // longest argument has 70 characters, 14 + 70 = 84 > 79, so they drop to column 6 instead.
    int nextIndent = indent + int(head.size()) + 1;
    if (nextIndent + longest > kLineWidth)
        nextIndent = indent + kContinuationIndent;
    return fillLines(QStringList{head} + command.arguments, indent, nextIndent, kLineWidth).join(QLatin1Char('\n'));
}

namespace {

// The synopsis after `lead` ("użycie: ") on its first line.
QString leadSynopsis(const ProgramUsage &usage, const CommandUsage &command, const QString &lead)
{
    QString synopsis = synopsisText(usage, command, int(lead.size()));
    // The synopsis is laid out behind lead-width blanks, which the lead then overwrites. Wrapping
    // has therefore already counted the lead, and continuation lines stay aligned.
    return synopsis.replace(0, lead.size(), lead);
}

} // namespace

QString helpText(const ProgramUsage &usage)
{
    // The heading reads "Wywołanie:" when the table has a plain call (an empty-named command),
    // else "Polecenia:".
    QStringList lines{usage.program + QStringLiteral(" – ") + usage.purpose + QLatin1Char('.'), QString(),
                      usage.command(QString()) ? QStringLiteral("Wywołanie:") : QStringLiteral("Polecenia:")};
    // Options collected in first-mention order across all commands, each listed once.
    QStringList named;
    for (const CommandUsage &command : usage.commands) {
        lines << synopsisText(usage, command, kOptionIndent);
        lines << wrappedLines(command.summary, kSentenceIndent);
        for (const QString &option : usage.optionsOf(command))
            if (!named.contains(option))
                named << option;
    }
    if (!named.isEmpty())
        lines << QString() << QStringLiteral("Opcje:") << optionLines(usage, named);
    if (namesDocuments(usage, named))
        lines << QString() << QStringLiteral("Dokumenty:") << documentLines();
    // The exit-code section is always printed, even when the table lists no codes.
    lines << QString() << QStringLiteral("Kod wyjścia:");
    for (const QString &status : usage.exitStatus)
        lines << wrappedLines(status, kOptionIndent);
    return joinedLines(lines);
}

QString commandHelpText(const ProgramUsage &usage, const CommandUsage &command)
{
    QStringList lines{leadSynopsis(usage, command, kUsageLead)};
    lines << QString() << wrappedLines(command.summary, 0);
    const QStringList options = usage.optionsOf(command);
    if (!options.isEmpty())
        lines << QString() << QStringLiteral("Opcje:") << optionLines(usage, options);
    if (namesDocuments(usage, options))
        lines << QString() << QStringLiteral("Dokumenty:") << documentLines();
    return joinedLines(lines);
}

QString usageErrorText(const ProgramUsage &usage, const CommandUsage *command)
{
    QStringList lines;
    auto add = [&](const CommandUsage &entry) {
        // Only the first synopsis gets the lead. Later ones get blanks of the same width, so they
        // line up under it.
        lines << leadSynopsis(usage, entry, lines.isEmpty() ? kUsageLead : QString(kUsageLead.size(), QLatin1Char(' ')));
    };
    if (command) {
        add(*command);
    } else {
        for (const CommandUsage &entry : usage.commands)
            add(entry);
    }
    // With a command and a "help" command, the hint is "help COMMAND". Otherwise it is "--help"
    // when that exists. With neither, no hint line is printed.
    if (command && usage.command(QStringLiteral("help")))
        lines << QStringLiteral("Więcej: ") + usage.program + QStringLiteral(" help ") + command->name;
    else if (usage.command(QStringLiteral("--help")))
        lines << QStringLiteral("Więcej: ") + usage.program + QStringLiteral(" --help");
    return joinedLines(lines);
}

QString versionText(const ProgramUsage &usage)
{
    return usage.program + QLatin1Char(' ') + ProgramVersion().text() + QLatin1Char('\n');
}

} // namespace krevol
