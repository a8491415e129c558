#pragma once
#include <QStringList>

namespace krevol {

// krevol-przys-cli backups FILE.kbrp
// Lists the backup copies of the data file, newest first, one a line:
// path, date and time, number of students (tab-separated). 0 also when there
// are none, 2 on bad usage.
int backupsCommand(const QStringList &arguments);

} // namespace krevol
