#pragma once
// Printing the alignment sheet: its two sides drawn by the sheet's own code
// and printed by the print job like a two-page certificate (one two-sided
// job, or two jobs with the sheet turned over by hand).
#include "PrintJob.h"

namespace krevol {

class PrintTarget;

// Prints the sheet of `request.preset` as the request asks (its title is the
// sheet's own). True only when every job was delivered; failures are
// reported by the job.
bool printAlignmentSheet(PrintTarget &target, PrintRequest request);

} // namespace krevol
