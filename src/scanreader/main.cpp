// The scan reader: reads one scan file on behalf of the program in a process
// of its own, within a memory ceiling, so that a hostile file ends this
// process and never the program (which also stops it at a deadline). The
// picture goes to the standard output as a PNG; a refusal goes there as its
// reason, with exit code 3.
//     krevol-przys-skan FILE DPI MEMORY_MIB SECONDS
#include "ReaderLimits.h"
#include "scans/ScanDecoding.h"
#include "scans/ScanReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

using namespace krevol;

namespace {

// What the picture decoders may allocate at once, under the ceiling: a
// picture they cannot scale while decoding must fit in it whole.
constexpr long kHeadroomMiB = 128;

} // namespace

int main(int argc, char *argv[])
{
    bool dpiOk = false;
    bool memoryOk = false;
    bool secondsOk = false;
    const int dpi = argc == 5 ? QByteArray(argv[2]).toInt(&dpiOk) : 0;
    const long memoryMiB = argc == 5 ? QByteArray(argv[3]).toLong(&memoryOk) : 0;
    const int seconds = argc == 5 ? QByteArray(argv[4]).toInt(&secondsOk) : 0;
    if (!dpiOk || !memoryOk || !secondsOk || dpi <= 0 || memoryMiB <= kHeadroomMiB || seconds <= 0) {
        std::fputs("użycie: krevol-przys-skan PLIK DPI PAMIĘĆ_MIB SEKUNDY\n", stderr);
        return scan_reader::kUsage;
    }
    if (!keepReaderWithin(memoryMiB, seconds))
        return scan_reader::kCrashed;
    QCoreApplication application(argc, argv);
    QImageReader::setAllocationLimit(int(memoryMiB - kHeadroomMiB));
    const ScanPicture picture = decodeScanHere(QString::fromLocal8Bit(argv[1]), dpi);

    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return scan_reader::kCrashed;
    if (picture.image.isNull()) {
        out.write(picture.problem.toUtf8());
        return scan_reader::kRefused;
    }
    // Fast compression: the program reads it back at once.
    QImageWriter writer(&out, "png");
    writer.setCompression(1);
    return writer.write(picture.image) && out.flush() ? scan_reader::kPicture : scan_reader::kCrashed;
}
