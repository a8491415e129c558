#pragma once
// Printing the alignment sheet: its two sides drawn by the sheet's own code
// and printed by the print job like a two-page certificate (one two-sided
// job, or two jobs with the sheet turned over by hand).
#include "render/MarginPresets.h"

namespace krevol {

class PrintTarget;

// True only when every job was delivered; failures are reported by the job.
bool printAlignmentSheet(PrintTarget &target, const MarginPreset &preset, bool duplex, bool interactive);

} // namespace krevol
