#pragma once
// Telling one running process from another that later got the same number:
// the computer's boot id (new at every start of the system) and the
// process's start time since boot. Where the system does not tell them
// (not Linux), they are empty or 0 and only the process number is known.
#include <QString>

namespace krevol::process {

// The id of this start of the system ("" when unknown).
QString bootId();
// When the process started, in clock ticks since boot (0 when unknown or gone).
qint64 startTicks(qint64 pid);
// The process's short name ("" when unknown or gone).
QString name(qint64 pid);
// Whether a process of that number runs now (of any user).
bool isRunning(qint64 pid);

} // namespace krevol::process
