#pragma once
// The fonts the calibration editor offers: those a calibration can use on the
// school's computers, not the families of the machine it runs on.
#include <QStringList>

namespace krevol {

// The Windows families the program maps to their free twins, and any other
// family a calibration file shipped in the program folder names; sorted, each
// once.
QStringList calibrationFontChoices();

} // namespace krevol
