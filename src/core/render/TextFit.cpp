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

int textWidth(const QPainter &canvas, const QString &text)
{
    const QFontMetrics metrics = canvas.fontMetrics();
    QString unbroken = text;
    unbroken.remove(QLatin1Char('\r'));
    int widest = 0;
    for (const QString &line : unbroken.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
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
