#pragma once
#include <QStringList>

namespace krevol {

// krevol-przys-cli alignment-sheet (--out SHEET.pdf | --printer NAME) [--preset NAME] [--duplex | --side 1|2]
// Prints the sheet and, on stdout, where each mark should land: "SIDE MARK X Y" in mm.
int alignmentSheetCommand(const QStringList &arguments);
// krevol-przys-cli preset-from-marks --preset NAME --name NEWNAME --side1 Ax,Ay,...,Dy [--side2 ...]
// Prints the new preset's eight values and stores it; 1 when refused.
int presetFromMarksCommand(const QStringList &arguments);

} // namespace krevol
