#pragma once
// The main window's preview pages as the window moves them: which tab page
// shows, whether "Strona 2" is there, and where the scroll boxes stand.
#include "render/SelectionHighlight.h"

class QTabWidget;

namespace krevol {

class LinkedScrollAreas;

class PreviewPanel
{
public:
    PreviewPanel(QTabWidget *tabs, LinkedScrollAreas *scrolling) : m_tabs(tabs), m_scrolling(scrolling) {}

    // Selects tab page 0 ("Strona 1") or 1 ("Strona 2").
    void showPage(int tab);
    // Shows or hides the second tab page (certificates have two pages).
    void setSecondPageVisible(bool visible);
    // Both scroll boxes to their top left corners.
    void scrollHome();
    // Turns and scrolls to where a drawing put the selected item.
    void scrollTo(const PreviewScroll &scroll);

private:
    QTabWidget *m_tabs;
    LinkedScrollAreas *m_scrolling;
};

} // namespace krevol
