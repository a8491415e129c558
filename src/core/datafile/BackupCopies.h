#pragma once
// Earlier versions of the data files: every time a data file is replaced,
// the version being replaced is first kept in the working folder's "kopie"
// folder as "<name>_<YYYY-MM-DD_HHMMSS>.kbrp"; the newest copies of each
// data file are kept, older ones deleted. Two copies of one file made in the
// same second are told apart by "-2", "-3"... after the time, so a copy
// never takes the place of another. Which copy is newer is told by the order
// they were made in (BackupOrder.h), not by the date in their names. A
// "kopie" that is a link or a file is never written or deleted through.
#include "system/FileOps.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace krevol {

class Session;

inline const QString kBackupFolderName = QStringLiteral("kopie");
inline constexpr int kBackupCopiesKept = 20;

struct BackupCopy
{
    QString path;
    QString dataFileName; // the data file's name without ".kbrp"
    QDateTime made;       // local time, from the copy's name
    int serial = 1;       // 2, 3... for later copies of the same second
    qint64 size = 0;
    int listPosition = -1; // in the order the copies were made; -1: made before it was kept
};

// Working folder + "/kopie" (made when the first copy is kept).
QString backupFolder();
// The copies of one data file ("" for the copies of every file), newest
// first: those in the order list by it, the rest (older) by their names.
QList<BackupCopy> backupCopiesOf(const QString &dataFile);
// The number of student blocks in a data file or copy (-1 when unreadable).
int studentCountIn(const QString &path);

// Runs `write`, which replaces `dataFile` whole, keeping the version it
// replaces: the copy is made first; a failed write that left the old version
// in place takes it back (nothing new is kept, nothing deleted); otherwise
// the copy is noted as the newest and the copies beyond the newest
// kBackupCopiesKept are deleted (never the one just made). A copy that
// cannot be made is noted in the program log, nothing is deleted, and the
// save goes on: the safety net never stops a save.
FileResult replaceKeepingBackup(const QString &dataFile, const std::function<FileResult()> &write);

// Opens a copy as a new, unnamed file with the changed flag set, so the
// user decides where it is saved; the copy itself is only read.
bool openBackupCopy(Session &session, const QString &copy);

} // namespace krevol
