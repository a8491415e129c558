/*
 * Passes the window's preview moves on to its tab widget and its linked scroll areas, which are
 * addressed as boxes 0 and 1.
 */
#include "PreviewPanel.h"

#include "LinkedScrollAreas.h"

#include <QTabWidget>

namespace krevol {

void PreviewPanel::showPage(int tab)
{
    m_tabs->setCurrentIndex(tab);
}

void PreviewPanel::setSecondPageVisible(bool visible)
{
    m_tabs->setTabVisible(1, visible);
}

void PreviewPanel::scrollHome()
{
    for (int box : {0, 1})
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
            m_scrolling->setPosition(box, orientation, 0);
}

void PreviewPanel::scrollTo(const PreviewScroll &scroll)
{
    showPage(scroll.tab);
    // A vertical position moves box 0 alone unless bothBoxes is set, while a horizontal position
    // always goes to both boxes.
    if (scroll.vertical) {
        m_scrolling->setPosition(0, Qt::Vertical, *scroll.vertical);
        if (scroll.bothBoxes)
            m_scrolling->setPosition(1, Qt::Vertical, *scroll.vertical);
    }
    if (scroll.horizontal)
        for (int box : {0, 1})
            m_scrolling->setPosition(box, Qt::Horizontal, *scroll.horizontal);
}

} // namespace krevol
