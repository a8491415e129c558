#pragma once
// Keeps the scan reader within a memory ceiling: an allocation beyond it
// fails, and a failed allocation ends the process with the reader's "out of
// memory" exit code instead of a crash, so the program can say why.

namespace krevol {

// False when the ceiling cannot be set.
bool keepMemoryWithin(long mebibytes);

} // namespace krevol
