/*
 * Draws pages on painters the caller owns: beginPage saves a painter's state and endPage restores
 * it, so the calls must come in pairs for each page.
 */
#include "PageTarget.h"

#include <QPainter>

namespace krevol {

void startPageCanvas(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
}

QPainter *PainterPages::beginPage(int page, QSize pageSize)
{
    QPainter *painter = m_painters[page];
    if (!painter)
        return nullptr;
    m_size = pageSize;
    painter->save();
    startPageCanvas(*painter);
    return painter;
}

QRectF PainterPages::endPage(int page)
{
    m_painters[page]->restore();
    return QRectF(QPointF(0, 0), m_size);
}

} // namespace krevol
