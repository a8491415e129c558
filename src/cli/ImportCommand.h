#pragma once
#include <QStringList>

namespace krevol {

// krevol-przys-cli import FILE.kbrp SOURCE.dlm|SOURCE.csv [--all|--student KEY]
// Adds the students of the source to the data file as new students (one
// atomic write); keys already present are skipped. 0 when every chosen
// student was imported or skipped, 1 when a row could not be read (each on
// stderr with its line) or the file could not be written, 2 on bad usage.
int importCommand(const QStringList &arguments);

} // namespace krevol
