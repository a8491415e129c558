#pragma once
#include <QStringList>

namespace krevol {

// krevol-przys-cli check FILE.kbrp [--student KEY] [--document N]
// One line per text that would be cut on paper (student, document, item,
// place, text, tab-separated); 1 when there is any, 0 when all fits.
int checkCommand(const QStringList &arguments);

} // namespace krevol
