#pragma once
// The printer alignment sheet: a page of four crosshairs at known places,
// printed with a margin preset so that measuring where they landed tells how
// the printer shifts and scales the page.
#include "MarginPresets.h"
#include "PrintGeometry.h"

#include <QPointF>
#include <QPainter>
#include <QString>
#include <array>

namespace krevol {

inline constexpr int kAlignmentMarkCount = 4;

// A crosshair of the sheet: its label and its centre in page units of a
// portrait page (885 x 1314).
struct AlignmentMark
{
    QChar label;
    QPointF centre;
};

// A (top left), B (top right), C (bottom left), D (bottom right).
const std::array<AlignmentMark, kAlignmentMarkCount> &alignmentMarks();

// The device the landing places are worked out for: the printing system's
// pixels only change where the truncation to whole pixels falls, so a fine
// resolution with the printable area's offset taken back out stands for all.
DeviceGeometry alignmentReferenceDevice();

// Where each mark of side `side` (0 or 1) lands on the sheet when printed
// with `preset`, millimetres from the sheet's left and top edges: the print
// geometry's own rectangle and stretch.
std::array<QPointF, kAlignmentMarkCount> expectedMarkPlaces(const MarginPreset &preset, int side);

// Draws side `side` (0 or 1) of the sheet onto a portrait page, in page
// units: the crosshairs with their labels and what to measure, and a title
// naming the preset and the side.
void drawAlignmentSide(QPainter &painter, int side, const QString &presetName);

// The turn-over message of a sheet printed on one side at a time.
inline const QString kAlignmentTurnOverMessage =
    QStringLiteral("Gdy zakończy się drukowanie pierwszej strony, proszę odwrócić \n arkusz i nacisnąć OK");

} // namespace krevol
