/*
 * Maps the print job's page placement onto an A4 sheet image. A scan is stretched to the sheet's
 * pixel size. Page rectangles and painter transforms are worked out in the PDF job's pixels on a
 * sheet with no offset, then scaled by dpi over kPdfResolution. placeOnSheet and
 * pageRectangleOnSheet use the same sheet and the same scale, so what is drawn lands in the
 * rectangle returned.
 */
#include "ScanView.h"

#include "PrintGeometry.h"

#include <QPainter>
#include <cmath>

namespace krevol {
namespace {

constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;

// The PDF job's sheet: the whole sheet is the page, so there is no offset.
constexpr DeviceGeometry kPdfSheet{kPdfResolution, kPdfResolution, 0, 0};

} // namespace

QSize sheetPixelSize(bool portrait, int dpi)
{
    // Millimetres to inches to pixels, rounded: at 100 dpi, 210/25.4*100 ≈ 826.8 gives 827 wide,
    // and 297/25.4*100 ≈ 1169.3 gives 1169 high.
    const int width = int(std::lround(kA4WidthMm / 25.4 * dpi));
    const int height = int(std::lround(kA4HeightMm / 25.4 * dpi));
    return portrait ? QSize(width, height) : QSize(height, width);
}

QImage sheetFromScan(const QImage &scan, bool portrait, int dpi)
{
    // A null scan gives a null sheet rather than a scaled empty image.
    if (scan.isNull())
        return {};
    // The aspect ratio is ignored because the scan is taken to cover the whole sheet, so any
    // difference in proportions is stretched away.
    return scan.convertToFormat(QImage::Format_RGB32)
        .scaled(sheetPixelSize(portrait, dpi), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRectF pageRectangleOnSheet(const MarginPreset &preset, int page, int pageCount, bool portrait, int dpi)
{
    const QRect job = printRectangle(preset, page, kPdfSheet, pageCount, portrait);
    const double scale = double(dpi) / kPdfResolution;
    return QRectF(job.x() * scale, job.y() * scale, job.width() * scale, job.height() * scale);
}

QRectF placeOnSheet(QPainter &painter, const MarginPreset &preset, int page, int pageCount, bool portrait, int dpi,
                    QSize pageSize)
{
    // Scaling first lets placePrintedPage work in the PDF job's pixels, as it does for the real
    // job, while its marks land on the smaller sheet image.
    painter.scale(double(dpi) / kPdfResolution, double(dpi) / kPdfResolution);
    placePrintedPage(painter, preset, page, kPdfSheet, pageCount, portrait, pageSize);
    return pageRectangleOnSheet(preset, page, pageCount, portrait, dpi);
}

} // namespace krevol
