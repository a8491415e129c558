/*
 * Splits a device into lines, never reading more than kMaxLineBytes of one line at a time, and
 * decodes each line from Windows-1250.
 */
#include "BoundedLineReader.h"

#include "system/Cp1250.h"

#include <QIODevice>

namespace krevol {

bool BoundedLineReader::readLine(QString &line)
{
    line.clear();
    if (m_device.atEnd())
        return false;
    QByteArray bytes = m_device.readLine(kMaxLineBytes);
    if (bytes.isEmpty() && m_device.atEnd())
        return false;
    m_lastLineCut = false;
    if (bytes.endsWith('\n')) {
        bytes.chop(1);
    } else if (!m_device.atEnd()) {
        m_lastLineCut = true;
        // Cut at the limit: skip the rest of the line in bounded pieces.
        while (!m_device.atEnd()) {
            const QByteArray rest = m_device.readLine(kMaxLineBytes);
            if (rest.isEmpty() || rest.endsWith('\n'))
                break;
        }
    }
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    ++m_lineNumber;
    line = cp1250::decode(bytes);
    return true;
}

} // namespace krevol
