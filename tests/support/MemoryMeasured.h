#pragma once
// Whether tests measure a process's memory: not in the sanitized build, where
// the sanitizers' own memory (shadow, freed blocks held back) counts too.

namespace krevol::test {

#ifdef KREVOL_SANITIZED
inline constexpr bool kMemoryMeasured = false;
#else
inline constexpr bool kMemoryMeasured = true;
#endif

} // namespace krevol::test
