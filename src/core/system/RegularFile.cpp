/*
 * Opens a file for reading only when it is a regular file. On Unix the path is checked with stat
 * or lstat before the open, then opened without blocking (and with O_NOFOLLOW when links are
 * refused) and checked again on the open descriptor with fstat, which catches a swap made between
 * the check and the open; only then is blocking restored and the descriptor handed to QFile.
 * Elsewhere QFileInfo checks come before a plain open. A refusal carries a code and the problem
 * text, while a plain failure carries only the code. readRegularFile adds a size bound on top of
 * the opener.
 */
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace krevol {
namespace {

// The problem text is a fixed sentence, the word naming what was found instead, and the path on
// its own line.
RegularFileResult refused(const QString &path, const QString &what, int code)
{
    RegularFileResult result;
    result.ok = false;
    result.code = code;
    result.problem = QStringLiteral("To nie jest zwykły plik, tylko ") + what + QStringLiteral(":\n") + path;
    return result;
}

// Leaves `problem` empty, which lets callers tell a plain failure from a refusal.
RegularFileResult failed(int code)
{
    RegularFileResult result;
    result.ok = false;
    result.code = code;
    return result;
}

#ifdef Q_OS_UNIX
// A folder gives EISDIR, a link ELOOP, and a FIFO or socket EINVAL; any other kind of entry, such
// as a character or block device, is named a device with EINVAL.
RegularFileResult refusedByMode(const QString &path, mode_t mode)
{
    if (S_ISDIR(mode))
        return refused(path, QStringLiteral("katalog"), EISDIR);
    if (S_ISFIFO(mode))
        return refused(path, QStringLiteral("potok (FIFO)"), EINVAL);
    if (S_ISLNK(mode))
        return refused(path, QStringLiteral("dowiązanie symboliczne"), ELOOP);
    if (S_ISSOCK(mode))
        return refused(path, QStringLiteral("gniazdo"), EINVAL);
    return refused(path, QStringLiteral("urządzenie"), EINVAL);
}
#endif

} // namespace

RegularFileResult openRegularFile(QFile &file, const QString &path, Links links)
{
    file.close();
    file.setFileName(path);
#ifdef Q_OS_UNIX
    const QByteArray encoded = QFile::encodeName(path);
    // Looked at first, so that a device is never opened at all.
    struct stat status {};
    // With Refuse, lstat sees a link itself, so the link is refused here; with Follow, stat judges
    // the file the link points to.
    if ((links == Links::Refuse ? ::lstat(encoded.constData(), &status) : ::stat(encoded.constData(), &status)) != 0)
        return failed(errno);
    if (!S_ISREG(status.st_mode))
        return refusedByMode(path, status.st_mode);
    // Without blocking: what was a file a moment ago may be a FIFO by now.
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(encoded.constData(), flags);
    if (fd < 0) {
        const int code = errno;
        // With O_NOFOLLOW, a link put in place after the lstat makes the open fail with ELOOP,
        // which is turned into the same refusal as a link found by lstat.
        return code == ELOOP && links == Links::Refuse ? refusedByMode(path, S_IFLNK) : failed(code);
    }
    if (::fstat(fd, &status) != 0) {
        const int code = errno;
        ::close(fd);
        return failed(code);
    }
    // The path may have been replaced between the stat and the open, so the descriptor itself is
    // checked again.
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return refusedByMode(path, status.st_mode);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle, QFile owns the descriptor once it opens; if the open fails, the
    // descriptor is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(EIO);
    }
    return {};
#else
    // Here the checks come before the open and are not repeated on the opened file.
    const QFileInfo info(path);
    if (info.isSymLink() && links == Links::Refuse)
        return refused(path, QStringLiteral("dowiązanie symboliczne"), ELOOP);
    if (info.isDir())
        return refused(path, QStringLiteral("katalog"), EISDIR);
    if (info.exists() && !info.isFile())
        return refused(path, QStringLiteral("urządzenie"), EINVAL);
    if (!file.open(QIODevice::ReadOnly))
        return failed(lastSystemErrorCode(path));
    return {};
#endif
}

RegularFileResult readRegularFile(const QString &path, QByteArray &bytes, Links links, qint64 mostBytes)
{
    bytes.clear();
    QFile file;
    RegularFileResult opened = openRegularFile(file, path, links);
    if (!opened)
        return opened;
    // Checked before reading: with the default bound of 256 MiB, a 300 MiB file fails with EFBIG
    // and a message quoting 256 MB.
    if (file.size() > mostBytes) {
        RegularFileResult result = failed(EFBIG);
        result.problem = QStringLiteral("Plik jest za duży (więcej niż %1 MB):\n").arg(mostBytes / (1024 * 1024)) + path;
        return result;
    }
    // errno is cleared so that a stale value is not reported; when the read sets none, EIO is
    // reported instead.
    errno = 0;
    // Reading at most `mostBytes` keeps the bound even when the file grew after the size check.
    bytes = file.read(mostBytes);
    if (file.error() != QFile::NoError) {
        bytes.clear();
        return failed(errno != 0 ? errno : EIO);
    }
    return {};
}

#ifdef Q_OS_UNIX
namespace {

// Gives 0 when lstat fails, which is neither a regular file nor a folder, so a missing path is
// neither.
mode_t modeNoFollow(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

} // namespace

bool isRegularFileNoFollow(const QString &path)
{
    return S_ISREG(modeNoFollow(path));
}

bool isRealFolder(const QString &path)
{
    return S_ISDIR(modeNoFollow(path));
}
#else
bool isRegularFileNoFollow(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

bool isRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}
#endif

} // namespace krevol
