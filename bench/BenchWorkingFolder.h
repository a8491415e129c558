#pragma once
// The working folder a benchmark runs in: a fresh one in a temporary folder,
// prepared from the program folder the build lays out beside bench/.
class QTemporaryDir;

namespace krevol {

// False, after saying why on stderr, when the working folder cannot be prepared.
bool prepareBenchWorkingFolder(const QTemporaryDir &dir);

} // namespace krevol
