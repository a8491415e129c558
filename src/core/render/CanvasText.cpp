/*
 * Puts text on a page canvas. drawTextInBox splits the text into lines and passes each one to
 * drawLine, which places it by the face's measured advance and draws it at its top plus the face's
 * baseline. Every coordinate goes through clampCoordinate before it reaches the painter. The
 * remaining helpers convert point sizes and hold values within range.
 */
#include "CanvasText.h"

#include "FontFaces.h"

#include <QPen>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace krevol::canvas_text {
namespace {

void drawLine(QPainter &canvas, FontFace &face, qint64 left, qint64 right, qint64 lineTop, HAlign align,
              const QString &line)
{
    qint64 x = left;
    if (align != HAlign::Left) {
        const qint64 width = face.advance(line);
        x = align == HAlign::Right ? right - width : left + (right - left - width) / 2;
    }
    canvas.drawText(QPointF(clampCoordinate(x), clampCoordinate(lineTop) + face.baseline()), line);
}

} // namespace

int clampedPoints(qint64 points)
{
    return int(std::clamp<qint64>(points, kMinFontPoints, kMaxFontPoints));
}

int pointsToPageUnits(int points)
{
    // 12 points give 12 * 96 / 72 = 16 units; 10 points give 13.33, which rounds to 13.
    return qRound(points * 96.0 / 72.0);
}

int clampCoordinate(qint64 value)
{
    return int(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

qint32 saturate32(qint64 value)
{
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                      std::numeric_limits<qint32>::max()));
}

QRect boxRect(qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    const int l = clampCoordinate(left);
    const int t = clampCoordinate(top);
    // Width and height come from the clamped edges, so each stays within two million, and a box
    // with right before left gets a negative width.
    return QRect(l, t, clampCoordinate(right) - l, clampCoordinate(bottom) - t);
}

void drawTextInBox(QPainter &canvas, FontFace &face, qint64 left, qint64 top, qint64 right, qint64 bottom,
                   HAlign align, const QString &text, bool clip)
{
    if (text.isEmpty())
        return;
    const QRect box = boxRect(left, top, right, bottom);
    if (clip) {
        if (box.width() <= 0 || box.height() <= 0)
            return;
        // The clip replaces any clip the canvas had, and setClipping(false) at the end switches
        // clipping off instead of restoring the earlier clip.
        canvas.setClipRect(box);
    }
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        drawLine(canvas, face, left, right, top, align, text);
    } else {
        QString unbroken = text;
        // A "\r\n" break turns into one "\n" and starts no extra line; a lone "\r" simply
        // disappears.
        unbroken.remove(QLatin1Char('\r'));
        qint64 lineTop = top;
        for (const QString &line : unbroken.split(QLatin1Char('\n'))) {
            if (clip && lineTop >= bottom)
                break; // the lines below the box are hidden anyway
            drawLine(canvas, face, left, right, lineTop, align, line);
            lineTop += face.lineHeight();
        }
    }
    if (clip)
        canvas.setClipping(false);
}

void setPenColour(QPainter &canvas, const QColor &colour)
{
    QPen pen = canvas.pen();
    pen.setColor(colour);
    canvas.setPen(pen);
}

} // namespace krevol::canvas_text
