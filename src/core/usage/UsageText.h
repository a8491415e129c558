#pragma once
// The plain-text help of a program, made from its usage table: the help
// screen, one command's help, the usage error and the version line.
#include "CommandLineUsage.h"

namespace krevol {

// "krevol-przys-cli render ARG ARG …", wrapped at the line width with the
// continuation lines indented under the command.
QString synopsisText(const ProgramUsage &usage, const CommandUsage &command, int indent = 0);

// Every command with its sentence, the options, the documents and the exit codes.
QString helpText(const ProgramUsage &usage);
// One command: its synopsis, its sentence and its options.
QString commandHelpText(const ProgramUsage &usage, const CommandUsage &command);
// What a wrong call prints on stderr: "użycie:" and the synopsis of that
// command, or of every command when `command` is null.
QString usageErrorText(const ProgramUsage &usage, const CommandUsage *command = nullptr);
// "krevol-przys-cli 1.1.4"
QString versionText(const ProgramUsage &usage);

// The document numbers and their captions, "0  MEN-I/19/2 świadectwo kl. 1".
QStringList documentNumberLines();
// `text` broken into lines of at most `width` characters, each after `indent` blanks.
QStringList wrappedLines(const QString &text, int indent, int width = 79);

} // namespace krevol
