#include "Preview.h"

#include "DecodedFileCache.h"
#include "DocumentRenderer.h"
#include "PageTarget.h"
#include "PrintGeometry.h"
#include "documents/DocumentModel.h"
#include "scans/ScanSheets.h"
#include "system/FileOps.h"
#include "system/Folders.h"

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

// The picture at `relativePath` of the working folder, when the file exists
// and reads as a picture; otherwise the image keeps what it showed.
void loadBackground(QImage &image, const QString &relativePath)
{
    if (relativePath.isEmpty())
        return;
    const QString path = workingFile(relativePath);
    if (!fileExists(path))
        return;
    const QImage &background = decodedBackground(path);
    if (!background.isNull())
        image = background; // shared until painted on, then copied
}

void makeDrawable(QImage &image, PageOrientation orientation)
{
    if (image.isNull()) {
        image = QImage(blankPreviewSize(orientation), kPreviewFormat);
        image.fill(Qt::white);
    } else if (image.format() != kPreviewFormat) {
        image = image.convertToFormat(kPreviewFormat);
    }
}

// The preview images as the pages' target: each page stretched into the
// preview rectangle, or placed on its scan as the print job places it.
class PreviewTarget : public PageTarget
{
public:
    PreviewTarget(PreviewImages &preview, const RenderStyle &style, const ScanSheets &scans)
        : m_preview(preview), m_style(style), m_scans(scans)
    {
    }

    QPainter *beginPage(int page, QSize pageSize) override
    {
        QImage &image = m_preview.images.at(page);
        const bool onScan = m_scans.onScan(page);
        if (onScan)
            image = m_scans.sheets.at(page);
        else
            loadBackground(image, m_style.backgrounds[page]);
        makeDrawable(image, m_style.orientation);
        m_painter.begin(&image);
        if (onScan) {
            const bool portrait = m_style.orientation == PageOrientation::Portrait;
            m_placed = placeOnSheet(m_painter, m_scans.preset, page, m_scans.pageCount, portrait, m_scans.dpi, pageSize);
        } else {
            m_placed = QRectF(previewRectangle(m_style.orientation));
            stretchPage(m_painter, previewRectangle(m_style.orientation), pageSize);
        }
        startPageCanvas(m_painter);
        return &m_painter;
    }

    QRectF endPage(int) override
    {
        m_painter.end();
        return m_placed;
    }

private:
    PreviewImages &m_preview;
    const RenderStyle &m_style;
    const ScanSheets &m_scans;
    QPainter m_painter;
    QRectF m_placed;
};

} // namespace

QRect previewRectangle(PageOrientation orientation)
{
    // The right and bottom edges (957, 1388) are exclusive, as rectangles given by edges are.
    return orientation == PageOrientation::Portrait ? QRect(kPreviewMargin, kPreviewMargin, 957 - 74, 1388 - 74)
                                                    : QRect(kPreviewMargin, kPreviewMargin, 1388 - 74, 957 - 74);
}

QSize blankPreviewSize(PageOrientation orientation)
{
    const QRect rect = previewRectangle(orientation);
    return QSize(rect.right() + 1 + kPreviewMargin, rect.bottom() + 1 + kPreviewMargin);
}

RenderResult drawPreview(DocumentRenderer &renderer, const RenderRequest &request, PreviewImages &preview)
{
    const DocumentDefinition &definition = request.document->definition();
    const RenderStyle style = renderStyleFor(definition);
    // On a page with a scan of the blank form the scan is the sheet; a scan
    // that cannot be shown, or is still being read, leaves the page as it
    // always was.
    const ScanSheets scans = scanSheetsFor(request.scanView, definition.index);
    PreviewTarget target(preview, style, scans);
    RenderRequest shown = request;
    shown.mode = RenderMode::Preview;
    const RenderResult result = renderer.vFunRysujSwiadectwo(shown, &target);
    if (!result.drawn)
        return result;
    for (int page = 0; page < kPageCount; ++page) {
        if (!result.pageRects[page].isEmpty()) {
            preview.pageRects[page] = result.pageRects[page];
            continue;
        }
        // A page the document does not have keeps what it showed.
        makeDrawable(preview.images[page], style.orientation);
        preview.pageRects[page] = QRectF(previewRectangle(style.orientation));
    }
    return result;
}

void showPreviewBackgrounds(PreviewImages &preview, int catalogueIndex)
{
    const bool known = catalogueIndex >= 0 && catalogueIndex < int(documentCatalogue().size());
    const RenderStyle style = known ? renderStyleFor(documentDefinition(catalogueIndex)) : RenderStyle{};
    for (int page = 0; page < kPageCount; ++page) {
        QImage &image = preview.images.at(page);
        image = QImage();
        loadBackground(image, style.backgrounds[page]);
        makeDrawable(image, style.orientation);
        preview.pageRects.at(page) = QRectF(previewRectangle(style.orientation));
    }
}

} // namespace krevol
