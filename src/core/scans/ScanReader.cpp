#include "ScanReader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QPromise>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace krevol {
namespace {

// How often a waiting read looks at the clock and at a cancellation.
constexpr int kPollMs = 50;

ScanReadLimits limits; // trivially destructible: workers may read it to the very end
QString programOverride;

// The workers of the background reads: they mostly wait for a reader, so a
// few run at once and one slow scan does not hold up the others. At the end
// of the program the reads still running are stopped before the pool waits
// for them.
struct ReaderPool
{
    QThreadPool pool;
    std::atomic_bool closing{false};
    ReaderPool() { pool.setMaxThreadCount(4); }
    ~ReaderPool()
    {
        closing = true;
        pool.waitForDone();
    }
};

ReaderPool &readerPool()
{
    static ReaderPool pool;
    return pool;
}

QString unreadableText(const QString &path)
{
    const bool pdf = QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    return (pdf ? QStringLiteral("Nie można odczytać pliku PDF ze skanem:\n")
                : QStringLiteral("Nie można odczytać obrazu skanu:\n"))
        + path;
}

// The PNG the reader handed back, refused when it is larger than any scan
// read at `dpi` can be (a PDF page may be a little larger than A4).
ScanPicture pictureFromReader(QByteArray &png, int dpi, const QString &path)
{
    QBuffer buffer(&png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    const QSize bound = scanPictureBound(true, dpi) * (1 + kScanSizeTolerance) + QSize(2, 2);
    if (!size.isValid() || std::min(size.width(), size.height()) > bound.width()
        || std::max(size.width(), size.height()) > bound.height())
        return {QImage(), unreadableText(path)};
    QImage image = reader.read();
    if (image.isNull())
        return {QImage(), unreadableText(path)};
    return {image, QString()};
}

} // namespace

ScanReadLimits &scanReadLimits()
{
    return limits;
}

QString scanReaderProgram()
{
    if (!programOverride.isEmpty())
        return programOverride;
    return QDir(QCoreApplication::applicationDirPath()).filePath(kScanReaderName);
}

void setScanReaderProgramOverride(const QString &path)
{
    programOverride = path;
}

ScanPicture readScanFile(const QString &path, int dpi, const std::function<bool()> &cancelled)
{
    {
        // Refused here already when it is missing or not a regular file.
        QFile file;
        if (const QString refusal = openScanFile(file, path); !refusal.isEmpty())
            return {QImage(), refusal};
    }
    const ScanReadLimits bounds = limits;
    const QString program = scanReaderProgram();
    QProcess reader;
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start(program, {path, QString::number(dpi), QString::number(bounds.memoryMiB),
                           QString::number((bounds.deadlineMs + 999) / 1000)});
    if (!reader.waitForStarted(bounds.deadlineMs))
        return {QImage(), QStringLiteral("Nie można uruchomić programu odczytującego skany (%1), by odczytać plik:\n")
                                  .arg(program)
                              + path};
    // The largest answer: an uncompressed PNG of the largest picture.
    const QSize bound = scanPictureBound(true, dpi) * (1 + kScanSizeTolerance);
    const qint64 outputBound = qint64(bound.width()) * bound.height() * 4 + 1024 * 1024;
    QElapsedTimer clock;
    clock.start();
    QByteArray output;
    while (reader.state() != QProcess::NotRunning) {
        reader.waitForFinished(kPollMs);
        output += reader.readAllStandardOutput();
        const bool late = clock.elapsed() > bounds.deadlineMs;
        const bool stopped = cancelled && cancelled();
        if (late || stopped || output.size() > outputBound) {
            reader.kill(); // this one process, by its id
            reader.waitForFinished(-1);
            if (stopped)
                return {};
            if (late)
                return {QImage(), QStringLiteral("Odczyt skanu trwał dłużej niż %1 s i został przerwany:\n")
                                          .arg(bounds.deadlineMs / 1000)
                                      + path};
            return {QImage(), unreadableText(path)};
        }
    }
    output += reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit)
        return {QImage(), unreadableText(path)};
    switch (reader.exitCode()) {
    case scan_reader::kPicture:
        return pictureFromReader(output, dpi, path);
    case scan_reader::kRefused:
        return {QImage(), QString::fromUtf8(output.left(16384))};
    case scan_reader::kOutOfMemory:
        return {QImage(), QStringLiteral("Odczyt skanu potrzebował więcej niż %1 MiB pamięci i został przerwany:\n")
                                  .arg(bounds.memoryMiB)
                              + path};
    default:
        return {QImage(), unreadableText(path)};
    }
}

QFuture<ScanPicture> readScanInBackground(const QString &path, int dpi)
{
    ReaderPool &workers = readerPool();
    auto promise = std::make_shared<QPromise<ScanPicture>>();
    QFuture<ScanPicture> future = promise->future();
    promise->start();
    workers.pool.start([promise, path, dpi, &workers] {
        const ScanPicture picture =
            readScanFile(path, dpi, [&] { return promise->isCanceled() || workers.closing.load(); });
        promise->addResult(picture);
        promise->finish();
    });
    return future;
}

} // namespace krevol
