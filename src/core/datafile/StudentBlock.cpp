/*
 * Reads a header's key and checks keys before storage. BlockLineSource ends a block at its first
 * header or end line, and m_atEdge keeps it ended for every later reader.
 */
#include "StudentBlock.h"

#include "documents/FieldLine.h"
#include "system/TextFile.h"

namespace krevol {

QString block::keyOfHeader(const QString &line)
{
    QString key = line.mid(21);
    key.chop(1);
    return key;
}

bool block::isStorableKey(const QString &key)
{
    return isOneLine(key) && !key.contains(QLatin1Char('<')) && !key.contains(QLatin1Char('>'));
}

bool BlockLineSource::nextLine(QString &line)
{
    if (m_atEdge || !m_reader.readLine(line))
        return false;
    if (block::isHeader(line) || block::isEndLine(line)) {
        m_atEdge = true;
        return false;
    }
    return true;
}

} // namespace krevol
