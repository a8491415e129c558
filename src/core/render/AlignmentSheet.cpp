/*
 * Draws the printer alignment sheet in page units and predicts, in millimetres, where its marks
 * land on paper. Both jobs read the one table of mark centres from alignmentMarks, so the drawn
 * crosshairs and the predicted places always refer to the same points. drawAlignmentSide paints
 * crosshairs, instructions and title for a side. expectedMarkPlaces maps the same centres through
 * the print geometry of a preset on a fixed reference device.
 */
#include "AlignmentSheet.h"

#include "PageUnits.h"

#include <QFont>
#include <QPen>

namespace krevol {

namespace {
// Half the length of a crosshair's arms and the radius of its ring, page units.
constexpr double kArm = 50.0;
// Radius of the ring round the crosshair's centre, page units.
constexpr double kRing = 14.0;
// About 0.45 mm on the sheet: dark enough to see and to measure to its middle.
constexpr double kLineWidth = 2.0;
// At 1200 dpi one pixel is 25.4 / 1200 ≈ 0.021 mm, so rounding to whole pixels moves a predicted
// place by far less than the 0.5 mm a ruler reads.
constexpr int kReferenceDpi = 1200;

QFont sheetFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void drawCrosshair(QPainter &painter, const AlignmentMark &mark)
{
    const QPointF c = mark.centre;
    QPen pen(Qt::black, kLineWidth);
    // A non-cosmetic pen is scaled by the painter's transform, so the 2-unit width grows and
    // shrinks with the page like the marks themselves.
    pen.setCosmetic(false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(c.x() - kArm, c.y()), QPointF(c.x() + kArm, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - kArm), QPointF(c.x(), c.y() + kArm));
    painter.drawEllipse(c, kRing, kRing);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setFont(sheetFont(22, true));
    painter.drawText(QRectF(c.x() + 8, c.y() + 8, 30, 26), Qt::AlignLeft | Qt::AlignTop, QString(mark.label));
}

// What to measure, set towards the middle of the sheet and away from the
// arms so that it never touches them.
void drawInstruction(QPainter &painter, const AlignmentMark &mark, int side)
{
    // The mark's half of the page picks the box. Left marks start 20 units left of the centre and
    // align left; right marks start 300 left and align right, so the 320-wide box ends 20 past the
    // centre. Top marks sit 80 below the centre, past the 50-unit arm; bottom marks end 80 above
    // it. For A at (90, 90) the box is (70, 170, 320, 60).
    const bool left = mark.centre.x() < kPortraitPageSize.width() / 2;
    const bool top = mark.centre.y() < kPortraitPageSize.height() / 2;
    const QRectF box(left ? mark.centre.x() - 20 : mark.centre.x() - 300, top ? mark.centre.y() + 80 : mark.centre.y() - 140,
                     320, 60);
    painter.setFont(sheetFont(13));
    painter.drawText(box, (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::TextWordWrap,
                     QStringLiteral("%1%2: zmierz odległość środka krzyżyka od lewej krawędzi kartki (x) "
                                    "i od górnej krawędzi kartki (y), w milimetrach.")
                         .arg(side + 1)
                         .arg(mark.label));
}

void drawTitle(QPainter &painter, const QString &presetName, int side)
{
    // The box starts 140 units from the left and is 605 wide. On the 885-wide page that leaves 140
    // units on each side, so the title is centred on the sheet.
    const QRectF box(140, 420, 605, 420);
    painter.setFont(sheetFont(26, true));
    painter.drawText(QRectF(box.left(), box.top(), box.width(), 40), Qt::AlignHCenter,
                     QStringLiteral("Arkusz wyrównania drukarki – strona %1").arg(side + 1));
    painter.setFont(sheetFont(15));
    painter.drawText(QRectF(box.left(), box.top() + 60, box.width(), box.height() - 60), Qt::AlignHCenter | Qt::TextWordWrap,
                     QStringLiteral("Ustawienia marginesów: %1\n\n"
                                    "Mierz zwykłą linijką od krawędzi kartki, z dokładnością do 0,5 mm. "
                                    "Linijka wydrukowana tą samą drukarką przesunęłaby się razem z krzyżykami, "
                                    "dlatego arkusz jej nie zawiera.\n\n"
                                    "Wpisz osiem wartości tej strony w oknie \"Wyrównanie drukarki\".")
                         .arg(presetName));
}

} // namespace

const std::array<AlignmentMark, kAlignmentMarkCount> &alignmentMarks()
{
    // Each centre sits 90 units in from its two nearest edges: 795 = 885 − 90 and 1224 = 1314 −
    // 90. The table is built once and returned by reference.
    static const std::array<AlignmentMark, kAlignmentMarkCount> marks{{
        {QLatin1Char('A'), QPointF(90, 90)},
        {QLatin1Char('B'), QPointF(795, 90)},
        {QLatin1Char('C'), QPointF(90, 1224)},
        {QLatin1Char('D'), QPointF(795, 1224)},
    }};
    return marks;
}

DeviceGeometry alignmentReferenceDevice()
{
    // Zero offsets place the printable area's origin at the sheet corner.
    return {kReferenceDpi, kReferenceDpi, 0, 0};
}

std::array<QPointF, kAlignmentMarkCount> expectedMarkPlaces(const MarginPreset &preset, int side)
{
    const DeviceGeometry device = alignmentReferenceDevice();
    const QRect target = printRectangle(preset, side, device, 2, true);
    // Each centre is scaled linearly from the 885 × 1314 page into the target rectangle in device
    // pixels, then converted to millimetres.
    const double pixelMm = 25.4 / kReferenceDpi;
    std::array<QPointF, kAlignmentMarkCount> places;
    for (int i = 0; i < kAlignmentMarkCount; ++i) {
        const QPointF unit = alignmentMarks()[i].centre;
        const double x = target.left() + unit.x() * target.width() / kPortraitPageSize.width();
        const double y = target.top() + unit.y() * target.height() / kPortraitPageSize.height();
        // Both offsets are zero for the reference device; adding them keeps the result measured
        // from the sheet's edges.
        places[i] = QPointF((x + device.offsetX) * pixelMm, (y + device.offsetY) * pixelMm);
    }
    return places;
}

void drawAlignmentSide(QPainter &painter, int side, const QString &presetName)
{
    // The marks and their instructions come first, then the title.
    for (const AlignmentMark &mark : alignmentMarks()) {
        drawCrosshair(painter, mark);
        drawInstruction(painter, mark, side);
    }
    drawTitle(painter, presetName, side);
}

} // namespace krevol
