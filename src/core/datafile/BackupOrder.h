#pragma once
// The order in which the backup copies were made, kept beside them in
// "kopie/kolejnosc.txt": the copies' file names, one a line, oldest first.
// The date in a copy's name comes from the computer's clock, which may have
// been wrong (a dead CMOS battery) and so cannot tell which copy is newer;
// and a copy's file time comes from the same clock. This list can.
#include "system/FileOps.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace krevol {

inline const QString kBackupOrderFileName = QStringLiteral("kolejnosc.txt");
// About twenty lines per data file; lines beyond these bounds are no list of ours.
inline constexpr int kMostBackupOrderLines = 10000;
inline constexpr qint64 kMostBackupOrderBytes = 1024 * 1024;

// The names in the list's bytes, oldest first; a line that cannot be the
// name of a file in the folder (empty, a path, too long) is skipped.
QStringList parseBackupOrder(const QByteArray &bytes);
// The list's bytes (Windows-1250, CR LF); names the code page cannot hold are left out.
QByteArray backupOrderBytes(const QStringList &names);

// The list of `folder` (empty when it has none or cannot be read).
QStringList readBackupOrder(const QString &folder);
// Writes the list whole, replacing the old one.
FileResult writeBackupOrder(const QString &folder, const QStringList &names);

} // namespace krevol
