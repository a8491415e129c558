#pragma once
#include <QString>

namespace krevol {

// The problem (when there is one) and the usage of the tool's `command` (of
// every command when empty) on stderr; returns the usage exit code, 2.
int usageError(const QString &command, const QString &problem = QString());

} // namespace krevol
