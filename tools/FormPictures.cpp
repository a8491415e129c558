/*
 * Renders grey pictures of an empty certificate page from calibration lines, for the editor's
 * background and the preview's, plus a dashed seal-place circle. Each background paints an RGB
 * image, uses stretchPage so that page units land on the picture, then calls drawEmptyForm.
 * drawEmptyForm takes the document from a default-constructed Session and replays each line
 * through a CalibrationPass in preview mode. toGreyPalette reduces every finished picture to an
 * 8-bit palette of greys.
 */
#include "FormPictures.h"

#include "Session.h"
#include "render/CalibrationPass.h"
#include "render/DocumentRenderer.h"
#include "render/PageTarget.h"
#include "render/Preview.h"
#include "render/PrintGeometry.h"
#include "render/RenderResources.h"

#include <QPainter>

namespace krevol::tools {
namespace {

// The printed form's own colour, lighter than what the program prints over it.
const QColor kFormInk(90, 90, 90);

} // namespace

void drawEmptyForm(QPainter &painter, int catalogueIndex, const QStringList &lines, int page)
{
    // A freshly constructed Session supplies the document, so every variable item is drawn empty;
    // `document` refers into `empty`, which lives until the pass is done.
    const Session empty;
    const DocumentModel &document = empty.document(catalogueIndex);
    const RenderRequest request{.document = &document, .mode = RenderMode::Preview};
    RenderResources resources;
    RenderResult result;
    startPageCanvas(painter);
    painter.setPen(QPen(kFormInk, 1));
    CalibrationPass pass(request, passRulesFor(document), resources, result, page, &painter);
    // Lines are drawn in list order, each as one record of the requested page.
    for (const QString &line : lines)
        pass.drawRecord(line);
}

QImage editorBackground(int catalogueIndex, const QStringList &lines, int page, QSize size)
{
    // The editor lays the form's constant texts over its picture as labels,
    // so its picture carries only the lines: a text drawn twice, once scaled,
    // would look doubled.
    QStringList withoutTexts;
    // A line counts as a label record when it contains "_DATA_LABEL>"; only the other lines are
    // kept.
    for (const QString &line : lines)
        if (!line.contains(QLatin1String("_DATA_LABEL>")))
            withoutTexts << line;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The height follows the portrait page's proportions from the picture's width, so the page is
    // never stretched unevenly; when the width equals the page's width, the height equals the
    // page's height, and any rows of `size` below it stay white.
    const int height = qRound(kPortraitPageSize.height() * double(size.width()) / kPortraitPageSize.width());
    stretchPage(painter, QRect(0, 0, size.width(), height), kPortraitPageSize);
    drawEmptyForm(painter, catalogueIndex, withoutTexts, page);
    painter.end();
    return toGreyPalette(image);
}

QImage previewBackground(int catalogueIndex, const QStringList &lines, int page)
{
    const PageOrientation orientation = renderStyleFor(documentDefinition(catalogueIndex)).orientation;
    QImage image(blankPreviewSize(orientation), QImage::Format_RGB32);
    // The light grey fills the margin around the sheet, which previewRectangle places and which is
    // then painted white.
    image.fill(QColor(224, 224, 224));
    const QRect sheet = previewRectangle(orientation);
    QPainter painter(&image);
    painter.fillRect(sheet, Qt::white);
    painter.setPen(QColor(160, 160, 160));
    // Moving the top and left edges out by one pixel puts the one-pixel outline just outside the
    // white sheet on every side; it is drawn before antialiasing is switched on, so it stays
    // sharp.
    painter.drawRect(sheet.adjusted(-1, -1, 0, 0));
    painter.setRenderHint(QPainter::Antialiasing);
    stretchPage(painter, sheet, pageSizeFor(orientation));
    drawEmptyForm(painter, catalogueIndex, lines, page);
    painter.end();
    return toGreyPalette(image);
}

QImage sealPlacePicture()
{
    QImage image(160, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 150, 150), 3, Qt::DashLine));
    // The circle is inset 6 pixels on each side, so the 3-pixel dashed pen stays inside the
    // 160-pixel square.
    painter.drawEllipse(QRectF(6, 6, 148, 148));
    painter.end();
    return toGreyPalette(image);
}

QImage toGreyPalette(const QImage &image)
{
    // Converting to Grayscale8 first leaves one byte per pixel; palette entry n is grey level n,
    // so each byte can be copied unchanged as its own colour index.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QList<QRgb> palette;
    for (int level = 0; level < 256; ++level)
        palette << qRgb(level, level, level);
    QImage indexed(grey.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), indexed.scanLine(y));
    return indexed;
}

} // namespace krevol::tools
