#pragma once
// Stores a preset computed by the program (not typed into the print
// dialog's edits) under a new name.
#include "render/MarginPresets.h"

namespace krevol {

// Appends the preset to the preset file. A name that cannot be read back or
// that the file already holds is refused with a message (an existing preset
// is never replaced unasked); a failed write is reported. True when stored.
bool saveNewMarginPreset(const MarginPreset &preset);

} // namespace krevol
