/*
 * Locates, reads, stores and removes the scan of each document page in the working folder's scan
 * folder. Page slots come from the document catalogue, and a slot's base name and orientation come
 * from its document definition. Its file path is the first extension in kScanExtensions that
 * exists. Reading opens the path as a regular file, then rasterises a one-page PDF through Poppler
 * or decodes a picture with QImageReader, and any failure is reported through the problem text.
 * Storing checks the extension, readability and orientation before copying, and only then removes
 * copies in the other formats.
 */
#include "FormScans.h"

#include "documents/DocumentDefinition.h"
#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/Folders.h"
#include "system/RegularFile.h"
#include "system/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <poppler-qt6.h>

namespace krevol {
namespace {

// The formats a scan may come in, as stored: the extension in lower case.
const QStringList kScanExtensions = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                     QStringLiteral("pdf")};
// A PDF page larger than an A4 sheet is rasterised smaller, so that a page
// of absurd size cannot take all the memory: its longer side at most this.
constexpr double kMaxPdfRasterSide = 4000;

QString scanFolderPath()
{
    return workingFile(kScanFolder);
}

// Lower-cased, so "Skan.PNG" counts as png; a name without a dot gives an empty suffix, which no
// extension check matches.
QString extensionOf(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

// On failure this returns a null image and sets problem; on success problem is left as it was.
QImage readPdfPage(QIODevice &file, const QString &path, QString &problem, int dpi)
{
    // A damaged file is told to the user in one sentence; the renderer's own
    // diagnostics would only clutter the console.
    Poppler::setDebugErrorFunction([](const QString &, const QVariant &) {}, QVariant());
    // Poppler reads from the file already opened by readScanImage rather than opening the path
    // again.
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(&file);
    // A locked document is refused with the same message as one that fails to load.
    if (!document || document->isLocked()) {
        problem = QStringLiteral("Nie można odczytać pliku PDF ze skanem:\n") + path;
        return {};
    }
    if (document->numPages() != 1) {
        problem = QStringLiteral("Plik PDF ze skanem formularza musi mieć jedną stronę, a ma ich %1:\n")
                      .arg(document->numPages())
            + path;
        return {};
    }
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    const QSizeF points = page ? page->pageSizeF() : QSizeF();
    if (!page || points.isEmpty()) {
        problem = QStringLiteral("Nie można odczytać pliku PDF ze skanem:\n") + path;
        return {};
    }
    // Points are 1/72 inch. An A4 page of 595×842 points at 300 dpi has a longer side of
    // 842/72*300 ≈ 3508 pixels, under the cap, so it keeps 300 dpi. A page twice that size would
    // give 7017 pixels and be rendered at 300*4000/7017 ≈ 171 dpi.
    const double longest = std::max(points.width(), points.height()) / 72.0 * dpi;
    const double resolution = longest > kMaxPdfRasterSide ? dpi * kMaxPdfRasterSide / longest : dpi;
    QImage image = page->renderToImage(resolution, resolution);
    if (image.isNull())
        problem = QStringLiteral("Nie można odczytać pliku PDF ze skanem:\n") + path;
    return image;
}

} // namespace

QList<ScanSlot> scanSlots()
{
    QList<ScanSlot> pages;
    // Slots follow catalogue order, with pages within a document counted up from 0.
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
    // Pages are shown counting from 1, so slot page 0 gives ", strona 1".
    return document.mainCaption + QStringLiteral(", strona %1").arg(slot.page + 1);
}

QString scanBaseName(const ScanSlot &slot)
{
    QString form = documentDefinition(slot.document).formName;
    // Only an upper-case leading "TF" is removed, and this happens before lower-casing, so
    // "TFKlasa1" page 0 becomes "klasa1_str1".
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
    // An empty path from joinPath is treated as the slot having no scan.
    if (base.isEmpty())
        return QString();
    // Extensions are tried in kScanExtensions order, so when one slot has several formats, png
    // wins over jpg, jpeg and pdf.
    for (const QString &extension : kScanExtensions)
        if (fileExists(base + QLatin1Char('.') + extension))
            return base + QLatin1Char('.') + extension;
    return QString();
}

QImage readScanImage(const QString &path, QString &problem, int pdfDpi)
{
    // Opened once, without waiting: a FIFO or a device is refused by name.
    QFile file;
    if (const RegularFileResult opened = openRegularFile(file, path); !opened) {
        // A failed open that gives no problem text of its own is reported as a missing file.
        problem = opened.problem.isEmpty() ? QStringLiteral("Nie znaleziono pliku skanu:\n") + path : opened.problem;
        return {};
    }
    // The format is chosen by the extension alone, not by the file's contents; QImageReader is
    // given that extension as its format name.
    if (extensionOf(path) == QLatin1String("pdf"))
        return readPdfPage(file, path, problem, pdfDpi);
    QImageReader reader(&file, extensionOf(path).toLatin1());
    const QImage image = reader.read();
    if (image.isNull())
        problem = QStringLiteral("Nie można odczytać obrazu skanu:\n") + path;
    return image;
}

bool bFunZapiszSkanFormularza(const ScanSlot &slot, const QString &source)
{
    const QString extension = extensionOf(source);
    // Every check comes before the scan folder is touched, so a refusal leaves the old scan in
    // place.
    if (!kScanExtensions.contains(extension)) {
        reportWarning(QStringLiteral("Skan formularza musi być plikiem PNG, JPEG albo PDF:\n") + source, kScanCaption);
        return false;
    }
    QString problem;
    // The file is read at the default PDF resolution only to check that it can be read and has the
    // right orientation; the file itself is stored, not this image.
    const QImage image = readScanImage(source, problem);
    if (image.isNull()) {
        reportWarning(problem, kScanCaption);
        return false;
    }
    // A square picture counts as portrait.
    const bool landscape = image.width() > image.height();
    if (landscape != scanSlotLandscape(slot)) {
        reportWarning(landscape ? QStringLiteral("Strona jest pionowa, a skan poziomy:\n") + source
                                : QStringLiteral("Strona jest pozioma, a skan pionowy:\n") + source,
                      kScanCaption);
        return false;
    }
    const QString folder = scanFolderPath();
    // The parent of the scan folder is created first, then the folder itself.
    if (folder.isEmpty() || !bFunUtworzKatalog(QFileInfo(folder).absolutePath()) || !bFunUtworzKatalog(folder))
        return false;
    const QString target = joinPath(folder, scanBaseName(slot)) + QLatin1Char('.') + extension;
    // Paths are compared after resolving links, so choosing the stored scan itself returns true
    // without copying it onto itself.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true; // the page's own scan chosen again
    // A failed copy is reported with its error code and returns before any scan in another format
    // is touched.
    const FileResult copied = copyFileAtomically(source, target);
    if (!copied) {
        reportError(standardErrorText(QStringLiteral("bFunZapiszSkanFormularza"),
                                      QStringLiteral("Błąd kopiowania pliku z\n") + source + QStringLiteral("\ndo\n"),
                                      target, copied.code));
        return false;
    }
    // The scan in another format is dropped only now that the new one is in place.
    for (const QString &other : kScanExtensions) {
        // Each other format's file under the same base name is removed. The first failed removal
        // stops the loop and returns false, though the new scan is already in place.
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
    // The path is looked up again after each removal, so scans kept in several formats are all
    // removed. The loop ends when none is found or stops at the first failed removal.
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
