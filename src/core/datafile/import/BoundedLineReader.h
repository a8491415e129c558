#pragma once
// Lines of an untrusted file, one at a time: CR LF or a bare LF ends a line,
// and a line longer than the limit is cut there (the rest of it is skipped),
// so a file of megabyte lines or binary junk costs no more memory than a
// short line.
#include <QByteArray>
#include <QString>

class QIODevice;

namespace krevol {

class BoundedLineReader
{
public:
    static constexpr qint64 kMaxLineBytes = 64 * 1024;
    explicit BoundedLineReader(QIODevice &device) : m_device(device) {}
    // The next line, decoded from Windows-1250; false at the end of the file.
    bool readLine(QString &line);
    int lineNumber() const { return m_lineNumber; } // of the line last read, from 1
    bool lastLineCut() const { return m_lastLineCut; } // the line last read was over the limit

private:
    QIODevice &m_device;
    int m_lineNumber = 0;
    bool m_lastLineCut = false;
};

} // namespace krevol
