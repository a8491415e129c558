/*
 * Reports a usage error for the command-line tool by passing the tool's usage text to
 * printUsageError.
 */
#include "CommandHelp.h"

#include "usage/CommandLineUsage.h"
#include "usage/HelpRequest.h"

namespace krevol {

int usageError(const QString &command, const QString &problem)
{
    return printUsageError(commandLineToolUsage(), command, problem);
}

} // namespace krevol
