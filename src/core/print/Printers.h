#pragma once
// The printers of the printing system: their names, the default one, and a
// print target for a named printer. Without a printing system the list is
// empty and no printer target can be made.
#include "PrintTarget.h"

#include <QStringList>
#include <memory>

namespace krevol {

// The names of the installed printers, in the printing system's order.
QStringList installedPrinterNames();
// The printer the system prints to by default ("" when none is set).
QString defaultPrinterName();
// A target printing to printer `name`; nullptr and the reason when there is
// no such printer.
std::unique_ptr<PrintTarget> printerTarget(const QString &name, QString &problem);

} // namespace krevol
