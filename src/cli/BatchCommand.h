#pragma once
#include <QStringList>

namespace krevol {

// krevol-przys-cli batch FILE --document N (--out CLASS.pdf | --printer NAME)
//     [--students KEY,KEY...] [--preset NAME] [--duplex] [--cross-out] [--data-only]
// One document type for the whole class (or the students named), in tree
// order, in one job. 0 only when every job was delivered, 1 on any failure, 2 usage.
int batchCommand(const QStringList &arguments);

} // namespace krevol
