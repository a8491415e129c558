// Replacing a file whole: the copy that saves the data file, and every
// other writer that puts a whole new content in place.
#include "FileOps.h"
#include "RegularFile.h"
#include "SideFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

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

// Makes a rename in the folder last through a power cut. A folder that
// cannot be opened or synced at all (some file systems refuse) is passed
// over; a sync that fails is a failed write. The closing of the folder after
// its sync says nothing about the data and is not looked at.
FileResult syncFolder(const QString &file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const int code = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (code != 0 && code != EINVAL && code != ENOTSUP && code != EROFS)
        return {false, code};
    return {};
}

FileResult syncFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {false, errno};
    const int code = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (code != 0 || closed != 0)
        return {false, code != 0 ? code : closed};
    return {};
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

// What a killed save of the same target left behind goes when a new one starts.
void removeStaleSideFilesOf(const QString &target, int ownSide)
{
    const QFileInfo info(target);
    const QString name = info.fileName();
    removeStaleSideFiles(info.absolutePath(), [&](const QString &targetName) { return targetName == name; }, ownSide);
}

} // namespace

SideFile createSideFile(const QString &target)
{
    SideFile result;
    const QByteArray targetPath = QFile::encodeName(target);
    struct stat old {};
    result.replaces = ::stat(targetPath.constData(), &old) == 0;
    if (result.replaces && !isWritableByUser(target)) {
        result.code = EACCES; // another owner's protected file is not replaced
        return result;
    }
    QByteArray side = sideFileTemplate(targetPath);
    const int fd = ::mkstemp(side.data());
    if (fd < 0) {
        result.code = errno;
        return result;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    holdSideFile(fd);
    removeStaleSideFilesOf(target, fd);
    if (result.replaces) {
        // The owner and group come back where the user may set them; a
        // group of the user's own is allowed when the owner is not.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), old.st_gid);
    }
    ::fchmod(fd, result.replaces ? (old.st_mode & 07777) : newFileMode());
    result.fd = fd;
    result.path = QFile::decodeName(side);
    return result;
}

FileResult writeFileAtomically(const QString &target, const QByteArray &bytes, bool *inPlace)
{
    if (inPlace)
        *inPlace = false;
    const QByteArray targetPath = QFile::encodeName(target);
    const SideFile sideFile = createSideFile(target);
    if (sideFile.fd < 0) {
        if (inPlace && sideFile.replaces && cannotCreateHere(sideFile.code) && isWritableByUser(target)) {
            *inPlace = true;
            return writeInPlace(targetPath, bytes);
        }
        return {false, sideFile.code};
    }
    const int fd = sideFile.fd;
    const QByteArray side = QFile::encodeName(sideFile.path);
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
        if (inPlace && sideFile.replaces && cannotCreateHere(renameCode)) {
            *inPlace = true;
            return writeInPlace(targetPath, bytes);
        }
        return {false, renameCode};
    }
    return syncFolder(target);
}

// Where a folder takes no hard link: the target is made with the exclusive
// flag and written in one go; it is removed again when that fails.
FileResult createExclusively(const QByteArray &target, const QByteArray &bytes)
{
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return {false, errno};
    const int code = writeAllAndSync(fd, bytes);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (code != 0 || closed != 0) {
        ::unlink(target.constData());
        return {false, code != 0 ? code : closed};
    }
    return syncFolder(QFile::decodeName(target));
}

FileResult writeNewFileAtomically(const QString &target, const QByteArray &bytes)
{
    const QByteArray targetPath = QFile::encodeName(target);
    QByteArray side = sideFileTemplate(targetPath);
    const int fd = ::mkstemp(side.data());
    if (fd < 0)
        return {false, errno};
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    holdSideFile(fd);
    removeStaleSideFilesOf(target, fd);
    ::fchmod(fd, newFileMode());
    const int code = writeAllAndSync(fd, bytes);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (code != 0 || closed != 0) {
        ::unlink(side.constData());
        return {false, code != 0 ? code : closed};
    }
    // A hard link is made only where no file of that name exists.
    const int linked = ::link(side.constData(), targetPath.constData()) == 0 ? 0 : errno;
    ::unlink(side.constData());
    if (linked == EPERM || linked == ENOTSUP || linked == EOPNOTSUPP || linked == ENOSYS)
        return createExclusively(targetPath, bytes); // a file system without hard links
    if (linked != 0)
        return {false, linked};
    const FileResult synced = syncFolder(target);
    if (!synced)
        ::unlink(targetPath.constData());
    return synced;
}

// The file's first `length` bytes written anew through a side file: the
// last way to take back an append that the file would not let be cut.
FileResult rebuildCutTo(const QString &path, qint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, lastSystemErrorCode(path)};
    const QByteArray head = file.read(length);
    if (head.size() != length)
        return {false, EIO};
    file.close();
    return writeFileAtomically(path, head);
}

AppendResult appendFileDurably(const QString &path, const QByteArray &bytes)
{
    AppendResult result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        result.ok = false;
        result.code = errno;
        result.stage = AppendResult::Open;
        return result;
    }
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        result.ok = false;
        result.code = errno;
        ::close(fd);
        return result;
    }
    const int code = writeAllAndSync(fd, bytes);
    if (code == 0) {
        // Synced: an error the closing might tell comes after the data is safe.
        ::close(fd);
        return result;
    }
    result.ok = false;
    result.code = code;
    const bool cut = ::ftruncate(fd, before.st_size) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    if (!cut)
        rebuildCutTo(path, before.st_size);
    return result;
}

FileResult replaceFileDurably(const QString &source, const QString &target)
{
    const QByteArray from = QFile::encodeName(source);
    const FileResult synced = syncFile(from);
    if (!synced)
        return synced;
    if (::rename(from.constData(), QFile::encodeName(target).constData()) != 0)
        return {false, errno};
    return syncFolder(target);
}

#else

AppendResult appendFileDurably(const QString &path, const QByteArray &bytes)
{
    AppendResult result;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        result.ok = false;
        result.code = lastSystemErrorCode(path);
        result.stage = AppendResult::Open;
        return result;
    }
    const qint64 sizeBefore = file.size();
    if (file.write(bytes) != bytes.size()) {
        result.ok = false;
        result.code = lastSystemErrorCode(path);
        file.resize(sizeBefore);
    }
    return result;
}

FileResult replaceFileDurably(const QString &source, const QString &target)
{
    // A rename that replaces the target (MoveFileEx with replace on Windows).
    return renameFile(source, target);
}

SideFile createSideFile(const QString &target)
{
    SideFile result;
    result.replaces = QFileInfo::exists(target);
    QTemporaryFile side(QFile::decodeName(sideFileTemplate(QFile::encodeName(target))));
    side.setAutoRemove(false);
    if (!side.open()) {
        result.code = lastSystemErrorCode(target);
        return result;
    }
    result.path = side.fileName(); // opened again by name
    return result;
}

FileResult writeNewFileAtomically(const QString &target, const QByteArray &bytes)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {false, out.exists() ? EEXIST : lastSystemErrorCode(target)};
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        const int code = lastSystemErrorCode(target);
        out.remove();
        return {false, code};
    }
    return {};
}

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
    // The source is read only when it is a regular file: a FIFO would never end.
    QByteArray bytes;
    const RegularFileResult read = readRegularFile(source, bytes);
    if (!read)
        return read;
    return writeFileAtomically(target, bytes, inPlace);
}

} // namespace krevol
