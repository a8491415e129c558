#pragma once
// Opening a file the program reads: only a regular file is opened. A FIFO,
// a device, a folder or a socket put where a file belongs is refused at once
// (the open never waits for a writer or a device), with a sentence that names
// the file and says what it is instead. In the program's own folders, and for
// the lock files it makes, a symbolic link is refused too.
#include "FileOps.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace krevol {

enum class Links {
    Follow, // a file the user chose: a link to a regular file is fine
    Refuse  // a file the program made itself: a link in its place is refused
};

struct RegularFileResult : FileResult
{
    // When the path holds something other than a regular file: the message
    // naming the file ("" for an ordinary failure such as a missing file).
    QString problem;
};

// A class list, a data file or a scan is far below this; the bound keeps a
// file of gigabytes from being read into memory whole.
inline constexpr qint64 kMostBytesReadWhole = qint64(256) * 1024 * 1024;

// Opens `path` for reading into `file` (which keeps its name).
RegularFileResult openRegularFile(QFile &file, const QString &path, Links links = Links::Follow);
// The whole content of a regular file of at most `mostBytes` bytes (EFBIG,
// with a message, beyond).
RegularFileResult readRegularFile(const QString &path, QByteArray &bytes, Links links = Links::Follow,
                                  qint64 mostBytes = kMostBytesReadWhole);
// Whether `path` (not followed) is a regular file; a link is not.
bool isRegularFileNoFollow(const QString &path);
// Whether `path` (not followed) is a folder; a link to one is not.
bool isRealFolder(const QString &path);

} // namespace krevol
