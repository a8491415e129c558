#pragma once

#include <QFont>
#include <QStringList>

namespace krevol {

// The forms and calibration files name Windows fonts; map them to the
// metric-compatible free fonts so text keeps its width.
void installFontSubstitutions();

// The Windows family names the program maps, in the order of the table:
// "Times New Roman", "Arial", "MS Sans Serif", "Courier New".
QStringList mappedFontFamilies();

// The font of the document forms: MS Sans Serif, 11 pixels high (mapped to
// its metric twin). The memos wrap their lines in it, so the mapping is made
// sure of before the font is used.
QFont formFont();

} // namespace krevol
