// The drawing helpers for what is not a text item: dotted lines, the seal
// place, the emblem and frames.
#include "CalibrationPass.h"
#include "CanvasText.h"
#include "DrawingHelpers.h"
#include "RenderResources.h"
#include "SelectionHighlight.h"

#include <QSvgRenderer>

namespace krevol {

using namespace canvas_text;

namespace {

constexpr int kDotPoints = 14;
constexpr qint64 kDotStep = 6;
// Dots are drawn within this distance of the page's origin: a dotted line
// reaching further (a record typed wrong) is cut there, not dotted out to
// the ends of the number range.
constexpr qint64 kDotReach = 10000;
constexpr int kSealTextPoints = 12;

// The graphics record framed when selected: on page 1.
void highlightGraphic(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    highlight::frame(pass.canvas(), x1, y1, x2, y2);
    pass.noteSelected(SelectedKind::Graphic, 0);
}

// Whether the emblem or the seal place is drawn by this pass: the selection
// highlighted first (in the preview too), the picture itself only when printing.
bool drawsPicture(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    if (pass.draws(0) && pass.recordIsSelected())
        highlightGraphic(pass, x1, y1, x2, y2);
    return pass.printing() && pass.page() == 0;
}

} // namespace

void vFunRysujLinieZKropek(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2, int page)
{
    Q_UNUSED(y1);
    if (!pass.draws(page))
        return;
    QPainter &canvas = pass.canvas();
    if (pass.recordIsSelected()) {
        highlight::frame(canvas, x1, qint64(y2) - 4, x2, qint64(y2) + 4);
        pass.noteSelected(SelectedKind::DottedLine, page);
    }
    // The canvas keeps its font name; the style is cleared for good and the size only lent.
    FontKey font = pass.canvasFont();
    font.bold = font.italic = font.underline = font.strikeout = false;
    const int rememberedSize = font.pixelSize;
    font.pixelSize = pointsToPageUnits(kDotPoints);
    pass.setCanvasFont(font);

    // Each dot is the ink of the font's full stop, set with its cell's top
    // left corner at (x, Y2 - 14). One dotted line is drawn as one stroke
    // whose dashes are dots: round ends on a dash of almost no length, one
    // every 6 units. It is the same picture as a full stop printed at each
    // place, and a printer or PDF takes it as one line instead of hundreds of
    // separate marks.
    const FontFace::Dot &dot = pass.face(font).dot();
    qint64 x = x1;
    if (x < -kDotReach) // skipped in one step, keeping the dots' places along the line
        x += (-kDotReach - x + kDotStep - 1) / kDotStep * kDotStep;
    const qint64 end = std::min<qint64>(x2, kDotReach);
    const qint64 dots = end > x ? (end - x + kDotStep - 1) / kDotStep : 0;
    if (dots > 0) {
        const QPen pen = canvas.pen();
        constexpr qreal kDotLength = 0.01;
        const QPointF first = QPointF(x, qint64(y2) - kDotPoints) + dot.centre;
        const QLineF line(first, first + QPointF((dots - 1) * kDotStep + kDotLength, 0));
        // The dots of a form are the same on every preview: kept as pixels.
        const QRgb colour = pen.color().rgba();
        const double shape[] = {line.x1(), line.y1(), line.x2(), dot.diameter};
        QByteArray key(reinterpret_cast<const char *>(shape), sizeof shape);
        key.append(reinterpret_cast<const char *>(&colour), sizeof colour);
        const double reach = dot.diameter;
        pass.resources().pixels.draw(canvas, key, QRectF(line.p1(), line.p2()).adjusted(-reach, -reach, reach, reach),
                                     [&] {
                                         QPen dotted(pen.color(), dot.diameter, Qt::CustomDashLine, Qt::RoundCap);
                                         dotted.setDashPattern(
                                             {kDotLength / dot.diameter, (kDotStep - kDotLength) / dot.diameter});
                                         canvas.setPen(dotted);
                                         canvas.drawLine(line);
                                         canvas.setPen(pen);
                                     });
    }

    font.pixelSize = rememberedSize;
    pass.setCanvasFont(font);
}

void vFunRysujPieczatke(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    if (!drawsPicture(pass, x1, y1, x2, y2))
        return;
    const QImage *seal = pass.resources().pictures.seal();
    if (!seal)
        return;
    if (pass.layer() == PassLayer::SealBitmaps) {
        if (pass.hasCanvas())
            pass.canvas().drawImage(boxRect(x1, y1, x2, y2), *seal);
        return;
    }
    if (!pass.draws(0))
        return;
    FontKey font = pass.canvasFont();
    font.pixelSize = pointsToPageUnits(kSealTextPoints);
    pass.setCanvasFont(font);
    FontFace &face = pass.canvasFace();
    // "m.p." on one line, centred both ways in the record's box.
    const CalibrationRecord &r = pass.record();
    const qint64 top = r.y1 + (qint64(r.y2) - r.y1 - face.lineHeight()) / 2;
    drawTextInBox(pass.canvas(), face, r.x1, top, r.x2, r.y2, HAlign::Centre, QStringLiteral("m.p."), true);
}

void vFunRysujOrzelka(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    if (!drawsPicture(pass, x1, y1, x2, y2))
        return;
    // Read in the order of the records, so a missing emblem is reported
    // before a missing seal place that follows it.
    QSvgRenderer *emblem = pass.resources().pictures.emblem();
    if (emblem && pass.draws(0))
        emblem->render(&pass.canvas(), QRectF(boxRect(x1, y1, x2, y2)));
}

void vFunRysujRamke(CalibrationPass &pass, qint32 x1, qint32 y1, qint32 x2, qint32 y2)
{
    if (!pass.draws(0))
        return;
    QPainter &canvas = pass.canvas();
    QPen pen = canvas.pen();
    const qreal rememberedWidth = pen.widthF();
    pen.setWidth(1);
    canvas.setPen(pen);
    if (pass.recordIsSelected()) {
        highlight::frame(canvas, x1, y1, x2, y2);
        pass.noteSelected(SelectedKind::Frame, 0);
    } else {
        canvas.drawRect(boxRect(x1, y1, x2, y2));
    }
    pen = canvas.pen();
    pen.setWidthF(rememberedWidth);
    canvas.setPen(pen);
}

} // namespace krevol
