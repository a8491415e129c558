/*
 * Indexes the working copy once and then loads students by seeking. open() scans every line and
 * records, for each header's upper-cased key, the reader position just after that header. load()
 * seeks there and hands the reader to StudentStore::readBlock. The reader stays open between
 * loads, and nothing is found until open() has succeeded.
 */
#include "StudentBatch.h"

#include "Session.h"
#include "StudentBlock.h"
#include "documents/DocumentDefinition.h"
#include "system/ErrorReport.h"

namespace krevol {

StudentBatch::StudentBatch(Session &session)
    : m_session(session), m_reader(session.workingCopyPath(), block::kMaxLineBytes)
{
}

bool StudentBatch::open()
{
    if (!m_reader.open()) {
        reportError(QStringLiteral("Błąd otwarcia pliku do odczytu:\n") + m_reader.path()
                    + QStringLiteral("\nKod błędu: ") + QString::number(m_reader.errorCode()));
        return false;
    }
    QString line;
    while (m_reader.readLine(line))
        if (line.startsWith(block::kHeaderTag)) {
            const QString key = asciiUpper(block::keyOfHeader(line));
            // insert would overwrite the entry, so this check keeps the earliest position of a
            // repeated key.
            if (!m_blockStarts.contains(key))
                m_blockStarts.insert(key, m_reader.pos());
        }
    if (m_reader.lineTooLong()) {
        reportError(lineTooLongText(m_reader));
        return false;
    }
    return true;
}

bool StudentBatch::contains(const QString &key) const
{
    return m_blockStarts.contains(asciiUpper(key));
}

bool StudentBatch::load(const QString &key)
{
    const auto start = m_blockStarts.constFind(asciiUpper(key));
    if (start == m_blockStarts.cend() || !m_reader.seek(*start))
        return false;
    StudentStore(m_session).readBlock(m_reader);
    return !m_reader.lineTooLong();
}

} // namespace krevol
