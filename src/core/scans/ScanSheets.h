#pragma once
// The scans one document's preview is shown on: each page's scan as an A4
// sheet image, and the preset and page count that place the pages on them.
#include "render/PageUnits.h"
#include "render/ScanView.h"

#include <QImage>
#include <array>

namespace krevol {

struct ScanSheets
{
    std::array<QImage, kPageCount> sheets; // a null image: that page has no scan
    MarginPreset preset;
    int pageCount = 1;
    int dpi = kScanPreviewDpi;
    bool onScan(int page) const { return !sheets.at(page).isNull(); }
};

// The sheets of document `catalogueIndex` (0 to 9). None when the switch is
// off, when no page of the document has a scan, or when no preset can place
// the pages (`problem` then says why); a scan that cannot be read leaves its
// page without a sheet and says why in `problem`.
ScanSheets scanSheetsFor(const ScanPreviewSettings &settings, int catalogueIndex, QString *problem = nullptr);

} // namespace krevol
