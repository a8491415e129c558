/*
 * Puts back a drawing's result instead of drawing it again. The pixels under a drawing's bounds
 * are copied first; when an entry with the same key, transform, hints, format and area found
 * identical pixels, its kept result is copied back. Otherwise the drawing runs, its before and
 * after pixels are kept, and a byte count empties the store once it passes 16 MiB.
 */
#include "RasterMemo.h"

#include <QPaintDevice>
#include <QPainter>
#include <cstring>

namespace krevol {
namespace {

// Beyond this the kept pixels start again from nothing.
constexpr qsizetype kMostBytes = 16 * 1024 * 1024;

// The image the canvas draws on, when a drawing there depends only on the
// pixels it covers.
QImage *plainRasterImage(QPainter &canvas)
{
    QPaintDevice *device = canvas.device();
    // Only an image device qualifies; a clip, partial opacity or another composition mode would
    // make the result depend on more than the covered pixels.
    if (!device || device->devType() != QInternal::Image || canvas.hasClipping() || canvas.opacity() != 1.0
        || canvas.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return static_cast<QImage *>(device);
}

void putBack(QImage &image, const QImage &pixels, const QRect &area)
{
    // Offsets come from the pixel depth and whole rows of the area are copied; the area lies
    // inside the image because it was intersected with the image's rectangle.
    const qsizetype rowBytes = qsizetype(area.width()) * image.depth() / 8;
    const qsizetype offset = qsizetype(area.x()) * image.depth() / 8;
    for (int row = 0; row < area.height(); ++row)
        std::memcpy(image.scanLine(area.y() + row) + offset, pixels.constScanLine(row), rowBytes);
}

} // namespace

void RasterMemo::draw(QPainter &canvas, const QByteArray &key, const QRectF &bounds, const std::function<void()> &draw)
{
    QImage *image = plainRasterImage(canvas);
    if (!image) {
        draw();
        return;
    }
    // Antialiased edges reach into the pixels around the shapes.
    const QRect area = canvas.combinedTransform().mapRect(bounds).toAlignedRect().adjusted(-2, -2, 2, 2).intersected(
        image->rect());
    // An area wholly off the image leaves nothing to compare, so the drawing simply runs.
    if (area.isEmpty()) {
        draw();
        return;
    }
    QByteArray fullKey = key;
    const QTransform t = canvas.combinedTransform();
    const qreal transform[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    // The raw bytes of the transform and of the state join the key, so the same drawing under
    // another transform, hint, format or area is a separate entry.
    fullKey.append(reinterpret_cast<const char *>(transform), sizeof transform);
    const int state[] = {int(canvas.renderHints()), int(image->format()), area.x(), area.y(), area.width(),
                         area.height()};
    fullKey.append(reinterpret_cast<const char *>(state), sizeof state);

    const QImage before = image->copy(area);
    const auto known = m_drawn.constFind(fullKey);
    if (known != m_drawn.constEnd() && known->before == before) {
        putBack(*image, known->after, area);
        return;
    }
    draw();
    // The limit is checked before storing, so the store can pass it by one entry.
    if (m_bytes > kMostBytes) {
        m_drawn.clear();
        m_bytes = 0;
    }
    Drawn &kept = m_drawn[fullKey];
    // Replacing an entry takes off the old pair and adds the new one; before and after cover the
    // same area, hence twice before's size.
    m_bytes += 2 * before.sizeInBytes() - kept.before.sizeInBytes() - kept.after.sizeInBytes();
    kept = {before, image->copy(area)};
}

} // namespace krevol
