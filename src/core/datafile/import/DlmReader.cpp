#include "DlmReader.h"

#include "BoundedLineReader.h"
#include "datafile/StudentBlock.h"
#include "documents/DocumentDefinition.h"
#include "documents/LineSource.h"
#include "documents/StudentModel.h"

#include <QBuffer>

namespace krevol {
namespace {

// The lines of one block after its header. Stops at the next header (kept
// for the caller, who goes on from there) and at the block's end line.
class DlmBlockSource : public LineSource
{
public:
    explicit DlmBlockSource(BoundedLineReader &reader) : m_reader(reader) {}
    bool nextLine(QString &line) override
    {
        if (m_atEdge || !m_reader.readLine(line))
            return false;
        if (block::isHeader(line)) {
            m_nextHeader = line;
            m_nextHeaderCut = m_reader.lastLineCut();
            m_atEdge = true;
            return false;
        }
        m_cut = m_cut || m_reader.lastLineCut();
        if (block::isEndLine(line)) {
            m_atEdge = true;
            return false;
        }
        return true;
    }
    // The header that ended this block, or an empty string, and whether it was cut.
    const QString &nextHeader() const { return m_nextHeader; }
    bool nextHeaderCut() const { return m_nextHeaderCut; }
    bool cut() const { return m_cut; } // a line of the block was over the limit

private:
    BoundedLineReader &m_reader;
    QString m_nextHeader;
    bool m_nextHeaderCut = false;
    bool m_cut = false;
    bool m_atEdge = false;
};

} // namespace

QStringList dlmStudentKeys(QIODevice &in)
{
    BoundedLineReader reader(in);
    QStringList keys;
    QString line;
    while (reader.readLine(line))
        if (block::isHeader(line))
            keys << block::keyOfHeader(line);
    return keys;
}

QStringList dlmStudentKeys(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return dlmStudentKeys(buffer);
}

bool dlmImportStudent(QIODevice &in, const QString &key, StudentModel &student)
{
    // Compared by the key the list shows, so every listed key is found, a
    // header cut short before its ">" included.
    const QString wanted = asciiUpper(key);
    BoundedLineReader reader(in);
    QString line;
    while (reader.readLine(line)) {
        if (block::isHeader(line) && asciiUpper(block::keyOfHeader(line)) == wanted) {
            DlmBlockSource block(reader);
            student.vFunImportujDaneUcznia(block);
            return true;
        }
    }
    return false;
}

void forEachDlmStudent(QIODevice &in, StudentModel &student,
                       const std::function<bool(const QString &key, int line, bool whole)> &each)
{
    BoundedLineReader reader(in);
    QString line;
    bool haveHeader = false;
    bool headerCut = false;
    while (haveHeader || reader.readLine(line)) {
        if (!haveHeader)
            headerCut = reader.lastLineCut();
        haveHeader = false;
        if (!block::isHeader(line))
            continue;
        const int headerLine = reader.lineNumber();
        DlmBlockSource block(reader);
        student.vFunImportujDaneUcznia(block);
        if (!each(block::keyOfHeader(line), headerLine, !headerCut && !block.cut()))
            return;
        if (!block.nextHeader().isEmpty()) {
            line = block.nextHeader();
            headerCut = block.nextHeaderCut();
            haveHeader = true;
        }
    }
}

} // namespace krevol
