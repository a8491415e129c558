#pragma once
// Scans are read in a process of their own, the scan reader
// ("krevol-przys-skan" beside the program), under a memory ceiling and a
// deadline: a file that would take all the memory, or render for minutes,
// ends that process and the program says why. The picture comes back as a
// PNG on the reader's standard output, at most as large as the bounds of
// ScanDecoding.h allow.
#include "ScanDecoding.h"

#include <QFuture>
#include <functional>

namespace krevol {

inline const QString kScanReaderName = QStringLiteral("krevol-przys-skan");

struct ScanReadLimits
{
    int deadlineMs = 10000;
    int memoryMiB = 512;
};
// The limits of every read (tests shorten the deadline).
ScanReadLimits &scanReadLimits();

// The scan reader: beside the running executable unless overridden (tests).
QString scanReaderProgram();
void setScanReaderProgramOverride(const QString &path);

// Reads `path` at no more than `dpi` in the scan reader and waits for it,
// at most until the deadline. `cancelled` is asked while it waits; when it
// says so the reader is stopped and the result is empty, without a reason.
// Any thread may call it.
ScanPicture readScanFile(const QString &path, int dpi, const std::function<bool()> &cancelled = {});

// readScanFile on a worker thread, so that the window waiting for it stays
// responsive; cancelling the future stops the reader.
QFuture<ScanPicture> readScanInBackground(const QString &path, int dpi);

// How the reader ends: its exit code.
namespace scan_reader {
inline constexpr int kPicture = 0;     // the standard output holds the PNG
inline constexpr int kUsage = 2;
inline constexpr int kRefused = 3;     // the standard output holds the reason (UTF-8)
inline constexpr int kOutOfMemory = 4; // it reached the memory ceiling
inline constexpr int kCrashed = 5;
} // namespace scan_reader

} // namespace krevol
