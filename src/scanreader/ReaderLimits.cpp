#include "ReaderLimits.h"

#include "scans/ScanReader.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <new>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <chrono>
#include <fcntl.h>
#include <thread>
#endif

namespace krevol {
namespace {

void outOfMemory()
{
    _exit(scan_reader::kOutOfMemory);
}

// The PDF library aborts when its own allocation fails (errno then tells).
void onAbort(int)
{
    _exit(errno == ENOMEM ? scan_reader::kOutOfMemory : scan_reader::kCrashed);
}

void onTerminate()
{
    try {
        if (const std::exception_ptr thrown = std::current_exception())
            std::rethrow_exception(thrown);
    } catch (const std::bad_alloc &) {
        outOfMemory();
    } catch (...) {
    }
    _exit(scan_reader::kCrashed);
}

#if defined(__SANITIZE_ADDRESS__)
// The resident memory in bytes, read with calls a watching thread may make at
// any moment (no allocation).
long residentBytes()
{
    const int file = open("/proc/self/statm", O_RDONLY);
    if (file < 0)
        return 0;
    char text[128];
    const ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    long pages = 0;
    ssize_t i = 0;
    while (i < length && text[i] != ' ')
        ++i; // the size of the address space comes first
    for (++i; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
        pages = pages * 10 + (text[i] - '0');
    return pages * sysconf(_SC_PAGESIZE);
}
#endif

} // namespace

bool keepReaderWithin(long memoryMiB, int seconds)
{
    // Ended with the program that waits for it: a reader left running could
    // render for hours.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() == 1)
        return false;
    const rlim_t cpuSeconds = rlim_t(seconds) + 5;
    const rlimit cpu{cpuSeconds, cpuSeconds + 1};
    if (setrlimit(RLIMIT_CPU, &cpu) != 0)
        return false;
    std::set_new_handler(outOfMemory);
    std::set_terminate(onTerminate);
    std::signal(SIGABRT, onAbort);
    const long bytes = memoryMiB * 1024 * 1024;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves terabytes of address space for itself, so the
    // sanitized reader watches the memory it really uses instead.
    std::thread([bytes] {
        for (;;) {
            if (residentBytes() > bytes)
                outOfMemory();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }).detach();
    return true;
#else
    const rlimit memory{rlim_t(bytes), rlim_t(bytes)};
    return setrlimit(RLIMIT_AS, &memory) == 0;
#endif
}

} // namespace krevol
