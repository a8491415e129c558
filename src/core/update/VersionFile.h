#pragma once
// The version file on the update server: three 32-bit signed little-endian
// numbers, major, minor, build. Bytes past the twelfth are ignored; numbers
// the bytes do not reach stay 0.
#include "system/Version.h"

#include <QByteArray>

namespace krevol {

ProgramVersion parseVersionFile(const QByteArray &bytes);
// Newer when major, then minor, then build is greater (signed comparisons).
bool isNewerVersion(const ProgramVersion &server, const ProgramVersion &program);

} // namespace krevol
