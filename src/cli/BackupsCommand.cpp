/*
 * Prints each backup copy of one data file as a tab-separated line of path, time made and student
 * count read from that copy.
 */
#include "BackupsCommand.h"

#include "CommandHelp.h"
#include "DocumentArguments.h"
#include "datafile/BackupCopies.h"

#include <cstdio>

namespace krevol {

int backupsCommand(const QStringList &arguments)
{
    // Exactly one non-empty argument is accepted.
    if (arguments.size() != 1 || arguments[0].isEmpty())
        return usageError(QStringLiteral("backups"));
    for (const BackupCopy &copy : backupCopiesOf(arguments[0])) {
        const QString line = copy.path + QLatin1Char('\t') + copy.made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            + QLatin1Char('\t') + QString::number(studentCountIn(copy.path));
        std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    }
    return 0;
}

} // namespace krevol
