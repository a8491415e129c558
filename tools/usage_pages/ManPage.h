#pragma once
// A program's manual page (roff, man(7) macros, UTF-8) made from its usage table.
#include "usage/CommandLineUsage.h"

namespace krevol {

struct ManPageContext
{
    QString programFolder;   // where the package puts the program folder, for the manual's path
    QString seeAlso;         // the other program's name
};

QString manPage(const ProgramUsage &usage, const ManPageContext &context);

} // namespace krevol
