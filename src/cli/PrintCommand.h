#pragma once
#include <QStringList>

namespace krevol {

// krevol-przys-cli print FILE --student KEY --document N --printer NAME
//     [--preset NAME] [--duplex] [--cross-out]
// Returns 0 only when every job was accepted, 1 when something failed, 2 usage.
int printCommand(const QStringList &arguments);
QString printUsage();

// krevol-przys-cli printers: the installed printers, one name a line.
int printersCommand();

} // namespace krevol
