#pragma once
// Background work that nobody joins (the update check, the download). Each
// task is counted while it runs, so that the end of the program can give the
// stragglers a bounded moment before the libraries they use go away.
#include <functional>

namespace krevol {

void startDetachedTask(std::function<void()> work);
// True when no task runs any more; waits at most `timeoutMs`.
bool waitForDetachedTasks(int timeoutMs);

} // namespace krevol
