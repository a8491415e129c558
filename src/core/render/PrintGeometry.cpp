/*
 * Converts a margin preset's millimetres into device pixels from the device's logical resolution
 * and the offset of its printable area. It then sets a painter's transform so that a page's units
 * fill the resulting rectangle. placePrintedPage chains printRectangle and stretchPage, and
 * printRectangle shrinks a landscape page printed alone.
 */
#include "PrintGeometry.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace krevol {

namespace {
// A landscape page printed alone is drawn into a rectangle this much smaller.
constexpr int kLandscapeRightInset = 200;
constexpr int kLandscapeBottomInset = 20;
} // namespace

DeviceGeometry deviceGeometry(const QPagedPaintDevice &device)
{
    // Both offsets are taken at the X resolution, the one paintRectPixels is given.
    const QPoint offset = device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft();
    return {device.logicalDpiX(), device.logicalDpiY(), offset.x(), offset.y()};
}

int mmToDevicePixels(int mm, int dpi, int offset)
{
    // Example: 20 mm at 300 dpi is 200 / 254 * 300 = 236.22, truncated to 236; with an offset of
    // 50 it gives 186.
    const double pixels = std::trunc(mm * 10.0 / 254.0 * dpi) - offset;
    // Millimetres from a hand-edited preset can be anything; the result stays an int.
    return int(std::clamp(pixels, double(std::numeric_limits<int>::min() / 2),
                          double(std::numeric_limits<int>::max() / 2)));
}

QRect marginRectangle(const PageMargins &m, const DeviceGeometry &d)
{
    const int left = mmToDevicePixels(m.left, d.dpiX, d.offsetX);
    const int right = mmToDevicePixels(m.right, d.dpiX, d.offsetX);
    const int top = mmToDevicePixels(m.top, d.dpiY, d.offsetY);
    const int bottom = mmToDevicePixels(m.bottom, d.dpiY, d.offsetY);
    // A preset's right and bottom are edges, not sizes, so width and height are differences; an
    // edge lying before its opposite gives a negative size.
    return QRect(left, top, right - left, bottom - top);
}

QRect printRectangle(const MarginPreset &preset, int page, const DeviceGeometry &device, int pageCount,
                     bool portrait)
{
    QRect rect = marginRectangle(preset.pages.at(page), device);
    if (pageCount == 1 && !portrait)
        rect.adjust(0, 0, -kLandscapeRightInset, -kLandscapeBottomInset);
    return rect;
}

void stretchPage(QPainter &painter, const QRect &target, QSize pageSize)
{
    painter.translate(target.topLeft());
    // Each axis is scaled on its own, so the page fills the target even when their proportions
    // differ; an 885-unit-wide page in 1770 pixels scales by 2.
    painter.scale(target.width() / double(pageSize.width()), target.height() / double(pageSize.height()));
}

QRect placePrintedPage(QPainter &painter, const MarginPreset &preset, int page, const DeviceGeometry &device,
                       int pageCount, bool portrait, QSize pageSize)
{
    const QRect target = printRectangle(preset, page, device, pageCount, portrait);
    stretchPage(painter, target, pageSize);
    return target;
}

} // namespace krevol
