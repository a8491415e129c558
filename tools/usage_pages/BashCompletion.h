#pragma once
// A program's bash completion, made from its usage table: the commands, each
// command's options, document numbers, the installed printers (asked of the
// program itself when the user presses Tab) and file names.
#include "usage/CommandLineUsage.h"

namespace krevol {

QString bashCompletion(const ProgramUsage &usage);

} // namespace krevol
