/*
 * Holds the preview images and the last request that drew something. show draws, and only when
 * something was drawn it stores the request and emits shown and changed. redraw replays the stored
 * request; showBackgrounds and blank clear it, so a later redraw does nothing.
 */
#include "DocumentPreview.h"

#include "documents/DocumentModel.h"

#include <QPainter>

namespace krevol {

DocumentPreview::DocumentPreview(QObject *parent) : QObject(parent) {}

RenderResult DocumentPreview::show(const RenderRequest &request)
{
    const RenderResult result = drawPreview(m_renderer, request, m_images);
    if (result.drawn) {
        m_shown = request;
        emit shown(result, request.document->definition().pageCount);
        emit changed();
    }
    return result;
}

void DocumentPreview::redraw()
{
    if (m_shown) {
        // Copied first, so a slot that clears m_shown during show cannot destroy the request show
        // is still using.
        const RenderRequest request = *m_shown;
        show(request);
    }
}

void DocumentPreview::showBackgrounds(int catalogueIndex)
{
    m_shown.reset();
    showPreviewBackgrounds(m_images, catalogueIndex);
    emit changed();
}

void DocumentPreview::blank()
{
    m_shown.reset();
    for (QImage &image : m_images.images) {
        if (image.isNull())
            continue;
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    }
    emit changed();
}

} // namespace krevol
