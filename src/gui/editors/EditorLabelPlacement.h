#pragma once
// Where a constant text of a document form lies over the picture of its page
// in the editor, in editor pixels. The pictures are drawn from the default
// calibration, so the labels take their places from the same file, unless the
// form fixes a label's place itself (the grade sheet's title lines, the
// editor's own dotted signature and stamp lines).
#include <QRect>
#include <optional>

class QFont;

namespace krevol {

struct DocumentDefinition;
struct ItemDefinition;

struct LabelPlacement
{
    QRect rect;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// Nothing for a label neither the form nor the default calibration places;
// such a label stays hidden.
std::optional<LabelPlacement> editorLabelPlacement(const DocumentDefinition &definition, const ItemDefinition &label,
                                                   const QFont &font);

} // namespace krevol
