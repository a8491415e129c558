#include "ScanSheets.h"

#include "FormScans.h"
#include "ScanReader.h"
#include "documents/DocumentDefinition.h"
#include "print/MarginPresetStore.h"

#include <QFileInfo>

namespace krevol {
namespace {

constexpr int kKeptSheets = 4;

ScanSheetReads::Sheet sheetOfPicture(const ScanPicture &picture, bool portrait, int dpi)
{
    return {sheetFromScan(picture.image, portrait, dpi), picture.problem};
}

} // namespace

ScanSheetReads::~ScanSheetReads()
{
    for (const Running &running : std::as_const(m_running))
        running.watcher->future().cancel();
}

ScanSheetReads::Stamp ScanSheetReads::stampOf(const QString &path)
{
    const QFileInfo file(path);
    return {file.size(), file.lastModified()};
}

ScanSheetReads::Sheet ScanSheetReads::sheet(const QString &path, bool portrait, int dpi, bool inBackground)
{
    const QString key = QStringLiteral("%1|%2|%3").arg(path).arg(dpi).arg(portrait);
    const Stamp stamp = stampOf(path);
    for (const Entry &entry : std::as_const(m_entries))
        if (entry.key == key && entry.stamp == stamp)
            return entry.sheet;
    if (!inBackground) {
        const Sheet read = sheetOfPicture(readScanFile(path, dpi), portrait, dpi);
        remember({key, stamp, read});
        return read;
    }
    const auto running = m_running.constFind(key);
    if (running == m_running.cend() || !(running->stamp == stamp))
        startReading(key, stamp, path, portrait, dpi);
    return {};
}

void ScanSheetReads::startReading(const QString &key, const Stamp &stamp, const QString &path, bool portrait,
                                  int dpi)
{
    // A read of the file as it was before is of no use any more.
    if (const Running old = m_running.take(key); old.watcher) {
        old.watcher->future().cancel();
        delete old.watcher;
    }
    auto *watcher = new QFutureWatcher<ScanPicture>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key, stamp, portrait, dpi] {
        m_running.remove(key);
        watcher->deleteLater();
        const QFuture<ScanPicture> future = watcher->future();
        if (future.isCanceled() || future.resultCount() == 0)
            return;
        const Sheet read = sheetOfPicture(future.result(), portrait, dpi);
        remember({key, stamp, read});
        if (read.image.isNull())
            emit sheetRefused(read.problem);
        else
            emit sheetReady();
    });
    m_running.insert(key, {stamp, watcher});
    watcher->setFuture(readScanInBackground(path, dpi));
}

void ScanSheetReads::remember(const Entry &entry)
{
    m_entries.removeIf([&](const Entry &kept) { return kept.key == entry.key; });
    m_entries.append(entry);
    while (m_entries.size() > kKeptSheets)
        m_entries.removeFirst();
}

ScanSheetReads &scanSheetReads()
{
    static ScanSheetReads reads;
    return reads;
}

ScanSheets scanSheetsFor(const ScanPreviewSettings &settings, int catalogueIndex, QString *problem)
{
    ScanSheets result;
    if (!settings.enabled || catalogueIndex < 0 || catalogueIndex >= int(documentCatalogue().size()))
        return result;
    const DocumentDefinition &document = documentDefinition(catalogueIndex);
    QString paths[kPageCount];
    bool any = false;
    for (int page = 0; page < document.pageCount && page < kPageCount; ++page) {
        paths[page] = scanFilePath({catalogueIndex, page});
        any = any || !paths[page].isEmpty();
    }
    if (!any)
        return result;
    QString reason;
    const std::optional<MarginPreset> preset = chosenPreset(settings.presetName, document.pageCount, document.portrait, reason);
    if (!preset) {
        if (problem)
            *problem = reason;
        return result;
    }
    result.preset = *preset;
    result.pageCount = document.pageCount;
    result.dpi = settings.dpi;
    for (int page = 0; page < kPageCount; ++page) {
        if (paths[page].isEmpty())
            continue;
        const ScanSheetReads::Sheet sheet =
            scanSheetReads().sheet(paths[page], document.portrait, settings.dpi, settings.inBackground);
        result.sheets[page] = sheet.image;
        if (!sheet.problem.isEmpty())
            reason = sheet.problem;
    }
    if (problem)
        *problem = reason;
    return result;
}

} // namespace krevol
