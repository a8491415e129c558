/*
 * Counts detached threads under one mutex: startDetachedTask raises the count before the thread
 * exists, and each thread lowers it after its work and wakes waitForDetachedTasks, which waits for
 * zero or the time-out.
 */
#include "DetachedTasks.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace krevol {
namespace {

std::mutex mutex;
std::condition_variable finished;
int running = 0;

} // namespace

void startDetachedTask(std::function<void()> work)
{
    {
        std::lock_guard lock(mutex);
        ++running;
    }
    std::thread([work = std::move(work)] {
        work();
        std::lock_guard lock(mutex);
        --running;
        finished.notify_all();
    }).detach();
}

bool waitForDetachedTasks(int timeoutMs)
{
    std::unique_lock lock(mutex);
    // The predicate form returns the predicate's last value, so a time-out with tasks still
    // running gives false.
    return finished.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return running == 0; });
}

} // namespace krevol
