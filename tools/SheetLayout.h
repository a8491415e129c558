#pragma once
// The default layout of the six grade-sheet calibration files: every item of
// each page placed where the page's editor shows it, the tables drawn as
// frames, dotted lines under the first pages' entries, each text line with
// the group marker of its group after its last field.
#include <QStringList>

namespace krevol::tools {

// The default calibration lines of calibration type `typeIndex` (3 to 8), in drawing order.
QStringList sheetCalibrationLines(int typeIndex);

} // namespace krevol::tools
