/*
 * Decodes a scan file into a picture within fixed bounds. decodeScanHere opens the path as a
 * regular file and refuses one over the byte limit. It then hands a .pdf suffix to readPdfPage and
 * any other file to readPicture. Both check the A4 shape cheaply before decoding: the picture from
 * its header, the PDF from its page size. Every refusal goes through refused, which puts the path
 * after a colon and a line break.
 */
#include "ScanDecoding.h"

#include "PngRowReader.h"
#include "render/ScanView.h"
#include "system/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <poppler-qt6.h>

namespace krevol {
namespace {

// An A4 sheet's sides in millimetres; their ratio of about 1.414 is the proportion every picture
// is checked against.
constexpr double kA4ShortMm = 210;
constexpr double kA4LongMm = 297;

bool near(double value, double target)
{
    // A relative tolerance: with kScanSizeTolerance at 0.10, a target of 297 accepts 267.3 to
    // 326.7, and the A4 ratio accepts about 1.273 to 1.556.
    return std::abs(value - target) <= target * kScanSizeTolerance; // false for NaN
}

ScanPicture refused(const QString &reason, const QString &path)
{
    return {QImage(), reason + QStringLiteral(":\n") + path};
}

QString millimetres(double value)
{
    // One decimal with the Polish locale's decimal comma, so 209.94 shows as 209,9.
    return QLocale(QLocale::Polish).toString(value, 'f', 1);
}

ScanPicture readPicture(QFile &file, const QString &path, int dpi)
{
    QImageReader reader(&file); // the kind of picture told by its content

    const QSize size = reader.size(); // from the header alone
    if (!size.isValid())
        return refused(QStringLiteral("Nie można odczytać obrazu skanu"), path);
    const int shorter = std::min(size.width(), size.height());
    const int longer = std::max(size.width(), size.height());
    const QString pixels = QStringLiteral("Obraz skanu ma %1 × %2 pikseli").arg(size.width()).arg(size.height());
    if (shorter < kScanMinShortSide || shorter > kScanMaxShortSide)
        return refused(pixels + QStringLiteral(", a krótszy bok skanu musi mieć od %1 do %2 pikseli")
                                    .arg(kScanMinShortSide)
                                    .arg(kScanMaxShortSide),
                       path);
    // Long side over short side, so orientation does not matter: 2480 × 3508 gives 1.4145 and
    // passes, while 3000 × 3000 gives 1 and is refused.
    if (!near(double(longer) / shorter, kA4LongMm / kA4ShortMm))
        return refused(pixels + QStringLiteral(", a skan musi mieć proporcje arkusza A4 (210 × 297 mm)"), path);
    // A finer picture is scaled down as it is decoded: a PNG row by row by
    // our own reader (the picture library holds some kinds of PNG whole), a
    // JPEG by its decoder. Only an interlaced PNG is held whole, within the
    // reader's allocation limit.
    const QSize bound = scanPictureBound(size.width() <= size.height(), dpi);
    // A picture is scaled only when one of its sides exceeds the bound, and never enlarged;
    // KeepAspectRatio fits both sides inside the bound.
    if (size.width() > bound.width() || size.height() > bound.height()) {
        const QSize scaled = size.scaled(bound, Qt::KeepAspectRatio);
        if (reader.format() == "png") {
            // An empty optional means an interlaced PNG, which falls through to setScaledSize
            // below; a null image inside means the row reader failed, and that is refused at once.
            if (const std::optional<QImage> rows = readPngScaledDown(path, scaled)) {
                if (rows->isNull())
                    return refused(QStringLiteral("Nie można odczytać obrazu skanu"), path);
                return {*rows, QString()};
            }
        }
        reader.setScaledSize(scaled);
    }
    const QImage image = reader.read();
    if (image.isNull())
        return refused(QStringLiteral("Nie można odczytać obrazu skanu"), path);
    return {image, QString()};
}

ScanPicture readPdfPage(QFile &file, const QString &path, int dpi)
{
    const QString unreadable = QStringLiteral("Nie można odczytać pliku PDF ze skanem");
    // A damaged file is told to the user in one sentence; the renderer's own
    // diagnostics would only clutter the console.
    Poppler::setDebugErrorFunction([](const QString &, const QVariant &) {}, QVariant());
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(&file);
    if (!document || document->isLocked())
        return refused(unreadable, path);
    if (document->numPages() != 1)
        return refused(QStringLiteral("Plik PDF ze skanem formularza musi mieć jedną stronę, a ma ich %1")
                           .arg(document->numPages()),
                       path);
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page)
        return refused(unreadable, path);
    // Poppler gives the page size in points, 72 per inch, so 595 × 842 pt becomes about 209.9 ×
    // 297.0 mm and passes as an upright page.
    const QSizeF mm = page->pageSizeF() * (25.4 / 72.0);
    if (!(near(mm.width(), kA4ShortMm) && near(mm.height(), kA4LongMm))
        && !(near(mm.width(), kA4LongMm) && near(mm.height(), kA4ShortMm)))
        return refused(QStringLiteral("Strona pliku PDF ze skanem ma %1 × %2 mm, a musi mieć rozmiar arkusza A4 "
                                      "(210 × 297 mm, pionowo albo poziomo)")
                           .arg(millimetres(mm.width()), millimetres(mm.height())),
                       path);
    // The dpi is kept between 1 and kScanMaxDpi, so a zero or negative dpi still renders.
    const int resolution = std::clamp(dpi, 1, kScanMaxDpi);
    const QImage image = page->renderToImage(resolution, resolution);
    if (image.isNull())
        return refused(unreadable, path);
    return {image, QString()};
}

} // namespace

QString openScanFile(QFile &file, const QString &path)
{
    const RegularFileResult opened = openRegularFile(file, path);
    if (opened)
        return QString();
    // A failure that carries no reason of its own is reported as a missing file.
    return opened.problem.isEmpty() ? QStringLiteral("Nie znaleziono pliku skanu:\n") + path : opened.problem;
}

QSize scanPictureBound(bool portrait, int dpi)
{
    return sheetPixelSize(portrait, std::clamp(dpi, 1, kScanMaxDpi));
}

ScanPicture decodeScanHere(const QString &path, int dpi)
{
    QFile file;
    if (const QString refusal = openScanFile(file, path); !refusal.isEmpty())
        return {QImage(), refusal};
    const qint64 bytes = file.size();
    // The message shows whole MiB rounded down, so a file of 300.7 MiB is reported as 300.
    if (bytes > kScanMaxFileBytes)
        return refused(QStringLiteral("Plik skanu ma %1 MiB, a może mieć najwyżej %2 MiB")
                           .arg(bytes / (1024 * 1024))
                           .arg(kScanMaxFileBytes / (1024 * 1024)),
                       path);
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return readPdfPage(file, path, dpi);
    return readPicture(file, path, dpi);
}

} // namespace krevol
