// The main window's preview: a document of the current student drawn onto
// "Strona 1" and "Strona 2", the tabs and scroll boxes following what each
// drawing reports, and the pictures of the form alone once the student shown
// is gone.
#include "MainWindow.h"

#include "PreviewPanel.h"
#include "documents/DocumentDefinition.h"
#include "render/DocumentPreview.h"
#include "render/PageUnits.h"

#include <QLabel>
#include <QScrollArea>
#include <utility>

namespace krevol {

bool TFGlowna::renderPreview(const DocumentDefinition &document)
{
    return m_preview->show({.document = &m_session.document(document.index),
                            .mode = RenderMode::Preview,
                            .crossOutEmpty = m_session.crossOutEmpty,
                            .scanView = m_session.scanPreview})
        .drawn;
}

void TFGlowna::followPreview(const RenderResult &result, int pageCount)
{
    m_previewPanel->setSecondPageVisible(pageCount > 1);
    // A page of another size (page 5 after a portrait page) starts from its
    // top left corner, not from where the other page was scrolled to.
    if (m_preview->image(0).size() != Image1->pixmap().size())
        m_previewPanel->scrollHome();
    const QString followed = std::exchange(m_followedItem, result.selected ? result.selected->name : QString());
    if (!result.selected)
        return;
    const std::optional<PreviewScroll> scroll = previewScrollFor(*result.selected);
    if (!scroll)
        return;
    // The item the user is nudging stays where it is on the screen while it
    // can be seen: only another item, or one moved out of view, scrolls.
    const bool inView = followed == result.selected->name && selectedItemInView(*result.selected);
    if (m_preview->scrollHeld() || inView)
        m_previewPanel->showPage(scroll->tab);
    else
        m_previewPanel->scrollTo(*scroll);
}

bool TFGlowna::selectedItemInView(const SelectedItem &item) const
{
    if (item.page != PageControl->currentIndex())
        return false;
    QScrollArea *const box = item.page == 0 ? ScrollBox1 : ScrollBox2;
    QLabel *const image = item.page == 0 ? Image1 : Image2;
    const QRectF page = m_preview->pageRect(item.page);
    const QSize units = page.width() > page.height() ? kLandscapePageSize : kPortraitPageSize;
    const double sx = page.width() / units.width(), sy = page.height() / units.height();
    const QRect onImage = QRectF(page.x() + item.x1 * sx, page.y() + item.y1 * sy, (item.x2 - item.x1) * sx,
                                 (item.y2 - item.y1) * sy)
                              .toAlignedRect();
    const QRect inViewport(image->mapTo(box->viewport(), onImage.topLeft()), onImage.size());
    return box->viewport()->rect().contains(inViewport);
}

void TFGlowna::showPreviewImages()
{
    QLabel *images[] = {Image1, Image2};
    for (int page = 0; page < 2; ++page) {
        images[page]->setPixmap(QPixmap::fromImage(m_preview->image(page)));
        images[page]->adjustSize();
    }
}

void TFGlowna::previewShows(const QString &key, int documentIndex)
{
    m_previewKey = key;
    m_previewDocument = documentIndex;
}

void TFGlowna::forgetRemovedPreviewStudent()
{
    if (m_previewKey.isEmpty())
        return;
    const QString shown = asciiUpper(m_previewKey);
    for (const QString &key : m_session.studentKeys())
        if (asciiUpper(key) == shown)
            return;
    // The student is gone: the preview keeps only the pictures of the form.
    m_preview->showBackgrounds(m_previewDocument);
    previewShows(QString(), m_previewDocument);
}

} // namespace krevol
