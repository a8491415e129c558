#pragma once
#include <QStringList>
#include <memory>

namespace krevol {

class PrintTarget;

// krevol-przys-cli print FILE --student KEY --document N --printer NAME
//     [--preset NAME] [--duplex] [--cross-out] [--data-only]
// Returns 0 only when every job was accepted, 1 when something failed, 2 usage.
int printCommand(const QStringList &arguments);

// The printer of that name; nullptr after listing the installed ones on stderr.
std::unique_ptr<PrintTarget> namedPrinter(const QString &printerName);

// krevol-przys-cli printers: the installed printers, one name a line.
int printersCommand();

} // namespace krevol
