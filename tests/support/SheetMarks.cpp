/*
 * Measures a crosshair on a greyscale raster and simulates a printer's distortion.
 * crosshairCentreMm() counts dark pixels, those below 128, per row and per column inside a square
 * window around the expected point. strongestLine() turns the best row and the best column into
 * sub-pixel positions, which are then converted back to millimetres. Each pixel is read as one
 * byte, as Format_Grayscale8 stores it. simulatedPrinter() redraws a sheet through a scale and a
 * shift, which tests can then measure back.
 */
#include "SheetMarks.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <vector>

namespace krevol::test {

namespace {

// The centre of the strongest line among the counts: the counts near the
// highest one, weighted, so that a line a few pixels thick gives its middle.
std::optional<double> strongestLine(const std::vector<int> &counts, int first, int minimumLength)
{
    // nullopt when there are no counts or when the peak is shorter than minimumLength.
    const auto highest = std::max_element(counts.begin(), counts.end());
    if (highest == counts.end() || *highest < minimumLength)
        return std::nullopt;
    const int at = int(highest - counts.begin());
    double weight = 0, sum = 0;
    // Only bins within 4 of the peak and at least half its height take part; i + 0.5 is a bin's
    // centre. Counts 10, 20, 10 in bins 3 to 5 give (35 + 90 + 55) / 40 = 4.5.
    for (int i = std::max(0, at - 4); i <= std::min(int(counts.size()) - 1, at + 4); ++i)
        if (counts[i] * 2 >= *highest) {
            weight += counts[i];
            sum += counts[i] * (i + 0.5);
        }
    return first + sum / weight;
}

} // namespace

std::optional<QPointF> crosshairCentreMm(const QImage &gray, int dpi, QPointF nearMm, double windowMm)
{
    // 25.4 mm to the inch: at 300 dpi about 11.81 pixels per millimetre.
    const double pixelsPerMm = dpi / 25.4;
    // A square 2 * windowMm wide centred on the point and clipped to the image; with the default 8
    // mm at 300 dpi, about 188 pixels.
    const QRect window = QRect(int((nearMm.x() - windowMm) * pixelsPerMm), int((nearMm.y() - windowMm) * pixelsPerMm),
                               int(2 * windowMm * pixelsPerMm), int(2 * windowMm * pixelsPerMm))
                             .intersected(gray.rect());
    if (window.isEmpty())
        return std::nullopt;
    std::vector<int> rows(window.height()), columns(window.width());
    for (int y = window.top(); y <= window.bottom(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = window.left(); x <= window.right(); ++x)
            if (line[x] < 128) {
                ++rows[y - window.top()];
                ++columns[x - window.left()];
            }
    }
    // An arm crosses the whole window: far longer than any letter's stroke.
    const int minimumLength = int(window.width() * 0.6);
    // A vertical arm piles its ink into one column, so the columns give x and the rows give y.
    const std::optional<double> x = strongestLine(columns, window.left(), minimumLength);
    const std::optional<double> y = strongestLine(rows, window.top(), minimumLength);
    if (!x || !y)
        return std::nullopt;
    // first plus the weighted offset is an absolute pixel position, so dividing by pixels per
    // millimetre measures from the top left corner.
    return QPointF(*x / pixelsPerMm, *y / pixelsPerMm);
}

QImage simulatedPrinter(const QImage &gray, int dpi, double scale, QPointF shiftMm)
{
    QImage paper(gray.size(), QImage::Format_Grayscale8);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double pixelsPerMm = dpi / 25.4;
    QTransform transform;
    // Translating before scaling maps a point p to scale * p + shift, with the shift converted to
    // pixels.
    transform.translate(shiftMm.x() * pixelsPerMm, shiftMm.y() * pixelsPerMm);
    transform.scale(scale, scale);
    painter.setTransform(transform);
    painter.drawImage(0, 0, gray);
    painter.end();
    return paper;
}

} // namespace krevol::test
