#pragma once
// Where a render draws: one page after another, each on a painter whose
// transform takes the page's units to where the page goes on the target
// (a preview image, a sheet of a print job, a scan of the blank form).
#include <QRectF>
#include <QSize>

class QPainter;

namespace krevol {

class PageTarget
{
public:
    virtual ~PageTarget() = default;
    // Page `page` (0 or 1), of `pageSize` units, is drawn next: the painter
    // to draw it on, in the state a page starts with (startPageCanvas), or
    // nullptr when it cannot be drawn (the reason has been reported).
    virtual QPainter *beginPage(int page, QSize pageSize) = 0;
    // The page is drawn: where it lies on the target, in the target's pixels.
    virtual QRectF endPage(int page) = 0;
};

// The state a page's canvas starts with: no brush (rectangles are outlines,
// text has no background) and a black pen one unit wide.
void startPageCanvas(QPainter &painter);

// A target whose pages are the painters given, in page units (a test's spy,
// a picture recording a page).
class PainterPages : public PageTarget
{
public:
    explicit PainterPages(QPainter *page1, QPainter *page2 = nullptr) : m_painters{page1, page2} {}
    QPainter *beginPage(int page, QSize pageSize) override;
    QRectF endPage(int page) override;

private:
    QPainter *m_painters[2];
    QSize m_size;
};

} // namespace krevol
