/*
 * Draws each requested page of a document as one black rectangle the size of the page, recording
 * the document's key first and adding cutText once for each page drawn.
 */
#include "FilledDocuments.h"

#include "render/PageTarget.h"
#include "render/PageUnits.h"

#include <QPainter>

namespace krevol::test {

bool FilledDocuments::draw(int index, PageChoice pages, PageTarget &target, QStringList &cut)
{
    drawn << m_keys.at(index);
    const QSize size = m_portrait ? kPortraitPageSize : kLandscapePageSize;
    for (int page = 0; page < m_pageCount; ++page) {
        if (!includesPage(pages, page))
            continue;
        QPainter *painter = target.beginPage(page, size);
        // A refused page ends the document and returns false; pages drawn before it stay on the
        // target.
        if (!painter)
            return false;
        painter->fillRect(QRect(QPoint(0, 0), size), Qt::black);
        target.endPage(page);
        if (!cutText.isEmpty())
            cut << cutText;
    }
    return true;
}

} // namespace krevol::test
