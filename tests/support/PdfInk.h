#pragma once
// Where the ink of a PDF page lies on the sheet: the page rasterised (the
// printing system's PDFs keep no extractable text), then the bounding box
// of its dark pixels in millimetres from the sheet's top left corner.
#include <QRectF>
#include <QString>

namespace krevol::test {

// The ink box of page `page` (1-based); an empty rectangle and the reason
// when the page cannot be rasterised or holds no ink.
QRectF pdfInkBoxMm(const QString &pdfPath, int page, QString &problem, int dpi = 150);
int pdfPageCount(const QString &pdfPath);

} // namespace krevol::test
