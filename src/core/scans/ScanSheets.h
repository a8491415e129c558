#pragma once
// The scans one document's preview is shown on: each page's scan as an A4
// sheet image, and the preset and page count that place the pages on them.
#include "ScanDecoding.h"
#include "render/PageUnits.h"
#include "render/ScanView.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <array>

namespace krevol {

struct ScanSheets
{
    std::array<QImage, kPageCount> sheets; // a null image: that page has no scan (yet)
    MarginPreset preset;
    int pageCount = 1;
    int dpi = kScanPreviewDpi;
    bool onScan(int page) const { return !sheets.at(page).isNull(); }
};

// The sheets of document `catalogueIndex` (0 to 9). None when the switch is
// off, when no page of the document has a scan, or when no preset can place
// the pages (`problem` then says why); a scan that cannot be read leaves its
// page without a sheet and says why in `problem`. With the settings'
// `inBackground` a scan not read yet is read on a worker meanwhile, its page
// left without a sheet: scanSheetReads() tells when it is ready.
ScanSheets scanSheetsFor(const ScanPreviewSettings &settings, int catalogueIndex, QString *problem = nullptr);

// The sheets read from the scan files, kept while their file stays the same
// (path, size and modification time), and the reads still running.
class ScanSheetReads : public QObject
{
    Q_OBJECT
public:
    struct Sheet
    {
        QImage image; // the scan stretched to the sheet; null when refused or not read yet
        QString problem;
    };
    ~ScanSheetReads() override;

    // The sheet of `path` for an upright or lying page at `dpi`: read now,
    // or in the background, a null image without a problem while it runs.
    Sheet sheet(const QString &path, bool portrait, int dpi, bool inBackground);

signals:
    // A scan read in the background is ready: the preview may now show it.
    void sheetReady();
    // A scan read in the background cannot be shown; the reason names it.
    void sheetRefused(const QString &problem);

private:
    struct Stamp
    {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp &) const = default;
    };
    struct Entry
    {
        QString key;
        Stamp stamp;
        Sheet sheet;
    };
    struct Running
    {
        Stamp stamp;
        QFutureWatcher<ScanPicture> *watcher = nullptr;
    };
    static Stamp stampOf(const QString &path);
    void remember(const Entry &entry);
    void startReading(const QString &key, const Stamp &stamp, const QString &path, bool portrait, int dpi);

    QList<Entry> m_entries; // the newest last; the two pages of two previews at most
    QHash<QString, Running> m_running;
};

// The one set of sheets of this program (of the thread that shows previews).
ScanSheetReads &scanSheetReads();

} // namespace krevol
