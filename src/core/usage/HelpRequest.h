#pragma once
// Answers a program's "--help", "-h", "help [COMMAND]", "COMMAND --help" and
// "--version" on stdout, and prints its usage errors on stderr, from its
// usage table.
#include "CommandLineUsage.h"

namespace krevol {

// The arguments after the program's name, before any application object exists.
QStringList commandLineArguments(int argc, char *argv[]);

// The exit code after answering (0; 2 for help on an unknown command), or -1
// when the arguments ask for none of these.
int answerHelpRequest(const ProgramUsage &usage, const QStringList &arguments);

// The problem (when there is one) and the usage of `command` (of every
// command when empty) on stderr; returns the usage exit code, 2.
int printUsageError(const ProgramUsage &usage, const QString &command, const QString &problem = QString());

} // namespace krevol
