#include "TextFit.h"

#include "CanvasText.h"

#include <QFontMetrics>
#include <QPicture>

namespace krevol {

using namespace canvas_text;

void applyRecordFont(const CalibrationRecord &record, QPainter &canvas)
{
    QFont font = canvas.font();
    font.setFamily(record.fontName);
    font.setBold(record.bold != 0);
    font.setItalic(record.italic != 0);
    font.setUnderline(record.underline != 0);
    font.setStrikeOut(record.strikeout != 0);
    canvas.setFont(font);
    setFontPoints(canvas, record.fontSize);
}

namespace {

// A line up to this long is measured whole; a longer one in pieces of this
// length (a kerning pair across a cut is left out: a fraction of a unit), so
// that no single measurement overflows the font machinery's 32-bit widths.
constexpr qsizetype kMeasuredWhole = 4096;
// A line longer than this is wider than any box on a page, whatever its
// font: it is not measured at all.
constexpr qsizetype kMeasuredAtMost = 64 * 1024;

// A carriage return takes no room.
int advance(const QFontMetrics &metrics, QStringView piece)
{
    QString text = piece.toString();
    text.remove(QLatin1Char('\r'));
    return metrics.horizontalAdvance(text);
}

qint64 lineWidth(const QFontMetrics &metrics, QStringView line)
{
    if (line.size() > kMeasuredAtMost)
        return kWiderThanAnyBox;
    if (line.size() <= kMeasuredWhole)
        return advance(metrics, line);
    qint64 width = 0;
    for (qsizetype from = 0; from < line.size() && width <= kCoordinateLimit; from += kMeasuredWhole)
        width += advance(metrics, line.mid(from, kMeasuredWhole));
    return width;
}

} // namespace

int textWidth(const QPainter &canvas, const QString &text)
{
    const QFontMetrics metrics = canvas.fontMetrics();
    qint64 widest = 0;
    qsizetype start = 0;
    while (start <= text.size() && widest <= kCoordinateLimit) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        widest = std::max(widest, lineWidth(metrics, QStringView(text).mid(start, end - start)));
        start = end + 1;
    }
    return int(std::min<qint64>(widest, kWiderThanAnyBox));
}

int textWidthInRecordFont(const CalibrationRecord &record, const QString &text)
{
    // Measured on a page picture, whose units are the printed page's.
    QPicture page;
    QPainter canvas(&page);
    applyRecordFont(record, canvas);
    return textWidth(canvas, text);
}

std::optional<TextOverflow> textOverflow(const CalibrationRecord &record, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const int available = int(std::clamp<qint64>(qint64(record.x2) - record.x1, 0, kCoordinateLimit));
    const int needed = textWidthInRecordFont(record, text);
    if (needed <= available)
        return std::nullopt;
    return TextOverflow{record.name, text, needed, available};
}

} // namespace krevol
