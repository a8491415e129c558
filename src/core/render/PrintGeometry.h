#pragma once
// Where a page lands on a device: millimetres of a margin preset turned into
// device pixels, and the painter's transform that stretches a page's units
// onto a rectangle of any device (preview image, PDF, printer).
#include "MarginPresets.h"

#include <QRect>
#include <QSize>

class QPagedPaintDevice;
class QPainter;

namespace krevol {

// The resolution a PDF job is laid out at: fine enough that truncating
// millimetres to pixels loses under 0.03 mm. The scan view places a page
// where such a job puts it.
inline constexpr int kPdfResolution = 1200;

// What the conversion needs of a device: its resolution and the offset of its
// printable area from the sheet's top left corner, in device pixels.
struct DeviceGeometry
{
    int dpiX = 0;
    int dpiY = 0;
    int offsetX = 0;
    int offsetY = 0;
};

// The resolution of a paged device (a printer, a PDF writer) and the top left
// corner of its paint rectangle with the margins it has been given; set zero
// margins first so that the offset is the printable area's own.
DeviceGeometry deviceGeometry(const QPagedPaintDevice &device);

// trunc(mm * 10 / 254 * dpi) - offset.
int mmToDevicePixels(int mm, int dpi, int offset);
// The page's margin rectangle in device pixels.
QRect marginRectangle(const PageMargins &margins, const DeviceGeometry &device);
// The rectangle page `page` (0 or 1) of a document is printed into: its
// margin rectangle, and for a single landscape page one 200 pixels narrower
// and 20 shorter.
QRect printRectangle(const MarginPreset &preset, int page, const DeviceGeometry &device, int pageCount,
                     bool portrait);

// Adds to the painter's transform the stretch that makes a page of
// `pageSize` units fill `target`.
void stretchPage(QPainter &painter, const QRect &target, QSize pageSize);
// Sets the painter to draw page `page` (of `pageSize` units) into its print
// rectangle, the one placement the print job and the scan view share;
// returns the rectangle.
QRect placePrintedPage(QPainter &painter, const MarginPreset &preset, int page, const DeviceGeometry &device,
                       int pageCount, bool portrait, QSize pageSize);

} // namespace krevol
