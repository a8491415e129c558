#include "FormScans.h"

#include "ScanReader.h"
#include "documents/DocumentDefinition.h"
#include "render/ScanView.h"
#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/Folders.h"
#include "system/RegularFile.h"
#include "system/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace krevol {
namespace {

// The formats a scan may come in, as stored: the extension in lower case.
const QStringList kScanExtensions = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                     QStringLiteral("pdf")};

QString scanFolderPath()
{
    return workingFile(kScanFolder);
}

QString extensionOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

} // namespace

QList<ScanSlot> scanSlots()
{
    QList<ScanSlot> pages;
    for (const DocumentDefinition &document : documentCatalogue())
        for (int page = 0; page < document.pageCount; ++page)
            pages.append({document.index, page});
    return pages;
}

QString scanSlotCaption(const ScanSlot &slot)
{
    const DocumentDefinition &document = documentDefinition(slot.document);
    if (document.pageCount == 1)
        return document.mainCaption;
    return document.mainCaption + QStringLiteral(", strona %1").arg(slot.page + 1);
}

QString scanBaseName(const ScanSlot &slot)
{
    QString form = documentDefinition(slot.document).formName;
    if (form.startsWith(QLatin1String("TF")))
        form.remove(0, 2);
    return form.toLower() + QStringLiteral("_str%1").arg(slot.page + 1);
}

bool scanSlotLandscape(const ScanSlot &slot)
{
    return !documentDefinition(slot.document).portrait;
}

QString scanFilePath(const ScanSlot &slot)
{
    const QString base = joinPath(scanFolderPath(), scanBaseName(slot));
    if (base.isEmpty())
        return QString();
    for (const QString &extension : kScanExtensions)
        if (fileExists(base + QLatin1Char('.') + extension))
            return base + QLatin1Char('.') + extension;
    return QString();
}

bool scanSourceAccepted(const QString &source)
{
    if (kScanExtensions.contains(extensionOf(source)))
        return true;
    reportWarning(QStringLiteral("Skan formularza musi być plikiem PNG, JPEG albo PDF:\n") + source, kScanCaption);
    return false;
}

bool bFunZapiszSkanFormularza(const ScanSlot &slot, const QString &source)
{
    return scanSourceAccepted(source) && storeReadScan(slot, source, readScanFile(source, kScanPreviewDpi));
}

bool storeReadScan(const ScanSlot &slot, const QString &source, const ScanPicture &read)
{
    if (!scanSourceAccepted(source))
        return false;
    const QImage &image = read.image;
    if (image.isNull()) {
        reportWarning(read.problem, kScanCaption);
        return false;
    }
    const bool landscape = image.width() > image.height();
    if (landscape != scanSlotLandscape(slot)) {
        reportWarning(landscape ? QStringLiteral("Strona jest pionowa, a skan poziomy:\n") + source
                                : QStringLiteral("Strona jest pozioma, a skan pionowy:\n") + source,
                      kScanCaption);
        return false;
    }
    const QString extension = extensionOf(source);
    const QString folder = scanFolderPath();
    if (folder.isEmpty() || !bFunUtworzKatalog(QFileInfo(folder).absolutePath()) || !bFunUtworzKatalog(folder))
        return false;
    const QString target = joinPath(folder, scanBaseName(slot)) + QLatin1Char('.') + extension;
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true; // the page's own scan chosen again
    const FileResult copied = copyFileAtomically(source, target);
    if (!copied) {
        reportError(standardErrorText(QStringLiteral("bFunZapiszSkanFormularza"),
                                      QStringLiteral("Błąd kopiowania pliku z\n") + source + QStringLiteral("\ndo\n"),
                                      target, copied.code));
        return false;
    }
    // The scan in another format is dropped only now that the new one is in place.
    for (const QString &other : kScanExtensions) {
        const QString old = joinPath(folder, scanBaseName(slot)) + QLatin1Char('.') + other;
        if (other == extension || !fileExists(old))
            continue;
        if (const FileResult removed = removeFile(old); !removed) {
            reportError(standardErrorText(QStringLiteral("bFunZapiszSkanFormularza"),
                                          QStringLiteral("Błąd usuwania pliku\n"), old, removed.code));
            return false;
        }
    }
    return true;
}

bool bFunUsunSkanFormularza(const ScanSlot &slot)
{
    for (QString path = scanFilePath(slot); !path.isEmpty(); path = scanFilePath(slot)) {
        const FileResult removed = removeFile(path);
        if (!removed) {
            reportError(standardErrorText(QStringLiteral("bFunUsunSkanFormularza"),
                                          QStringLiteral("Błąd usuwania pliku\n"), path, removed.code));
            return false;
        }
    }
    return true;
}

} // namespace krevol
