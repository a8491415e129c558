/*
 * Rasterises one PDF page in grey with pdftoppm into a temporary folder, then finds the bounding
 * box of pixels darker than mid-grey and converts it from pixels to millimetres. pdfInkBoxMm
 * chains the two steps and fills `problem` when either yields nothing. pdfPageCount reads the
 * count from pdfinfo's output.
 */
#include "PdfInk.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace krevol::test {

QImage pdfPageImage(const QString &pdfPath, int page, int dpi, QString &problem)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        problem = QStringLiteral("pdftoppm is missing (poppler-utils)");
        return {};
    }
    QTemporaryDir dir;
    QProcess process;
    // With -singlefile, pdftoppm writes "page.png" without a page-number suffix, and that is the
    // name loaded below.
    process.start(pdftoppm, {QStringLiteral("-q"), QStringLiteral("-gray"), QStringLiteral("-png"),
                             QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dpi),
                             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                             pdfPath, dir.path() + QStringLiteral("/page")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        problem = QStringLiteral("pdftoppm failed on ") + pdfPath;
        return {};
    }
    const QImage image(dir.path() + QStringLiteral("/page.png"));
    if (image.isNull()) {
        problem = QStringLiteral("no raster of ") + pdfPath;
        return {};
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QRectF inkBoxMm(const QImage &gray, int dpi)
{
    // The box starts inverted, so a page with no dark pixel leaves right at -1.
    int left = gray.width(), top = gray.height(), right = -1, bottom = -1;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            if (row[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    // The +1 counts the last pixel itself: at 150 dpi, dark columns 0 to 149 span 150 pixels, and
    // 150 × 25.4 / 150 = 25.4 mm.
    const double mm = 25.4 / dpi;
    return QRectF(left * mm, top * mm, (right + 1 - left) * mm, (bottom + 1 - top) * mm);
}

QRectF pdfInkBoxMm(const QString &pdfPath, int page, QString &problem, int dpi)
{
    const QImage gray = pdfPageImage(pdfPath, page, dpi, problem);
    if (gray.isNull())
        return {};
    const QRectF box = inkBoxMm(gray, dpi);
    if (box.isEmpty())
        problem = QStringLiteral("no ink on page %1 of ").arg(page) + pdfPath;
    return box;
}

int pdfPageCount(const QString &pdfPath)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdfPath});
    if (!process.waitForFinished(30000))
        return -1;
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(QString::fromLocal8Bit(process.readAll()));
    // Returns -1 when pdfinfo times out or prints no "Pages:" line.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace krevol::test
