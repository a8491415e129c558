#include "SelectionHighlight.h"

#include "CanvasText.h"

namespace krevol {
namespace {

// A box taller than this is scrolled to half its bottom.
constexpr qint64 kTallBox = 100;
// Beyond this X1 the preview scrolls sideways to the selected item.
constexpr qint64 kHorizontalScrollFrom = 500;

} // namespace

int pageOfItemName(const QString &name)
{
    return name.contains(QLatin1String("STR2")) ? 1 : 0;
}

namespace highlight {

void frame(QPainter &canvas, qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    canvas_text::setPenColour(canvas, QColor(255, 0, 0));
    canvas.drawRect(canvas_text::boxRect(left, top, right, bottom));
    canvas_text::setPenColour(canvas, QColor(0, 0, 0));
}

} // namespace highlight

std::optional<PreviewScroll> previewScrollFor(const SelectedItem &item)
{
    using canvas_text::saturate32;
    switch (item.kind) {
    case SelectedKind::Text: {
        const bool tall = qint64(item.y2) - item.y1 > kTallBox;
        return PreviewScroll{pageOfItemName(item.name), saturate32(tall ? item.y2 / 2 : qint64(item.y2) * 2 / 3), true,
                             item.x1 > kHorizontalScrollFrom ? item.x1 : 0};
    }
    case SelectedKind::DottedLine:
        return PreviewScroll{pageOfItemName(item.name), saturate32(qint64(item.y2) * 2 / 3), true, std::nullopt};
    case SelectedKind::Graphic:
        return PreviewScroll{0, item.y2 / 2, false, std::nullopt};
    case SelectedKind::Frame:
        break;
    }
    return std::nullopt;
}

} // namespace krevol
