// The text helper: a text item in its box, justified text, the cross-out of
// an empty item, the outline of a text too wide for its box.
#include "CalibrationPass.h"
#include "CanvasText.h"
#include "DrawingHelpers.h"
#include "RenderRequest.h"
#include "SelectionHighlight.h"

namespace krevol {

using namespace canvas_text;

namespace {

// A box taller than this is framed only along its bottom line when selected.
constexpr qint64 kTallBox = 100;
constexpr qint64 kCrossOutHeight = 10;
constexpr int kJustifyFromBlanks = 5;

// Notes a text wider than its box; the preview outlines it in red so that
// it is seen before paper is spent (the printed page shows no outline).
void noteOverflow(CalibrationPass &pass, FontFace &face, const QString &text, int page)
{
    const CalibrationRecord &r = pass.record();
    // Held within the limit, as the text's width is: a text too long to
    // measure never fits.
    const int available = int(std::clamp<qint64>(qint64(r.x2) - r.x1, 0, kCoordinateLimit));
    const int needed = face.textWidth(text);
    if (needed <= available)
        return;
    const QRect box = boxRect(r.x1, r.y1, r.x2, r.y2);
    pass.result().overflows.append({r.name, text, needed, available, page, box});
    if (pass.request().mode != RenderMode::Preview || !pass.draws(page))
        return;
    QPainter &canvas = pass.canvas();
    canvas.save();
    canvas.setPen(QPen(Qt::red, 1));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(box);
    canvas.restore();
}

void highlightText(CalibrationPass &pass, int page)
{
    const CalibrationRecord &r = pass.record();
    if (qint64(r.y2) - r.y1 > kTallBox)
        highlight::frame(pass.canvas(), r.x1, qint64(r.y2) - 20, r.x2, r.y2);
    else
        highlight::frame(pass.canvas(), r.x1, r.y1, r.x2, r.y2);
    pass.noteSelected(SelectedKind::Text, page);
}

// Justified text: with at least five blanks the words are spread from X1 so
// that the last word ends at X2; with fewer the text is drawn left-aligned,
// not cut.
void vFunRysujTekstJustyfikacja(QPainter &canvas, FontFace &face, qint32 x1, qint32 top, qint32 x2, qint32 y2,
                                const QString &text)
{
    const qsizetype blanks = text.count(QLatin1Char(' '));
    if (blanks < kJustifyFromBlanks) {
        drawTextInBox(canvas, face, x1, top, x2, y2, HAlign::Left, text, false);
        return;
    }
    QString words = text;
    words.remove(QLatin1Char(' '));
    // Whole units, as the text widths are: the remainder falls to the last gap.
    const qint64 gap = (qint64(x2) - x1 - face.advance(words)) / blanks;
    qint64 left = x1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < blanks; ++i) {
        const qsizetype blank = text.indexOf(QLatin1Char(' '), start);
        const QString word = text.mid(start, blank - start); // empty between two blanks
        const qint64 right = left + face.advance(word);
        drawTextInBox(canvas, face, left, top, right, y2, HAlign::Left, word, false);
        drawTextInBox(canvas, face, right, top, right + gap, y2, HAlign::Left, QStringLiteral(" "), false);
        left = right + gap;
        start = blank + 1;
    }
    const QString lastWord = text.mid(start);
    drawTextInBox(canvas, face, qint64(x2) - face.advance(lastWord), top, x2, y2, HAlign::Left, lastWord, false);
}

void drawAligned(QPainter &canvas, FontFace &face, const CalibrationRecord &r, const QString &text)
{
    switch (r.alignment) {
    case AlignLeftText: drawTextInBox(canvas, face, r.x1, r.y1, r.x2, r.y2, HAlign::Left, text, true); break;
    case AlignRightText: drawTextInBox(canvas, face, r.x1, r.y1, r.x2, r.y2, HAlign::Right, text, true); break;
    case AlignJustified: vFunRysujTekstJustyfikacja(canvas, face, r.x1, r.y1, r.x2, r.y2, text); break;
    default: drawTextInBox(canvas, face, r.x1, r.y1, r.x2, r.y2, HAlign::Centre, text, true); break;
    }
}

} // namespace

void vFunRysujTekst(CalibrationPass &pass, const QString &text, int page)
{
    CalibrationRecord &r = pass.record();
    const bool draws = pass.draws(page);
    if (!text.isEmpty()) {
        const FontKey font = recordFontKey(r);
        if (draws)
            pass.setCanvasFont(font);
        FontFace &face = draws ? pass.canvasFace() : pass.face(font);
        // The box becomes one line high, its bottom a quarter of the point
        // size above the line the text stands on.
        r.y1 = saturate32(qint64(r.y2) - face.lineHeight() - clampedPoints(r.fontSize) / 4);
        if (draws)
            drawAligned(pass.canvas(), face, r, text);
        if (pass.measures(page))
            noteOverflow(pass, face, text, page);
    } else if (draws && pass.request().crossOutEmpty) {
        QPainter &canvas = pass.canvas();
        QPen pen = canvas.pen();
        pen.setStyle(Qt::SolidLine);
        canvas.setPen(pen);
        const int y = clampCoordinate(qint64(r.y2) - kCrossOutHeight);
        canvas.drawLine(clampCoordinate(r.x1), y, clampCoordinate(r.x2), y);
    }
    if (draws && pass.recordIsSelected())
        highlightText(pass, page);
}

} // namespace krevol
