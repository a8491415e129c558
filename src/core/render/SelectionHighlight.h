#pragma once
// The calibration editor's selection highlight: the selected record framed in
// red on the preview, and where the preview turns and scrolls to show it.
#include "RenderRequest.h"

#include <QPainter>
#include <optional>

namespace krevol {

// The page an item's name places it on: 1 for a name holding "STR2", else 0.
int pageOfItemName(const QString &name);

namespace highlight {

// A red rectangle with the edges given; the pen goes back to black.
void frame(QPainter &canvas, qint64 left, qint64 top, qint64 right, qint64 bottom);

} // namespace highlight

// How the main window's preview shows the selected item: the tab page, the
// vertical scroll position of both scroll boxes or of the first only, and
// the horizontal one of both (none: left as it is).
struct PreviewScroll
{
    int tab = 0;
    std::optional<int> vertical;
    bool bothBoxes = true;
    std::optional<int> horizontal;
};

// A text turns to the page its name tells ("STR2": tab 1), scrolls down to
// Y2 / 2 when its box is taller than 100 units, else to Y2 × 2 / 3, and
// sideways to X1 beyond X1 = 500 (else back to 0). A dotted line turns the
// same way and scrolls down to Y2 × 2 / 3. The emblem and the seal place
// turn to tab 0 and scroll the first box to Y2 / 2. A frame moves nothing.
std::optional<PreviewScroll> previewScrollFor(const SelectedItem &item);

} // namespace krevol
