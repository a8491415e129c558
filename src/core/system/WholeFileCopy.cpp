// Replacing a file whole: the copy that saves the data file, and every
// other writer that puts a whole new content in place.
#include "FileOps.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace krevol {

#ifdef Q_OS_UNIX
namespace {

int writeAllAndSync(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += written;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The last resort where no side file can be made: the target itself is
// rewritten. Its owner and mode stay as they are.
FileResult writeInPlace(const QByteArray &target, const QByteArray &bytes)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return {false, errno};
    const int code = writeAllAndSync(fd, bytes);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (code != 0 || closed != 0)
        return {false, code != 0 ? code : closed};
    return {};
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool cannotCreateHere(int code)
{
    return code == EACCES || code == EPERM;
}

} // namespace

FileResult writeFileAtomically(const QString &target, const QByteArray &bytes, bool *inPlace)
{
    if (inPlace)
        *inPlace = false;
    const QByteArray targetPath = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(targetPath.constData(), &old) == 0;
    if (exists && !isWritableByUser(target))
        return {false, EACCES}; // another owner's protected file is not replaced

    QByteArray side = targetPath + ".XXXXXX";
    const int fd = ::mkstemp(side.data());
    if (fd < 0) {
        const int code = errno;
        if (inPlace && exists && cannotCreateHere(code)) {
            *inPlace = true;
            return writeInPlace(targetPath, bytes);
        }
        return {false, code};
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    if (exists) {
        // The owner and group come back where the user may set them; a
        // group of the user's own is allowed when the owner is not.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), old.st_gid);
    }
    ::fchmod(fd, exists ? (old.st_mode & 07777) : newFileMode());
    const int code = writeAllAndSync(fd, bytes);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (code != 0 || closed != 0) {
        ::unlink(side.constData());
        return {false, code != 0 ? code : closed};
    }
    if (::rename(side.constData(), targetPath.constData()) != 0) {
        const int renameCode = errno;
        ::unlink(side.constData());
        // A folder whose sticky bit guards the other owner's file.
        if (inPlace && exists && cannotCreateHere(renameCode)) {
            *inPlace = true;
            return writeInPlace(targetPath, bytes);
        }
        return {false, renameCode};
    }
    syncFolder(QFile::encodeName(QFileInfo(target).absolutePath()));
    return {};
}

#else

FileResult writeFileAtomically(const QString &target, const QByteArray &bytes, bool *inPlace)
{
    if (inPlace)
        *inPlace = false;
    QSaveFile out(target);
    out.setDirectWriteFallback(inPlace != nullptr); // only a caller that can tell the user
    if (!out.open(QIODevice::WriteOnly))
        return {false, lastSystemErrorCode(target)};
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return {false, lastSystemErrorCode(target)};
    }
    if (!out.commit())
        return {false, lastSystemErrorCode(target)};
    return {};
}

#endif

FileResult copyFileAtomically(const QString &source, const QString &target, bool *inPlace)
{
    if (inPlace)
        *inPlace = false;
    QFile in(source);
    errno = 0;
    if (!in.open(QIODevice::ReadOnly))
        return {false, lastSystemErrorCode(source)};
    const QByteArray bytes = in.readAll();
    if (in.error() != QFile::NoError)
        return {false, lastSystemErrorCode(source)};
    return writeFileAtomically(target, bytes, inPlace);
}

} // namespace krevol
