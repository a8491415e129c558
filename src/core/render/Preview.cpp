#include "Preview.h"

#include "DecodedFileCache.h"
#include "PrintGeometry.h"
#include "Session.h"
#include "scans/ScanSheets.h"
#include "system/FileOps.h"
#include "system/Folders.h"

#include <QImage>
#include <QPainter>

namespace krevol {
namespace {

constexpr int kPreviewMargin = 74;
// The preview image's pixel format: one the painter draws on directly.
constexpr QImage::Format kPreviewFormat = QImage::Format_RGB32;

const QImage &decodedBackground(const QString &path)
{
    static DecodedFileCache cache;
    return cache.decoded(path, QString(), [](const QString &file) {
        const QImage decoded(file);
        return decoded.isNull() ? QImage() : decoded.convertToFormat(kPreviewFormat);
    });
}

} // namespace

QRect previewRectangle(bool portrait)
{
    // The right and bottom edges (957, 1388) are exclusive, as rectangles given by edges are.
    return portrait ? QRect(kPreviewMargin, kPreviewMargin, 957 - 74, 1388 - 74)
                    : QRect(kPreviewMargin, kPreviewMargin, 1388 - 74, 957 - 74);
}

QSize blankPreviewSize(bool portrait)
{
    const QRect rect = previewRectangle(portrait);
    return QSize(rect.right() + 1 + kPreviewMargin, rect.bottom() + 1 + kPreviewMargin);
}

void loadPreviewBackground(Session &session, int page, const QString &relativePath)
{
    const QString path = workingFile(relativePath);
    if (!fileExists(path))
        return;
    const QImage &background = decodedBackground(path);
    if (!background.isNull())
        session.previewImages.at(page) = background; // shared until painted on, then copied
}

void showPreviewBackgrounds(Session &session, const QString &page1Background, const QString &page2Background,
                            bool portrait)
{
    const QString backgrounds[kPageCount] = {page1Background, page2Background};
    for (int page = 0; page < kPageCount; ++page) {
        QImage &image = session.previewImages.at(page);
        image = QImage();
        if (!backgrounds[page].isEmpty())
            loadPreviewBackground(session, page, backgrounds[page]);
        if (image.isNull()) {
            image = QImage(blankPreviewSize(portrait), kPreviewFormat);
            image.fill(Qt::white);
        }
        session.previewPageRects.at(page) = QRectF(previewRectangle(portrait));
    }
    session.previewedDocument = -1;
    emit session.previewImagesChanged();
}

void vFunPokazPodglad(Session &session, int portraitFlag, const ScanSheets *scans)
{
    const bool portrait = portraitFlag == 1;
    session.pages.closeCanvases();
    const QRect target = previewRectangle(portrait);
    for (int page = 0; page < kPageCount; ++page) {
        QImage &image = session.previewImages.at(page);
        const bool onScan = scans && scans->onScan(page);
        if (onScan) {
            image = scans->sheets.at(page);
        } else if (image.isNull()) {
            image = QImage(blankPreviewSize(portrait), kPreviewFormat);
            image.fill(Qt::white);
        } else if (image.format() != kPreviewFormat) {
            image = image.convertToFormat(kPreviewFormat);
        }
        QPainter painter(&image);
        if (onScan) {
            paintPageOnSheet(painter, session.pages, page, scans->preset, scans->pageCount, scans->dpi);
            session.previewPageRects.at(page) =
                pageRectangleOnSheet(scans->preset, page, scans->pageCount, portrait, scans->dpi);
        } else {
            drawPageStretched(painter, session.pages, page, target);
            session.previewPageRects.at(page) = QRectF(target);
        }
    }
    emit session.previewImagesChanged();
}

} // namespace krevol
