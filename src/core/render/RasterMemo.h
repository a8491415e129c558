#pragma once
// The same drawing onto the same pixels leaves the same pixels. A preview
// is drawn again for every click, and most of a page is the same from one
// student to the next: a drawing kept here is not drawn again when the
// pixels it covers are, to the last bit, those it found the time before;
// the pixels it left then are put back instead. Only for a raster image
// drawn on without a clip, opacity or another composition mode, where the
// result depends on nothing else; the key names everything the drawing does
// (its shapes, pen and the canvas's transform).
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRectF>

#include <functional>

class QPainter;

namespace krevol {

class RasterMemo
{
public:
    // Draws with `draw`, or puts back what the same drawing left on the same
    // pixels. `bounds` holds everything it draws, in the canvas's units.
    void draw(QPainter &canvas, const QByteArray &key, const QRectF &bounds, const std::function<void()> &draw);

private:
    struct Drawn
    {
        QImage before;
        QImage after;
    };
    QHash<QByteArray, Drawn> m_drawn;
    qsizetype m_bytes = 0;
};

} // namespace krevol
