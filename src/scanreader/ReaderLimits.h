#pragma once
// Keeps the scan reader within its limits. Memory: an allocation beyond the
// ceiling fails, and a failed allocation ends the process with the reader's
// "out of memory" exit code instead of a crash, so the program can say why.
// Time: the program stops the reader at its deadline; should the program be
// gone, the reader ends with it, and at worst after a little more processor
// time than the deadline.

namespace krevol {

// False when a limit cannot be set.
bool keepReaderWithin(long memoryMiB, int seconds);

} // namespace krevol
