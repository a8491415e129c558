/*
 * Names side files "<target>.~zapis.XXXXXX", recognises such names, and clears side files left
 * behind. removeStaleSideFiles lists the matching names in a folder, keeps those whose target the
 * caller's `belongs` accepts, and removes one only when it is a regular file more than a minute
 * older than the reference descriptor's file, no other descriptor holds the flock that
 * holdSideFile takes, and the name still points to the file it examined. removeRegularFileIn
 * deletes one regular file by name relative to its folder and refuses links. Off Unix, holding and
 * cleanup do nothing and removal checks with QFileInfo.
 */
#include "SideFiles.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace krevol {
namespace {

const QString kSideMark = QStringLiteral(".~zapis.");
constexpr qsizetype kRandomPartLength = 6; // mkstemp()'s six letters and digits
// A save writes its side file in well under a second; one untouched for a
// minute is not being written.
constexpr qint64 kStaleAfterSeconds = 60;

bool isRandomPart(QStringView text)
{
    // For example "a.dat.~zapis.Ab3x9Q" has the part "Ab3x9Q": six letters and digits, so it is
    // accepted.
    if (text.size() != kRandomPartLength)
        return false;
    for (const QChar c : text)
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    return true;
}

} // namespace

QByteArray sideFileTemplate(const QByteArray &target)
{
    return target + kSideMark.toLatin1() + "XXXXXX";
}

bool isSideFileName(const QString &name, const std::function<bool(const QString &targetName)> &belongs)
{
    const qsizetype mark = name.lastIndexOf(kSideMark);
    // lastIndexOf finds the final mark, so a target name that itself contains the mark still
    // splits correctly; a mark at position 0 would leave an empty target name, so it is rejected.
    if (mark <= 0 || !isRandomPart(QStringView(name).mid(mark + kSideMark.size())))
        return false;
    return belongs(name.left(mark));
}

#ifdef Q_OS_UNIX

void holdSideFile(int fd)
{
    (void)::flock(fd, LOCK_EX | LOCK_NB);
}

void removeStaleSideFiles(const QString &folder, const std::function<bool(const QString &targetName)> &belongs,
                          int referenceFd)
{
    struct stat reference {};
    // Ages are measured against the reference file's modification time, so both times come from
    // the same file system and not from the process's clock.
    if (::fstat(referenceFd, &reference) != 0)
        return;
    const QStringList names = QDir(folder).entryList({QLatin1Char('*') + kSideMark + QLatin1Char('*')},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    if (names.isEmpty())
        return;
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    for (const QString &name : names) {
        if (!isSideFileName(name, belongs))
            continue;
        const QByteArray encoded = QFile::encodeName(name);
        // O_NOFOLLOW makes the open fail on a link with a side file's name, so the link is
        // skipped.
        const int fd = ::openat(dir, encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        bool stale = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
            && reference.st_mtim.tv_sec - status.st_mtim.tv_sec > kStaleAfterSeconds;
        // A writer holds its side file locked; where the file system has no
        // flock() the age alone decides.
        if (stale && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            stale = false;
        struct stat named {};
        // The device and inode must match those of the opened file, so a different file renamed
        // into the name meanwhile is not removed.
        if (stale && ::fstatat(dir, encoded.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && named.st_dev == status.st_dev && named.st_ino == status.st_ino)
            ::unlinkat(dir, encoded.constData(), 0);
        ::close(fd);
    }
    ::close(dir);
}

FileResult removeRegularFileIn(const QString &folder, const QString &name)
{
    // O_NOFOLLOW makes a link given as the folder fail with an error.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return {false, errno};
    const QByteArray encoded = QFile::encodeName(name);
    struct stat status {};
    FileResult result;
    // The result starts as success and is only overwritten by the first failing step; a name that
    // is not a regular file is never unlinked.
    if (::fstatat(dir, encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        result = {false, errno};
    else if (!S_ISREG(status.st_mode))
        result = {false, S_ISLNK(status.st_mode) ? ELOOP : EINVAL};
    else if (::unlinkat(dir, encoded.constData(), 0) != 0)
        result = {false, errno};
    ::close(dir);
    return result;
}

#else

void holdSideFile(int) {}

void removeStaleSideFiles(const QString &, const std::function<bool(const QString &)> &, int) {}

FileResult removeRegularFileIn(const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    if (!isRealFolder(folder) || !isRegularFileNoFollow(path))
        return {false, EINVAL};
    return removeFile(path);
}

#endif

} // namespace krevol
