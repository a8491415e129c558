#pragma once
// Control of the fault injection library (FaultInjection.cpp) from a test
// that links it.
#ifdef __cplusplus
extern "C" {
#endif

enum { KREVOL_FAULT_ENOSPC = 0, KREVOL_FAULT_SHORT = 1, KREVOL_FAULT_KILL = 2 };

// Watches the files under `folder` (an empty one or null stops watching),
// resets the count and fails call number `failAt` (0: none) the given way.
void krevol_faults_configure(const char *folder, int failAt, int kind);
// The watched calls counted since the last configure.
int krevol_faults_calls(void);
// The counted call of that index (from 0) as "name path"; null past the end.
// Valid until the next configure.
const char *krevol_faults_call(int index);

#ifdef __cplusplus
}
#endif
