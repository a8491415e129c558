#pragma once
// The default layout of the six grade-sheet calibration files: every item of
// each page placed where the page's editor shows it, the tables drawn as
// frames, dotted lines under the first pages' entries, each text line with
// the group marker of its group after its last field.
#include <QPointF>
#include <QRect>
#include <QStringList>

namespace krevol {
struct DocumentDefinition;
}

namespace krevol::tools {

// Where the editor's picture lies on the page: page unit = offset + scale * editor pixel.
struct EditorToPage
{
    double scale = 1;
    QPointF offset;

    int x(double editorX) const { return qRound(offset.x() + scale * editorX); }
    int y(double editorY) const { return qRound(offset.y() + scale * editorY); }
    // The page rectangle as the editor's picture of `size` shows it.
    QRectF pageInEditor(QSize pageSize) const;
};

EditorToPage sheetEditorToPage(const DocumentDefinition &definition);

// The default calibration lines of calibration type `typeIndex` (3 to 8), in drawing order.
QStringList sheetCalibrationLines(int typeIndex);

} // namespace krevol::tools
