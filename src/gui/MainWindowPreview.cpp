// The main window's preview: a document of the current student drawn onto
// "Strona 1" and "Strona 2", the tabs and scroll boxes following what each
// drawing reports, and the pictures of the form alone once the student shown
// is gone.
#include "MainWindow.h"

#include "PreviewPanel.h"
#include "documents/DocumentDefinition.h"
#include "render/DocumentPreview.h"

#include <QLabel>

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
    if (!result.selected)
        return;
    const std::optional<PreviewScroll> scroll = previewScrollFor(*result.selected);
    if (!scroll)
        return;
    if (m_preview->scrollHeld())
        m_previewPanel->showPage(scroll->tab);
    else
        m_previewPanel->scrollTo(*scroll);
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
