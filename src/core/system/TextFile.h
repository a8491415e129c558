#pragma once
// Line-oriented access to Windows-1250 text files with CR LF line ends.
// Files are always opened binary: CR LF (or a bare LF) ends a line when
// reading, and every line written ends with CR LF.
#include <QFile>
#include <QString>

namespace krevol {

class TextLineReader
{
public:
    // With a line limit (bytes, without the line end) a longer line is not
    // read at all: reading stops there as at the end of the file and
    // lineTooLong() tells so. The caller reports it; a line is never cut.
    explicit TextLineReader(const QString &path, qint64 lineLimit = 0);
    bool open();            // false when the file cannot be opened; see errorCode()
    bool atEnd() const;
    QString readLine();     // the next line without its line end
    bool readLine(QString &line); // false at the end of the file or at a line over the limit
    bool lineTooLong() const { return m_lineTooLong; }
    int lineNumber() const { return m_lineNumber; } // of the line last read (or refused), from 1
    bool rewind();
    // The byte offset of the next line, and a return to one taken earlier
    // (line numbers then go on from where they were).
    qint64 pos() const { return m_file.pos(); }
    bool seek(qint64 offset);
    void close();
    int errorCode() const { return m_errorCode; }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    QFile m_file;
    int m_errorCode = 0;
    qint64 m_lineLimit = 0;
    bool m_lineTooLong = false;
    int m_lineNumber = 0;
    QByteArray m_line; // reused from line to line: a class file has thousands
};

// The bytes that finish a file's last line when it lacks its CR LF (a hand
// edit in a text editor leaves it so): whatever is appended must start on a
// line of its own. Empty for an empty, missing or properly ended file.
QByteArray missingLineEnd(const QString &path);

class TextLineWriter
{
public:
    enum class Mode { Truncate, Append };
    explicit TextLineWriter(const QString &path);
    ~TextLineWriter();
    // Append first finishes an unterminated last line (missingLineEnd).
    bool open(Mode mode = Mode::Truncate); // false when it cannot be opened; see errorCode()
    // Writes the text and CR LF. Text the code page cannot hold is refused:
    // nothing is written, false is returned and encodingError() is set.
    bool writeLine(const QString &text);
    // Writes bytes already in the file's encoding and line ends.
    bool writeBytes(const QByteArray &bytes);
    bool close();           // flushes; false when a write failed
    bool encodingError() const { return m_encodingError; }
    bool failed() const { return m_encodingError || m_writeError; }
    int errorCode() const { return m_errorCode; }
    const QString &path() const { return m_path; }

private:
    QString m_path;
    QFile m_file;
    int m_errorCode = 0;
    bool m_encodingError = false;
    bool m_writeError = false;
};

} // namespace krevol
