/*
 * Runs file operations through std::filesystem and POSIX calls. Each failure becomes a FileResult
 * holding an errno-style code instead of an exception: every call passes an std::error_code, and
 * fromError turns an empty one into success.
 */
#include "FileOps.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace krevol {
namespace {

fs::path toFsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    // Outside Windows the path goes through QFile's local 8-bit encoding, the same bytes the POSIX
    // calls below receive.
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

FileResult fromError(const std::error_code &error)
{
    if (!error)
        return {};
    // A set error whose value is 0 is still a failure and is reported as EIO.
    return {false, error.value() != 0 ? error.value() : EIO};
}

} // namespace

int lastSystemErrorCode(const QString &path)
{
    // errno wins when it is set; otherwise a path that does not exist gives ENOENT, and anything
    // else gives EACCES.
    if (errno != 0)
        return errno;
    if (!path.isEmpty() && !QFileInfo::exists(path))
        return ENOENT;
    return EACCES;
}

bool fileExists(const QString &path)
{
    std::error_code error;
    // An error reads as false, and a folder or other non-regular entry also gives false.
    return fs::is_regular_file(toFsPath(path), error);
}

bool directoryExists(const QString &path)
{
    std::error_code error;
    return fs::is_directory(toFsPath(path), error);
}

FileResult copyFile(const QString &source, const QString &target, bool replace)
{
    std::error_code error;
    const fs::path from = toFsPath(source);
    const fs::path to = toFsPath(target);
    if (!fs::is_regular_file(from, error))
        return {false, error ? error.value() : ENOENT};
    // The target is checked here, so the copy below may always overwrite. An error from this check
    // counts as no target.
    if (fs::exists(to, error) && !replace)
        return {false, EEXIST};
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    return fromError(error);
}

FileResult renameFile(const QString &source, const QString &target)
{
    std::error_code error;
    fs::rename(toFsPath(source), toFsPath(target), error);
    return fromError(error);
}

FileResult removeFile(const QString &path)
{
    std::error_code error;
    const bool removed = fs::remove(toFsPath(path), error);
    if (error)
        return fromError(error);
    // fs::remove returns false without an error when nothing is at the path, and that case is
    // reported as ENOENT.
    if (!removed)
        return {false, ENOENT};
    return {};
}

FileResult makeDirectory(const QString &path)
{
    std::error_code error;
    // create_directory raises no error for a directory that already exists, so that case counts as
    // success.
    fs::create_directory(toFsPath(path), error);
    return fromError(error);
}

bool isWritableByUser(const QString &path)
{
#ifdef Q_OS_UNIX
    // The effective ids decide, as they do for the write itself.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
#else
    return QFileInfo(path).isWritable();
#endif
}

FileResult clearReadOnly(const QString &path)
{
    std::error_code error;
    const fs::path file = toFsPath(path);
    if (!fs::exists(file, error))
        return {false, ENOENT};
    if (isWritableByUser(path))
        return {};
#ifdef Q_OS_UNIX
    struct stat status {};
    const QByteArray encoded = QFile::encodeName(path);
    if (::stat(encoded.constData(), &status) != 0)
        return {false, errno};
    // The mode is changed only when the effective user owns the file; anyone else is refused
    // without trying chmod.
    if (status.st_uid != ::geteuid())
        return {false, EACCES}; // only the owner may change the rights
    // Adds the owner's write bit and keeps every other mode bit.
    if (::chmod(encoded.constData(), status.st_mode | S_IWUSR) != 0)
        return {false, errno};
    // errno is cleared so that a failing recheck reports its own cause, not one left by an earlier
    // call.
    errno = 0;
    if (!isWritableByUser(path))
        return {false, errno != 0 ? errno : EACCES}; // a read-only file system, for one
    return {};
#else
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    return fromError(error);
#endif
}

} // namespace krevol
