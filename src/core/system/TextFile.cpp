/*
 * Reads and writes Windows-1250 text line by line through a QFile. The reader decodes each line
 * from a buffer it reuses and can refuse lines over a byte limit. The writer encodes each line,
 * adds CR LF and records encoding and write failures, so that close() reports them together.
 */
#include "TextFile.h"

#include "Cp1250.h"
#include "FileOps.h"
#include "RegularFile.h"

#include <cerrno>

namespace krevol {

TextLineReader::TextLineReader(const QString &path, qint64 lineLimit)
    : m_path(path), m_file(path), m_lineLimit(lineLimit)
{
}

bool TextLineReader::open()
{
    // Only a regular file: a FIFO or a device in its place would never end.
    const RegularFileResult opened = openRegularFile(m_file, m_path);
    m_errorCode = opened.code;
    return opened.ok;
}

bool TextLineReader::atEnd() const
{
    return !m_file.isOpen() || m_file.atEnd();
}

QString TextLineReader::readLine()
{
    QString line;
    readLine(line);
    return line;
}

bool TextLineReader::readLine(QString &line)
{
    line.clear();
    // A refused long line stops every later read until rewind() or seek() clears the flag.
    if (m_lineTooLong || atEnd())
        return false;
    // Counted before reading, so a refused line also gets its number.
    ++m_lineNumber;
    // Read into the kept buffer, growing it only for a line longer than any
    // before, and never far beyond the limit: the rest of a line over it is
    // not read.
    if (m_line.size() < 256)
        m_line.resize(256);
    qint64 length = 0;
    for (;;) {
        // QFile::readLine stores at most the given size minus one bytes and adds a terminating
        // zero, so a buffer that fills without a line end is doubled and read on.
        const qint64 read = m_file.readLine(m_line.data() + length, m_line.size() - length);
        if (read <= 0)
            break;
        length += read;
        if (m_line.at(length - 1) == '\n' || m_file.atEnd())
            break;
        // Two bytes over the limit are allowed for CR LF: with a limit of 1000, a 1000-byte line
        // and its CR LF still fit, but 1003 bytes without a line end are refused before more is
        // read.
        if (m_lineLimit > 0 && length > m_lineLimit + 2) {
            m_lineTooLong = true;
            return false;
        }
        m_line.resize(m_line.size() * 2);
    }
    // Only LF or CR LF is removed; a last line with no line end is kept whole.
    if (length > 0 && m_line.at(length - 1) == '\n') {
        --length;
        if (length > 0 && m_line.at(length - 1) == '\r')
            --length;
    }
    if (m_lineLimit > 0 && length > m_lineLimit) {
        m_lineTooLong = true;
        return false;
    }
    // fromRawData makes no copy; decoding builds a new QString from the bytes.
    line = cp1250::decode(QByteArray::fromRawData(m_line.constData(), length));
    return true;
}

bool TextLineReader::rewind()
{
    m_lineNumber = 0;
    m_lineTooLong = false;
    return m_file.isOpen() && m_file.seek(0);
}

bool TextLineReader::seek(qint64 offset)
{
    m_lineTooLong = false;
    return m_file.isOpen() && m_file.seek(offset);
}

void TextLineReader::close()
{
    m_file.close();
}

QByteArray missingLineEnd(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return QByteArray();
    const QByteArray last = file.read(1);
    if (last == "\n")
        return QByteArray();
    // A bare CR at the end needs only LF to become CR LF.
    return last == "\r" ? QByteArray("\n") : QByteArray("\r\n");
}

TextLineWriter::TextLineWriter(const QString &path) : m_path(path), m_file(path) {}

TextLineWriter::~TextLineWriter()
{
    close();
}

bool TextLineWriter::open(Mode mode)
{
    errno = 0;
    const QIODevice::OpenMode flags = mode == Mode::Append
        ? QIODevice::WriteOnly | QIODevice::Append
        : QIODevice::WriteOnly | QIODevice::Truncate;
    const QByteArray lineEnd = mode == Mode::Append ? missingLineEnd(m_path) : QByteArray();
    if (!m_file.open(flags)) {
        m_errorCode = lastSystemErrorCode(m_path);
        return false;
    }
    if (!lineEnd.isEmpty() && m_file.write(lineEnd) != lineEnd.size()) {
        m_writeError = true;
        m_errorCode = lastSystemErrorCode(m_path);
    }
    // A failed line-end write still returns true; it shows later in failed() and close().
    return true;
}

bool TextLineWriter::writeLine(const QString &text)
{
    QByteArray bytes;
    if (!cp1250::encode(text, bytes)) {
        m_encodingError = true;
        return false;
    }
    bytes += "\r\n";
    return writeBytes(bytes);
}

bool TextLineWriter::writeBytes(const QByteArray &bytes)
{
    if (m_file.write(bytes) != bytes.size()) {
        m_writeError = true;
        m_errorCode = lastSystemErrorCode(m_path);
        return false;
    }
    return true;
}

bool TextLineWriter::close()
{
    if (m_file.isOpen()) {
        if (!m_file.flush()) {
            m_writeError = true;
            m_errorCode = lastSystemErrorCode(m_path);
        }
        m_file.close();
    }
    return !failed();
}

} // namespace krevol
