/*
 * Builds the scan sheets of one catalogue document. scanSheetsFor gathers each page's scan path
 * and picks a margin preset for the document. It then reads each scanned page through sheetOfFile,
 * which goes through one static DecodedFileCache shared by every call.
 */
#include "ScanSheets.h"

#include "FormScans.h"
#include "documents/DocumentDefinition.h"
#include "print/MarginPresetStore.h"
#include "render/DecodedFileCache.h"

namespace krevol {
namespace {

QImage sheetOfFile(const QString &path, bool portrait, int dpi, QString &problem)
{
    static DecodedFileCache cache;
    QString reason;
    // The key joins dpi and orientation, so one file read upright and lying, or at two
    // resolutions, is asked for under two keys.
    const QImage &sheet = cache.decoded(path, QStringLiteral("%1 %2").arg(dpi).arg(portrait),
                                        [&](const QString &file) {
                                            return sheetFromScan(readScanImage(file, reason), portrait, dpi);
                                        });
    if (sheet.isNull())
        problem = reason.isEmpty() ? QStringLiteral("Nie można odczytać obrazu skanu:\n") + path : reason;
    return sheet;
}

} // namespace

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
    // No page has a scan path, so the result is empty and no problem is set.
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
    // Paths past the document's page count were never set and stay empty, so only its own pages
    // are read. All pages share one reason string, so a later failure replaces an earlier one.
    for (int page = 0; page < kPageCount; ++page)
        if (!paths[page].isEmpty())
            result.sheets[page] = sheetOfFile(paths[page], document.portrait, settings.dpi, reason);
    if (problem)
        *problem = reason;
    return result;
}

} // namespace krevol
