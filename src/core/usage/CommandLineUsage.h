#pragma once
// The command lines of both programs, written once. The help screens, the
// usage errors, the manual pages and the shell completion are all made from
// these tables, so a new option is one row here.
#include <QList>
#include <QString>
#include <QStringList>

namespace krevol {

// What the shell offers for an option's value or for an argument.
enum class ValueKind {
    None,      // a flag: no value
    DataFile,  // a class file (*.kbrp)
    File,      // any file
    Document,  // a document number of the catalogue
    Printer,   // an installed printer's name
    Choice,    // one of the words of the value, "1|2"
    Text,      // anything the user types
};

struct OptionUsage
{
    QString option;       // "--document"
    QString value;        // "N"; empty for a flag
    ValueKind kind = ValueKind::None;
    QString description;  // what it does, for a command's help and the manual page
};

struct CommandUsage
{
    QString name;          // "render"; empty for the program's plain call
    QString alias;         // another name of the same command ("-h"), or empty
    // The synopsis, one argument or group a word: "PLIK.kbrp", "[--preset NAZWA]",
    // "(--out PLIK.pdf | --printer DRUKARKA)". Every option named here has a row
    // in the program's options.
    QStringList arguments;
    QString summary;       // one sentence
};

struct ProgramUsage
{
    QString program;            // "krevol-przys-cli"
    QString purpose;            // the manual page's one-line name
    QStringList description;    // the manual page's paragraphs
    QList<CommandUsage> commands;
    QList<OptionUsage> options;
    QStringList exitStatus;     // "0 – ...", one a line

    const CommandUsage *command(const QString &name) const;  // by name or alias
    const OptionUsage *option(const QString &option) const;
    // The options a command's synopsis names, in the synopsis's order.
    QStringList optionsOf(const CommandUsage &command) const;
};

const ProgramUsage &commandLineToolUsage();
const ProgramUsage &windowProgramUsage();

} // namespace krevol
