#pragma once
// From the measured places of an alignment sheet's crosshairs back to a
// margin preset: the printer's shift and scale per axis follow from two
// marks, the other two check them, and the preset's edges are moved so that
// the page picture lands where the measured preset meant it to.
#include "AlignmentSheet.h"

#include <optional>

namespace krevol {

// What was measured on one side: each mark's distance from the sheet's left
// and top edges, millimetres, in the order A, B, C, D.
using MarkMeasurements = std::array<QPointF, kAlignmentMarkCount>;

// How a printer moves one axis of a side: actual = scale * intended + shift (mm).
struct AxisError
{
    double scale = 1.0;
    double shift = 0.0;
};

struct SideError
{
    AxisError x;
    AxisError y;
};

// Two marks that disagree by more than this (mm) are a measuring mistake.
inline constexpr double kAlignmentCheckMm = 1.0;

// Eight numbers "Ax,Ay,Bx,By,Cx,Cy,Dx,Dy" (a decimal point or a decimal comma
// in the separate texts). nullopt and the problem when they are not eight
// numbers.
std::optional<MarkMeasurements> measurementsFromTexts(const QStringList &texts, int side, QString &problem);

// The printer's error on side `side` of a sheet printed with `printed`;
// nullopt and the message when the measurements contradict each other or
// cannot belong to the sheet.
std::optional<SideError> sideErrorFromMarks(const MarginPreset &printed, int side, const MarkMeasurements &measured,
                                            QString &problem);

// The preset `name` that puts the pages where `printed` meant them to be on
// this printer. Page 2 without its own measurements is corrected by side 1's
// error. nullopt and the message when the measurements are refused or the
// result is not a usable preset.
std::optional<MarginPreset> presetFromMarks(const MarginPreset &printed, const QString &name,
                                            const MarkMeasurements &side1,
                                            const std::optional<MarkMeasurements> &side2, QString &problem);

// The preset's eight values as the file and the print dialog's edits hold them.
MarginTexts marginTextsOf(const MarginPreset &preset);

} // namespace krevol
