// Failing file operations on purpose. Loaded before the C library (linked
// into a test, or through LD_PRELOAD into a child process), it counts every
// writing call on a path under one folder and makes the Nth of them fail:
// with ENOSPC, as a short write followed by a full disk, or by killing the
// process right before the call, as a power cut would.
//
// Set up from the environment at load time:
//   KREVOL_FAULT_FOLDER  the folder whose files are watched (nothing without it)
//   KREVOL_FAULT_AT      the call to fail, counted from 1; 0 only counts
//   KREVOL_FAULT_KIND    "enospc" (default), "short" or "kill"
//   KREVOL_FAULT_LOG     a file that gets one line per counted call at exit
//   KREVOL_FAULT_JITTER_MS  each counted call first waits a random time up to
//                        this, as on a busy shared drive (races show up)
// or at run time through krevol_faults_configure() (FaultInjection.h).
#include "FaultInjection.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/sendfile.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

// Shared by every thread and guarded by mutex: judge reads and advances the count, log, diskFull
// and random seed, while krevol_faults_configure resets folder, failAt, kind, calls, diskFull and
// log but leaves jitterMs, random and logFile as they are.
struct State
{
    std::mutex mutex;
    std::string folder;
    // The number of the counted call to fail; calls is incremented before the comparison, so the
    // first watched call is number 1, and 0 never matches and only counts.
    int failAt = 0;
    int kind = KREVOL_FAULT_ENOSPC;
    int calls = 0;
    bool diskFull = false; // after a short write every later write finds the disk full
    // One "name path" entry per counted call in count order, so entry i is call i+1;
    // krevol_faults_call hands out pointers into these strings.
    std::vector<std::string> log;
    std::string logFile;
    int jitterMs = 0;
    // Seed of the jitter generator; seeded with the process id, so child processes started
    // together wait different times.
    unsigned random = 0;
};

State &state()
{
    static State *s = new State; // never destroyed: calls may come during exit
    return *s;
}

thread_local bool inside = false; // our own calls are not counted

// Looks up the next definition of name after this library in symbol search order, which is the
// function these wrappers stand in front of.
template <typename F>
F real(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Resolves a descriptor through its /proc/self/fd link; readlink does not terminate the text, so
// the returned length sizes the string, and a failed lookup gives an empty path that watched
// rejects.
std::string pathOfFd(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return {};
    return std::string(target, size_t(n));
}

// Joins without resolving ".", ".." or links; with AT_FDCWD, working folder /tmp/x and "data/a"
// the result is "/tmp/x/data/a", and if getcwd fails the relative path comes back and cannot match
// an absolute folder.
std::string absolute(int dirFd, const char *path)
{
    if (!path)
        return {};
    if (path[0] == '/')
        return path;
    std::string base;
    if (dirFd == AT_FDCWD) {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return path;
        base = cwd;
    } else {
        base = pathOfFd(dirFd);
    }
    return base + "/" + path;
}

// A prefix match on a component boundary: with folder /tmp/run1, both /tmp/run1 and /tmp/run1/a
// match but /tmp/run10/a does not.
bool watched(const std::string &path, const std::string &folder)
{
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0
        && (path.size() == folder.size() || path[folder.size()] == '/');
}

// Pass runs the real call, Fail returns -1 with ENOSPC, Short writes half the bytes.
enum class Verdict { Pass, Fail, Short };

// Counts the call when its path is watched and tells what to do with it.
Verdict judge(const char *call, const std::string &path, bool isWrite)
{
    if (inside)
        return Verdict::Pass;
    State &s = state();
    std::lock_guard lock(s.mutex);
    if (!watched(path, s.folder))
        return Verdict::Pass;
    if (isWrite && s.diskFull)
        return Verdict::Fail; // not counted: the disk stays full
    // The failing call is itself counted and logged, so the last log entry of a failed run names
    // the call that failed.
    ++s.calls;
    s.log.push_back(std::string(call) + " " + path);
    if (s.jitterMs > 0) {
        // Advances the seed, drops its low 8 bits and reduces to microseconds: with jitterMs 5 the
        // wait is 0 to 4999 µs, spent while holding the mutex, so other threads' watched calls
        // wait behind it.
        s.random = s.random * 1103515245u + 12345u;
        ::usleep(useconds_t((s.random >> 8) % unsigned(s.jitterMs * 1000)));
    }
    if (s.calls != s.failAt)
        return Verdict::Pass;
    // SIGKILL cannot be caught, so the real call never runs and no atexit handler writes the log;
    // this applies to any call kind.
    if (s.kind == KREVOL_FAULT_KILL)
        ::raise(SIGKILL);
    // Only writes can be shortened; a "short" fault landing on fsync, close, rename or the like
    // fails like ENOSPC.
    if (s.kind == KREVOL_FAULT_SHORT && isWrite) {
        s.diskFull = true;
        return Verdict::Short;
    }
    return Verdict::Fail;
}

// isWrite is passed through so that after a short write later writes fail at once while syncs and
// closes are still counted.
Verdict judgeFd(const char *call, int fd, bool isWrite)
{
    if (inside || state().folder.empty())
        return Verdict::Pass;
    inside = true;
    const std::string path = pathOfFd(fd);
    inside = false;
    return judge(call, path, isWrite);
}

// Path calls always count as non-writes, so a full disk does not fail renames, unlinks or links by
// itself.
Verdict judgePath(const char *call, int dirFd, const char *path)
{
    if (inside || state().folder.empty())
        return Verdict::Pass;
    inside = true;
    const std::string full = absolute(dirFd, path);
    inside = false;
    return judge(call, full, false);
}

// Every injected failure, whatever the kind, reports a full disk.
int fail()
{
    errno = ENOSPC;
    return -1;
}

// Registered with atexit, so it runs on normal exit but not after a kill fault; it writes the log
// as it stands since the last configure.
void writeLog()
{
    State &s = state();
    if (s.logFile.empty())
        return;
    // Keeps the log file's own writes and close from being counted if it lies in the watched
    // folder.
    inside = true;
    if (FILE *out = std::fopen(s.logFile.c_str(), "w")) {
        for (const std::string &line : s.log)
            std::fprintf(out, "%s\n", line.c_str());
        std::fclose(out);
    }
    inside = false;
}

// Runs when the library is loaded, before main; without KREVOL_FAULT_FOLDER the folder stays empty
// and every call passes.
__attribute__((constructor)) void configureFromEnvironment()
{
    const char *folder = std::getenv("KREVOL_FAULT_FOLDER");
    if (!folder)
        return;
    const char *at = std::getenv("KREVOL_FAULT_AT");
    const char *kind = std::getenv("KREVOL_FAULT_KIND");
    int kindCode = KREVOL_FAULT_ENOSPC;
    // Any other kind text, including a misspelled one, falls back to ENOSPC.
    if (kind && std::strcmp(kind, "short") == 0)
        kindCode = KREVOL_FAULT_SHORT;
    else if (kind && std::strcmp(kind, "kill") == 0)
        kindCode = KREVOL_FAULT_KILL;
    // atoi gives 0 for a missing or non-numeric value, which only counts.
    krevol_faults_configure(folder, at ? std::atoi(at) : 0, kindCode);
    if (const char *jitter = std::getenv("KREVOL_FAULT_JITTER_MS")) {
        state().jitterMs = std::atoi(jitter);
        state().random = unsigned(::getpid());
    }
    if (const char *logFile = std::getenv("KREVOL_FAULT_LOG")) {
        state().logFile = logFile;
        std::atexit(writeLog);
    }
}

} // namespace

extern "C" {

// Trailing slashes are trimmed so "/tmp/run1/" watches like "/tmp/run1", while "/" is kept; a null
// or empty folder makes watched reject every path.
void krevol_faults_configure(const char *folder, int failAt, int kind)
{
    State &s = state();
    std::lock_guard lock(s.mutex);
    s.folder = folder ? folder : "";
    while (s.folder.size() > 1 && s.folder.back() == '/')
        s.folder.pop_back();
    s.failAt = failAt;
    s.kind = kind;
    s.calls = 0;
    s.diskFull = false;
    // Clearing the log ends the life of every string krevol_faults_call returned before.
    s.log.clear();
}

int krevol_faults_calls()
{
    std::lock_guard lock(state().mutex);
    return state().calls;
}

const char *krevol_faults_call(int index)
{
    std::lock_guard lock(state().mutex);
    const std::vector<std::string> &log = state().log;
    // A negative or too large index gives null instead of touching the vector.
    return index >= 0 && size_t(index) < log.size() ? log[size_t(index)].c_str() : nullptr;
}

// Because this library is found first, calls to write land here; next is looked up once, on first
// use.
ssize_t write(int fd, const void *buffer, size_t count)
{
    static auto next = real<ssize_t (*)(int, const void *, size_t)>("write");
    switch (judgeFd("write", fd, true)) {
    case Verdict::Fail:
        return fail();
    case Verdict::Short:
        // The real write gets count/2 bytes, e.g. 10 gives 5 and the caller sees 5, and diskFull
        // then fails the next watched write; a write of 0 or 1 byte cannot be halved and fails
        // instead.
        return count > 1 ? next(fd, buffer, count / 2) : fail();
    case Verdict::Pass:
        break;
    }
    return next(fd, buffer, count);
}

ssize_t writev(int fd, const struct iovec *vector, int count)
{
    static auto next = real<ssize_t (*)(int, const struct iovec *, int)>("writev");
    switch (judgeFd("writev", fd, true)) {
    case Verdict::Fail:
        return fail();
    case Verdict::Short:
        // Only the first buffer is half written, e.g. buffers of 8 and 4 bytes give a 4-byte write
        // and the rest is dropped.
        if (count > 0 && vector[0].iov_len > 1) {
            static auto plainWrite = real<ssize_t (*)(int, const void *, size_t)>("write");
            return plainWrite(fd, vector[0].iov_base, vector[0].iov_len / 2);
        }
        return fail();
    case Verdict::Pass:
        break;
    }
    return next(fd, vector, count);
}

ssize_t pwrite64(int fd, const void *buffer, size_t count, off64_t offset)
{
    static auto next = real<ssize_t (*)(int, const void *, size_t, off64_t)>("pwrite64");
    // Logged as "pwrite" whether reached through pwrite or pwrite64, the name FaultSweep matches
    // for short faults.
    switch (judgeFd("pwrite", fd, true)) {
    case Verdict::Fail:
        return fail();
    case Verdict::Short:
        return count > 1 ? next(fd, buffer, count / 2, offset) : fail();
    case Verdict::Pass:
        break;
    }
    return next(fd, buffer, count, offset);
}

// Forwards with the offset widened, so a pwrite is judged and counted once, inside pwrite64.
ssize_t pwrite(int fd, const void *buffer, size_t count, off_t offset)
{
    return pwrite64(fd, buffer, count, offset);
}

ssize_t sendfile64(int out, int in, off64_t *offset, size_t count)
{
    static auto next = real<ssize_t (*)(int, int, off64_t *, size_t)>("sendfile64");
    // Short is treated as Fail here as well: this call has no half-written variant.
    if (judgeFd("sendfile", out, true) != Verdict::Pass)
        return fail();
    return next(out, in, offset, count);
}

ssize_t sendfile(int out, int in, off_t *offset, size_t count)
{
    static auto next = real<ssize_t (*)(int, int, off_t *, size_t)>("sendfile");
    if (judgeFd("sendfile", out, true) != Verdict::Pass)
        return fail();
    return next(out, in, offset, count);
}

ssize_t copy_file_range(int in, off64_t *inOffset, int out, off64_t *outOffset, size_t count, unsigned flags)
{
    static auto next = real<ssize_t (*)(int, off64_t *, int, off64_t *, size_t, unsigned)>("copy_file_range");
    if (judgeFd("copy_file_range", out, true) != Verdict::Pass)
        return fail();
    return next(in, inOffset, out, outOffset, count, flags);
}

int fsync(int fd)
{
    static auto next = real<int (*)(int)>("fsync");
    if (judgeFd("fsync", fd, false) != Verdict::Pass)
        return fail();
    return next(fd);
}

int fdatasync(int fd)
{
    static auto next = real<int (*)(int)>("fdatasync");
    if (judgeFd("fdatasync", fd, false) != Verdict::Pass)
        return fail();
    return next(fd);
}

int close(int fd)
{
    static auto next = real<int (*)(int)>("close");
    // Judged before the real close, since afterwards the descriptor no longer resolves to a path.
    const Verdict verdict = judgeFd("close", fd, false);
    const int result = next(fd); // a failed close still releases the descriptor
    return verdict != Verdict::Pass ? fail() : result;
}

int ftruncate64(int fd, off64_t length)
{
    static auto next = real<int (*)(int, off64_t)>("ftruncate64");
    if (judgeFd("ftruncate", fd, false) != Verdict::Pass)
        return fail();
    return next(fd, length);
}

int ftruncate(int fd, off_t length)
{
    return ftruncate64(fd, length);
}

int rename(const char *from, const char *to)
{
    static auto next = real<int (*)(const char *, const char *)>("rename");
    // Only the destination is judged, so a rename whose target lies outside the folder passes even
    // if its source is watched.
    if (judgePath("rename", AT_FDCWD, to) != Verdict::Pass)
        return fail();
    return next(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    static auto next = real<int (*)(int, const char *, int, const char *)>("renameat");
    if (judgePath("rename", toDir, to) != Verdict::Pass)
        return fail();
    return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags)
{
    static auto next = real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    if (judgePath("rename", toDir, to) != Verdict::Pass)
        return fail();
    return next(fromDir, from, toDir, to, flags);
}

int unlink(const char *path)
{
    static auto next = real<int (*)(const char *)>("unlink");
    if (judgePath("unlink", AT_FDCWD, path) != Verdict::Pass)
        return fail();
    return next(path);
}

int unlinkat(int dir, const char *path, int flags)
{
    static auto next = real<int (*)(int, const char *, int)>("unlinkat");
    if (judgePath("unlink", dir, path) != Verdict::Pass)
        return fail();
    return next(dir, path, flags);
}

int link(const char *from, const char *to)
{
    static auto next = real<int (*)(const char *, const char *)>("link");
    // Judged by the new name, like rename.
    if (judgePath("link", AT_FDCWD, to) != Verdict::Pass)
        return fail();
    return next(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    static auto next = real<int (*)(int, const char *, int, const char *, int)>("linkat");
    if (judgePath("link", toDir, to) != Verdict::Pass)
        return fail();
    return next(fromDir, from, toDir, to, flags);
}

} // extern "C"
