// Builds without a printing system: no printers, so printing goes to PDF only.
#include "Printers.h"

namespace krevol {

QStringList installedPrinterNames()
{
    return {};
}

QString defaultPrinterName()
{
    return {};
}

std::unique_ptr<PrintTarget> printerTarget(const QString &, QString &problem)
{
    problem = QStringLiteral("program nie obsługuje drukarek w tym systemie");
    return nullptr;
}

} // namespace krevol
