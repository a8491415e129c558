/*
 * Generates a bash completion script as text from a program's usage table, built as a list of
 * lines joined with newlines. bashCompletion first emits a case on the previous word, from
 * valueBranches, so that an option's value is completed before anything else. It then completes
 * either the plain call's options and positional arguments, or the command word followed by
 * per-command branches. positionalOf reads each synopsis through tokens to choose between
 * commands, data files, any files or nothing. Every word list passes through quotedWords, which
 * depends on the function setting IFS to a newline.
 */
#include "BashCompletion.h"

#include "documents/DocumentDefinition.h"

namespace krevol {
namespace {

// When this word appears in a synopsis, the argument is taken as another command's name, so
// positionalOf stops scanning and completes command words.
const QString kCommandPlaceholder = QStringLiteral("POLECENIE");

// What a command takes besides its options.
enum class Positional { Nothing, DataFiles, AnyFiles, Commands };

QString quotedWords(const QStringList &words)
{
    // The words are joined by a literal backslash-n inside $'…', which bash turns into newlines.
    // With IFS set to a newline, compgen -W then splits on those newlines, so words with spaces
    // stay whole; for example {"a b","c"} becomes $'a b\nc'.
    QString quoted = QStringLiteral("$'");
    quoted += words.join(QStringLiteral("\\n"));
    return quoted + QLatin1Char('\'');
}

QString functionName(const ProgramUsage &usage)
{
    // For a program named "a-b" this gives "_a_b", since bash function names written here avoid
    // the dash.
    QString name = QStringLiteral("_") + usage.program;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

// The words of a synopsis argument without its brackets and bars.
QStringList tokens(const QString &argument)
{
    QString plain = argument;
    for (const QChar c : {QLatin1Char('('), QLatin1Char(')'), QLatin1Char('['), QLatin1Char(']')})
        plain.remove(c);
    // For example, "[--out|-o PLIK] (x.kbrp | y.pdf)" yields "--out", "PLIK", "x.kbrp" and
    // "y.pdf". A word starting with "--" keeps only its part before the first bar.
    plain.replace(QStringLiteral(" | "), QStringLiteral(" "));
    QStringList words;
    for (const QString &word : plain.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << (word.startsWith(QLatin1String("--")) ? word.section(QLatin1Char('|'), 0, 0) : word);
    return words;
}

Positional positionalOf(const ProgramUsage &usage, const CommandUsage &command)
{
    // Words without a dot that are neither options nor the placeholder do not change the result.
    Positional result = Positional::Nothing;
    for (const QString &argument : command.arguments) {
        const QStringList words = tokens(argument);
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString &word = words[i];
            if (word.startsWith(QLatin1String("--"))) {
                // Several "--a|--b" alternatives were cut to the first; its value follows.
                const OptionUsage *option = usage.option(word);
                // The word after an option is skipped only when the option is known and takes a
                // value; an unknown option leaves the next word to be read.
                if (option && !option->value.isEmpty())
                    ++i;
                continue;
            }
            if (word == kCommandPlaceholder)
                return Positional::Commands;
            // AnyFiles is sticky: "a.kbrp" then "b.pdf" gives DataFiles and then AnyFiles, and a
            // later .kbrp word cannot turn it back.
            if (word.contains(QLatin1Char('.')))
                result = word.endsWith(QLatin1String(".kbrp")) && result != Positional::AnyFiles ? Positional::DataFiles
                                                                                              : Positional::AnyFiles;
        }
    }
    return result;
}

QStringList commandWords(const ProgramUsage &usage)
{
    QStringList words;
    for (const CommandUsage &command : usage.commands) {
        // The plain call has an empty name and contributes no word, but its alias still does.
        if (!command.name.isEmpty())
            words << command.name;
        if (!command.alias.isEmpty())
            words << command.alias;
    }
    return words;
}

QStringList documentNumbers()
{
    QStringList numbers;
    // Offers each catalogue document's index as its number, in catalogue order.
    for (const DocumentDefinition &document : documentCatalogue())
        numbers << QString::number(document.index);
    return numbers;
}

QString fileCompletion(Positional files)
{
    // -X '!pattern' drops every file that does not match a case-insensitive .kbrp, and directories
    // are added so the user can descend into folders. compopt -o filenames lets bash quote names
    // and mark directories.
    if (files == Positional::DataFiles)
        return QStringLiteral("compopt -o filenames; COMPREPLY=($(compgen -f -X '!*.[kK][bB][rR][pP]' -- \"$cur\") "
                              "$(compgen -d -- \"$cur\"))");
    return QStringLiteral("compopt -o filenames; COMPREPLY=($(compgen -f -- \"$cur\"))");
}

// The case branches that complete an option's value from the word before it.
QStringList valueBranches(const ProgramUsage &usage)
{
    QStringList freeText;
    QStringList branches;
    for (const OptionUsage &option : usage.options) {
        switch (option.kind) {
        case ValueKind::Document:
            branches << QStringLiteral("        %1) COMPREPLY=($(compgen -W %2 -- \"$cur\")); return ;;")
                            .arg(option.option, quotedWords(documentNumbers()));
            break;
        case ValueKind::Choice:
            branches << QStringLiteral("        %1) COMPREPLY=($(compgen -W %2 -- \"$cur\")); return ;;")
                            .arg(option.option, quotedWords(option.value.split(QLatin1Char('|'))));
            break;
        case ValueKind::Printer:
            // The printer list is read at Tab time by running the program being completed with
            // "printers"; its error output is discarded, so a failure offers nothing.
            branches << QStringLiteral("        %1) COMPREPLY=($(compgen -W \"$(\"${COMP_WORDS[0]}\" printers 2>/dev/null)\" "
                                       "-- \"$cur\")); return ;;")
                            .arg(option.option);
            break;
        case ValueKind::File:
        case ValueKind::DataFile:
            branches << QStringLiteral("        %1) %2; return ;;")
                            .arg(option.option,
                                 fileCompletion(option.kind == ValueKind::DataFile ? Positional::DataFiles
                                                                                   : Positional::AnyFiles));
            break;
        case ValueKind::Text:
            freeText << option.option;
            break;
        case ValueKind::None:
            break;
        }
    }
    // Free-text options share one branch that returns with no suggestions, so the user's typed
    // value is not replaced by commands or files.
    if (!freeText.isEmpty())
        branches << QStringLiteral("        %1) return ;;").arg(freeText.join(QLatin1Char('|')));
    return branches;
}

QString positionalCompletion(const ProgramUsage &usage, Positional positional)
{
    switch (positional) {
    case Positional::Commands:
        return QStringLiteral("COMPREPLY=($(compgen -W %1 -- \"$cur\"))").arg(quotedWords(commandWords(usage)));
    case Positional::DataFiles:
    case Positional::AnyFiles:
        return fileCompletion(positional);
    case Positional::Nothing:
        break;
    }
    // Nothing to complete gives an empty reply, which also stops bash's default completion from
    // applying.
    return QStringLiteral("COMPREPLY=()");
}

} // namespace

QString bashCompletion(const ProgramUsage &usage)
{
    QStringList lines{
        QStringLiteral("# bash completion for %1; generated from the program's usage table.").arg(usage.program),
        functionName(usage) + QStringLiteral("()"),
        QStringLiteral("{"),
        QStringLiteral("    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}"),
        QStringLiteral("    local IFS=$'\\n'"),
    };
    // Each value branch returns, so when the previous word is an option with a value, nothing
    // below runs; options without a branch fall through.
    if (const QStringList branches = valueBranches(usage); !branches.isEmpty())
        lines << QStringLiteral("    case $prev in") << branches << QStringLiteral("    esac");

    // A program with commands: the first word is the command; else the
    // program's plain call takes the place of the command.
    const CommandUsage *plain = usage.command(QString());
    QStringList optionWords;
    if (plain) {
        // Command names and aliases are offered among the options here, so the plain call can
        // reach option-like commands such as those starting with "-".
        optionWords = commandWords(usage) + usage.optionsOf(*plain);
        lines << QStringLiteral("    if [[ $cur == -* ]]; then")
              << QStringLiteral("        COMPREPLY=($(compgen -W %1 -- \"$cur\"))").arg(quotedWords(optionWords))
              << QStringLiteral("    else")
              << QStringLiteral("        ") + positionalCompletion(usage, positionalOf(usage, *plain))
              << QStringLiteral("    fi");
    } else {
        lines << QStringLiteral("    if [[ $COMP_CWORD -eq 1 ]]; then")
              << QStringLiteral("        COMPREPLY=($(compgen -W %1 -- \"$cur\"))").arg(quotedWords(commandWords(usage)))
              << QStringLiteral("        return")
              << QStringLiteral("    fi")
              << QStringLiteral("    case ${COMP_WORDS[1]} in");
        for (const CommandUsage &command : usage.commands) {
            // Commands whose name starts with "-" get no branch, since they take no further
            // completion.
            if (command.name.startsWith(QLatin1Char('-')))
                continue;
            // Each command also accepts --help, which is added here because it is not part of
            // optionsOf.
            const QStringList options = usage.optionsOf(command) + QStringList{QStringLiteral("--help")};
            lines << QStringLiteral("        %1)").arg(command.name)
                  << QStringLiteral("            if [[ $cur == -* ]]; then")
                  << QStringLiteral("                COMPREPLY=($(compgen -W %1 -- \"$cur\"))").arg(quotedWords(options))
                  << QStringLiteral("            else")
                  << QStringLiteral("                ") + positionalCompletion(usage, positionalOf(usage, command))
                  << QStringLiteral("            fi ;;");
        }
        lines << QStringLiteral("    esac");
    }
    lines << QStringLiteral("}")
          << QStringLiteral("complete -F %1 %2").arg(functionName(usage), usage.program);
    // The trailing newline ends the final complete line, so the file can be sourced or
    // concatenated.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace krevol
