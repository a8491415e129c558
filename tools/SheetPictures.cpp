/*
 * Draws the grade-sheet pages' pictures from their calibration lines. sheetPictures groups the
 * catalogue's non-certificate pages by the editor picture file they show and by orientation, reads
 * each page's lines through the caller's callback, and narrows each group to what its pages share
 * before drawing. Editor pictures are drawn on a white image of the stored size, without labels or
 * the signature dots; the two previews go to previewBackground without any dotted lines.
 */
#include "SheetPictures.h"

#include "FormPictures.h"
#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "SheetLayout.h"
#include "render/EditorPictures.h"
#include "render/PageUnits.h"
#include "render/PrintGeometry.h"
#include "render/RenderFiles.h"

#include <QMap>
#include <QPainter>

namespace krevol::tools {
namespace {

// The stored size of an editor's picture: the first pages' is stored smaller
// and stretched by the editor to its page.
QSize storedEditorPictureSize(const DocumentDefinition &definition)
{
    // Every other family is stored at exactly the editor's page size, so editorPicture's scale
    // factors come out as 1 for it.
    return definition.family == DocumentFamily::SheetFirstPage ? QSize(760, 1169) : definition.editorPageSize;
}

QStringList withoutLabels(const QStringList &lines)
{
    // The editor lays the constant texts over its picture as labels, and
    // shows the director's signature line of the first page as its own row of
    // dots.
    QStringList kept;
    for (const QString &line : lines)
        if (!line.contains(QLatin1String("_DATA_LABEL>"))
            && !line.startsWith(QLatin1String("<KROPKI_PodpisDyrektora_LINIA_Z_KROPEK>")))
            kept << line;
    return kept;
}

QImage editorPicture(const DocumentDefinition &definition, const QStringList &lines)
{
    const QSize pageSize = definition.portrait ? kPortraitPageSize : kLandscapePageSize;
    const QSize stored = storedEditorPictureSize(definition);
    const QSize shown = definition.editorPageSize;
    QRectF page = editorToPage(definition).pageInEditor(pageSize);
    // Drawn at the stored size, so that stretched to the editor's page the lines meet its fields.
    const double fx = double(stored.width()) / shown.width(), fy = double(stored.height()) / shown.height();
    // Example: a first page shown 1520 wide and stored 760 wide gives fx = 0.5, so a page
    // rectangle at x = 100 moves to x = 50 and halves in width.
    page = QRectF(page.x() * fx, page.y() * fy, page.width() * fx, page.height() * fy);
    QImage image(stored, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    stretchPage(painter, page.toRect(), pageSize);
    drawEmptyForm(painter, definition.index, withoutLabels(lines), 0);
    painter.end();
    return toGreyPalette(image);
}

} // namespace

QStringList sharedLines(const QList<QStringList> &files, const QList<int> &documents, bool withDottedLines)
{
    Session session;
    QStringList shared;
    for (const QString &line : files.first()) {
        if (!withDottedLines && line.contains(QLatin1String("_LINIA_Z_KROPEK>")))
            continue;
        // The record name is the text between the leading character and the first '>': "<ABC>rest"
        // gives "ABC".
        const QString name = line.mid(1, line.indexOf(QLatin1Char('>')) - 1);
        const QString text = session.document(documents.first()).text(name);
        // A line is kept only when every file holds the identical line and every document gives
        // that record the same text as the first document; one mismatch drops it.
        bool everywhere = true;
        for (int i = 0; i < files.size(); ++i)
            everywhere = everywhere && files[i].contains(line) && session.document(documents[i]).text(name) == text;
        if (everywhere)
            shared << line;
    }
    return shared;
}

QList<NamedPicture> sheetPictures(const std::function<QStringList(const QString &fileName)> &calibration)
{
    // The pages that show each picture, in catalogue order.
    QMap<QString, QList<const DocumentDefinition *>> editorGroups;
    QList<const DocumentDefinition *> portraitPages, landscapePages;
    for (const DocumentDefinition &definition : documentCatalogue()) {
        if (definition.family == DocumentFamily::Certificate)
            continue;
        // QMap keeps its keys sorted, so the editor pictures come out in file-name order, each
        // drawn from the first page of its group.
        editorGroups[editorPictureFile(definition, 1)] << &definition;
        (definition.portrait ? portraitPages : landscapePages) << &definition;
    }
    // Each page lands in exactly one editor group and one orientation list, so its calibration
    // file is requested twice through the callback.
    const auto shared = [&](const QList<const DocumentDefinition *> &pages, bool withDottedLines) {
        QList<QStringList> files;
        QList<int> documents;
        for (const DocumentDefinition *page : pages) {
            files << calibration(page->calibrationFile);
            documents << page->index;
        }
        return sharedLines(files, documents, withDottedLines);
    };

    QList<NamedPicture> pictures;
    for (auto group = editorGroups.cbegin(); group != editorGroups.cend(); ++group)
        pictures << NamedPicture{group.key(), editorPicture(*group->first(), shared(*group, true)), "PNG"};
    pictures << NamedPicture{render_files::kSheetPreviewPortrait,
                             previewBackground(portraitPages.first()->index, shared(portraitPages, false), 0), "BMP"};
    pictures << NamedPicture{render_files::kSheetPreviewLandscape,
                             previewBackground(landscapePages.first()->index, shared(landscapePages, false), 0), "BMP"};
    return pictures;
}

} // namespace krevol::tools
