#pragma once
// Reading a scan file into a picture within the bounds a scan of an A4 sheet
// never comes near. Only the scan reader process (ScanReader.h) runs this:
// a hostile file then costs at most that process's memory and time, never
// the program's.
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

namespace krevol {

// A scan file is at most this large.
inline constexpr qint64 kScanMaxFileBytes = 256LL * 1024 * 1024;
// A scan is never read finer than this: a larger picture is scaled down
// while it is decoded, a PDF page rasterised at no more than this.
inline constexpr int kScanMaxDpi = 300;
// A picture's shorter side, in pixels: below the least a scan can show (the
// smallest), and beyond an A4 sheet at about 1200 dpi (the largest).
inline constexpr int kScanMinShortSide = 100;
inline constexpr int kScanMaxShortSide = 10000;
// How far a PDF page's sides, or a picture's proportions, may be from an A4
// sheet's (either orientation).
inline constexpr double kScanSizeTolerance = 0.10;

// A scan read: the picture, or why there is none (in Polish, naming the file).
struct ScanPicture
{
    QImage image;
    QString problem;
};

// Opens the scan file `path` into `file` without waiting on it; "" when it
// is open, otherwise why not: a missing file, or what stands in its place
// when that is not a regular file (a FIFO, a device, a folder), by name.
QString openScanFile(QFile &file, const QString &path);

// The largest picture a scan is read into at `dpi` (capped at kScanMaxDpi):
// an A4 sheet, upright or lying.
QSize scanPictureBound(bool portrait, int dpi);

// The picture of `path` read at no more than `dpi`: a PNG or JPEG picture
// scaled down as it is decoded when it is finer (the whole picture is never
// in memory), a PDF's one page rasterised at `dpi`. A file that is too
// large, a picture not of the proportions of an A4 sheet or beyond the pixel
// bounds, a PDF of more or fewer pages or a page not of the size of an A4
// sheet is refused.
ScanPicture decodeScanHere(const QString &path, int dpi);

} // namespace krevol
