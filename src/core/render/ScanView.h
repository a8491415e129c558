#pragma once
// The preview on a scan of the blank form: the scan stands for the A4 sheet
// and each page is drawn on it where the print job puts it on paper, through
// the job's own placement (PrintGeometry's printRectangle) at the PDF job's
// resolution, scaled down to the sheet image's.
#include "MarginPresets.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace krevol {

// The desktop preview's sheet: about the size of the ordinary preview image.
inline constexpr int kScanPreviewDpi = 125;
// The command-line tool's sheet.
inline constexpr int kScanImageDpi = 100;

// Whether and how the preview shows the pages on the scans of the blank
// forms ("Podgląd na skanie").
struct ScanPreviewSettings
{
    bool enabled = false;
    int dpi = kScanPreviewDpi;
    QString presetName; // "" for the preset the print dialog shows
    // The windows read a scan on a worker and show the page on it once it is
    // read; the command-line tool waits for the read.
    bool inBackground = false;
};

// An A4 sheet in pixels at `dpi`, upright or lying.
QSize sheetPixelSize(bool portrait, int dpi);
// The scan stretched to the whole A4 sheet at `dpi`, whatever its own size
// and resolution (a scan is of the whole sheet).
QImage sheetFromScan(const QImage &scan, bool portrait, int dpi);
// Where page `page` (0 or 1) lies on that sheet image: the print job's
// rectangle for the preset, scaled from the PDF job's pixels to the sheet's.
QRectF pageRectangleOnSheet(const MarginPreset &preset, int page, int pageCount, bool portrait, int dpi);
// Sets the painter of a sheet image of `dpi` to draw page `page` (of
// `pageSize` units) where the print job puts it on paper; where the page lies
// on the sheet image.
QRectF placeOnSheet(QPainter &painter, const MarginPreset &preset, int page, int pageCount, bool portrait, int dpi,
                    QSize pageSize);

} // namespace krevol
