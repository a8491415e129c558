#pragma once
// Where the ink of a PDF page lies on the sheet: the page rasterised (the
// printing system's PDFs keep no extractable text), then the bounding box
// of its dark pixels in millimetres from the sheet's top left corner.
#include <QImage>
#include <QRectF>
#include <QString>

namespace krevol::test {

// The ink box of page `page` (1-based); an empty rectangle and the reason
// when the page cannot be rasterised or holds no ink.
QRectF pdfInkBoxMm(const QString &pdfPath, int page, QString &problem, int dpi = 150);
int pdfPageCount(const QString &pdfPath);
// Page `page` (1-based) rasterised in grey; a null image and the reason on failure.
QImage pdfPageImage(const QString &pdfPath, int page, int dpi, QString &problem);
// The bounding box of the dark pixels in millimetres; empty when there are none.
QRectF inkBoxMm(const QImage &gray, int dpi);

} // namespace krevol::test
