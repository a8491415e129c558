#include "SheetPictures.h"

#include "FormPictures.h"
#include "Session.h"
#include "documents/DocumentDefinition.h"
#include "SheetLayout.h"
#include "render/EditorPictures.h"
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
    return definition.family == DocumentFamily::SheetFirstPage ? QSize(760, 1169) : definition.editorPageSize;
}

QStringList withoutLabels(const QStringList &lines)
{
    // The editor lays the constant texts over its picture as labels.
    QStringList kept;
    for (const QString &line : lines)
        if (!line.contains(QLatin1String("_DATA_LABEL>")))
            kept << line;
    return kept;
}

QImage editorPicture(const DocumentDefinition &definition, const QStringList &lines)
{
    Session session;
    renderEmptyForm(session, definition.index, withoutLabels(lines));
    const QSize stored = storedEditorPictureSize(definition);
    const QSize shown = definition.editorPageSize;
    QRectF page = editorToPage(definition).pageInEditor(session.pages.pageSize());
    // Drawn at the stored size, so that stretched to the editor's page the lines meet its fields.
    const double fx = double(stored.width()) / shown.width(), fy = double(stored.height()) / shown.height();
    page = QRectF(page.x() * fx, page.y() * fy, page.width() * fx, page.height() * fy);
    QImage image(stored, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPageStretched(painter, session.pages.picture(0), page.toRect(), session.pages.pageSize());
    painter.end();
    return toGreyPalette(image);
}

} // namespace

QStringList sharedLines(const QList<QStringList> &files)
{
    QStringList shared;
    for (const QString &line : files.first()) {
        bool everywhere = true;
        for (const QStringList &other : files)
            everywhere = everywhere && other.contains(line);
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
        editorGroups[editorPictureFile(definition, 1)] << &definition;
        (definition.portrait ? portraitPages : landscapePages) << &definition;
    }
    const auto shared = [&](const QList<const DocumentDefinition *> &pages) {
        QList<QStringList> files;
        for (const DocumentDefinition *page : pages)
            files << calibration(page->calibrationFile);
        return sharedLines(files);
    };

    QList<NamedPicture> pictures;
    for (auto group = editorGroups.cbegin(); group != editorGroups.cend(); ++group)
        pictures << NamedPicture{group.key(), editorPicture(*group->first(), shared(*group)), "PNG"};
    pictures << NamedPicture{render_files::kSheetPreviewPortrait,
                             previewBackground(portraitPages.first()->index, shared(portraitPages), 0), "BMP"};
    pictures << NamedPicture{render_files::kSheetPreviewLandscape,
                             previewBackground(landscapePages.first()->index, shared(landscapePages), 0), "BMP"};
    return pictures;
}

} // namespace krevol::tools
