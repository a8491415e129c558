#include "EditorLabelPlacement.h"

#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"
#include "render/CalibrationRecord.h"
#include "render/EditorPictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>

namespace krevol {
namespace {

Qt::Alignment horizontalAlignment(qint32 alignment)
{
    switch (alignment) {
    case AlignLeftText:
    case AlignJustified: return Qt::AlignLeft;
    case AlignRightText: return Qt::AlignRight;
    default: return Qt::AlignHCenter;
    }
}

// A caption wider than its printed box (the editor's font is not the
// printer's) grows from the side its alignment holds, so no letter is cut
// off, and stays on the page.
void widenToText(LabelPlacement &placement, int textWidth, int pageWidth)
{
    QRect &rect = placement.rect;
    const int missing = textWidth - rect.width();
    if (missing <= 0)
        return;
    if (placement.alignment & Qt::AlignRight)
        rect.setLeft(rect.left() - missing);
    else if (placement.alignment & Qt::AlignLeft)
        rect.setRight(rect.right() + missing);
    else
        rect.adjust(-missing / 2, 0, missing - missing / 2, 0);
    if (rect.left() < 0)
        rect.moveLeft(0);
    if (pageWidth > 0 && rect.right() >= pageWidth)
        rect.moveRight(pageWidth - 1);
}

} // namespace

std::optional<LabelPlacement> editorLabelPlacement(const DocumentDefinition &definition, const ItemDefinition &label,
                                                   const QFont &font)
{
    // Read once per program run: the defaults do not change while it runs.
    static QHash<QString, QHash<QString, CalibrationRecord>> cache;
    auto found = cache.find(definition.calibrationFile);
    if (found == cache.end())
        found = cache.insert(definition.calibrationFile, readCalibrationRecords(defaultCalibrationFilePath(definition.calibrationFile)));
    const auto record = found->constFind(label.name);
    const bool printed = record != found->constEnd();
    const int height = QFontMetrics(font).height();
    LabelPlacement placement;
    if (!label.editorRect.isNull()) {
        // The form fixes the label's place; the file, where it prints the
        // label, still says how the text sits in it.
        placement.rect = label.editorRect;
        placement.rect.setHeight(std::max(label.editorRect.height(), height));
    } else if (printed) {
        // As the page draws it: one line whose bottom stands a quarter of the
        // point size above the record's bottom edge, in editor pixels by the
        // mapping the picture was drawn with.
        const EditorToPage toPage = editorToPage(definition);
        const auto editorX = [&](double x) { return qRound((x - toPage.offset.x()) / toPage.scale); };
        const double bottom = (record->y2 - record->fontSize / 4 - toPage.offset.y()) / toPage.scale;
        const int left = editorX(record->x1);
        const int right = editorX(record->x2);
        placement.rect = QRect(left, qRound(bottom) - height, std::max(1, right - left), height);
    } else {
        return std::nullopt;
    }
    placement.alignment = (printed ? horizontalAlignment(record->alignment) : Qt::AlignLeft) | Qt::AlignTop;
    widenToText(placement, QFontMetrics(font).horizontalAdvance(label.caption), definition.editorPageSize.width());
    return placement;
}

} // namespace krevol
