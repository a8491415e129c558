#pragma once
// The main window's preview: its two images, the renderer that draws them
// (its fonts kept from one click to the next) and the news of each drawing.
// The window shows the images and decides, from what each drawing reports,
// which tabs to show and where to scroll; the calibration editor draws its
// previews through the same object.
#include "DocumentRenderer.h"
#include "Preview.h"

#include <QObject>
#include <optional>

namespace krevol {

class DocumentPreview : public QObject
{
    Q_OBJECT
public:
    explicit DocumentPreview(QObject *parent = nullptr);

    // Draws the request's document (see drawPreview); after a drawing `shown`
    // tells what it found, then `changed`.
    RenderResult show(const RenderRequest &request);
    // Draws the last request shown again, as it was asked for (a scan read
    // in the background is ready to be shown); nothing when the images show
    // no document. The request's document must still live: the window's
    // documents are the session's own.
    void redraw();
    // The pictures of the form alone (see showPreviewBackgrounds).
    void showBackgrounds(int catalogueIndex);
    // Both images blanked: a rectangle over each with a black pen and a white brush.
    void blank();
    // Asks the window to show tab page `page` (0 or 1).
    void turnTo(int page) { emit pageWanted(page); }
    // While the user points at an item on the preview (a click or a drag) the
    // item is in view: the window turns to its page but leaves the scroll
    // boxes where they are, under the mouse.
    void holdScroll(bool held) { m_scrollHeld = held; }
    bool scrollHeld() const { return m_scrollHeld; }

    const QImage &image(int page) const { return m_images.images.at(page); }
    // Where the page lies on its image.
    QRectF pageRect(int page) const { return m_images.pageRects.at(page); }

signals:
    void changed();
    // `pageCount`: the document's pages, 1 or 2.
    void shown(const krevol::RenderResult &result, int pageCount);
    void pageWanted(int page);

private:
    DocumentRenderer m_renderer;
    PreviewImages m_images;
    bool m_scrollHeld = false;
    std::optional<RenderRequest> m_shown; // what the images show drawn
};

} // namespace krevol
