/*
 * A write-only QIODevice that gathers writes in a buffer, writes them to a side file in pieces of
 * about 64 KiB, and on commit closes the side file and has replaceFileDurably put it in place of
 * the target. The first error is kept in m_error; after that, writes return -1 and commit fails.
 * The open, the destructor and every failed commit call cancel, which closes and removes any side
 * file left behind.
 */
#include "SideFileDevice.h"

#include <cerrno>

namespace krevol {
namespace {

// Large enough that a page of a PDF takes a few system calls.
constexpr qsizetype kPieceSize = 64 * 1024;

} // namespace

SideFileDevice::SideFileDevice(QString target) : m_target(std::move(target))
{
}

SideFileDevice::~SideFileDevice()
{
    cancel();
}

bool SideFileDevice::open(OpenMode mode)
{
    // A reopen drops the previous side file and starts fresh.
    cancel();
    m_error = 0;
    // Only a write-only mode is accepted: ReadOnly or ReadWrite fails with EINVAL.
    if ((mode & ReadOnly) || !(mode & WriteOnly)) {
        m_error = EINVAL;
        return false;
    }
    const SideFile side = createSideFile(m_target);
    if (side.path.isEmpty()) {
        m_error = side.code != 0 ? side.code : EIO;
        return false;
    }
    m_sidePath = side.path;
    m_side.setFileName(side.path);
    // The descriptor made by createSideFile is adopted when there is one; otherwise the side file
    // is opened by name. Unbuffered, because this device does its own buffering.
    const bool opened = side.fd >= 0
        ? m_side.open(side.fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)
        : m_side.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (!opened) {
        fail(lastSystemErrorCode(m_sidePath));
        return false;
    }
    m_buffer.reserve(kPieceSize);
    return QIODevice::open(WriteOnly | Unbuffered);
}

void SideFileDevice::fail(int code)
{
    // Only the first code is kept, and 0 becomes EIO so that an error can never read as none.
    if (m_error == 0)
        m_error = code != 0 ? code : EIO;
}

bool SideFileDevice::writeBuffer()
{
    if (m_buffer.isEmpty())
        return true;
    errno = 0;
    const qint64 written = m_side.write(m_buffer);
    if (written != m_buffer.size()) {
        fail(lastSystemErrorCode(m_sidePath));
        return false;
    }
    m_buffer.clear();
    return true;
}

qint64 SideFileDevice::writeData(const char *data, qint64 length)
{
    if (m_error != 0)
        return -1;
    m_buffer.append(data, length);
    // The buffer is written once it reaches 65536 bytes, e.g. with 100-byte writes, on the 656th
    // write (65600 bytes).
    if (m_buffer.size() >= kPieceSize && !writeBuffer())
        return -1;
    return length;
}

FileResult SideFileDevice::commit()
{
    if (!isOpen())
        return {false, m_error != 0 ? m_error : EBADF};
    // The result is not needed: a failed write has already set m_error, which is checked below.
    writeBuffer();
    if (m_side.isOpen()) {
        errno = 0;
        m_side.close();
        if (m_side.error() != QFileDevice::NoError)
            fail(lastSystemErrorCode(m_sidePath));
    }
    QIODevice::close();
    // After any failure, cancel removes the side file and the target is left untouched.
    if (m_error != 0) {
        cancel();
        return {false, m_error};
    }
    const FileResult replaced = replaceFileDurably(m_sidePath, m_target);
    if (!replaced) {
        m_error = replaced.code;
        cancel(); // gone already when only the folder's sync failed
        return replaced;
    }
    // Clearing the path keeps the later cancel in the destructor from deleting the file now in
    // place.
    m_sidePath.clear();
    return {};
}

void SideFileDevice::cancel()
{
    if (m_side.isOpen())
        m_side.close();
    if (isOpen())
        QIODevice::close();
    m_buffer.clear();
    if (!m_sidePath.isEmpty())
        removeFile(m_sidePath);
    m_sidePath.clear();
}

} // namespace krevol
