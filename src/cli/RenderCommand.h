#pragma once
#include <QStringList>

namespace krevol {

// krevol-przys-cli render (FILE --student KEY | --samples) --document N
//     --out OUT.png|OUT.pdf [--page 1|2] [--cross-out] [--preset NAME] [--on-scan]
// --on-scan: the page on its scan of the blank form, an A4 sheet at 100 dpi.
// Returns the exit code: 0 done, 1 failed, 2 usage.
int renderCommand(const QStringList &arguments);

} // namespace krevol
