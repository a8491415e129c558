#pragma once
// Which item of the calibration editor's list lies under a point of the
// preview: the boxes of the listed records on the page each is drawn on.
#include "CalibrationSteps.h"

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

namespace krevol {

struct PassRules;

struct ItemBox
{
    QString entry; // the item list's entry for the record
    int page = 0;  // 0: page 1, 1: page 2
    QRect box;     // page units, grown to a grip for a thin line
};

// The records the editor lists (every one in advanced formatting, the
// variable items in basic), in file order, each with its box and the page
// the document's pass rules draw it on; empty when the file cannot be read.
QList<ItemBox> listedItemBoxes(const QString &calibrationPath, bool advanced, const PassRules &rules);

// The entry of the topmost box on `page` that holds `at` (page units): the
// one drawn last, as the file's later records are drawn over the earlier
// ones. "" when no box holds it.
QString itemAt(const QList<ItemBox> &boxes, int page, QPointF at);

// The box moved by (dx, dy) page units, both edges of each axis together.
PlacementBox movedBox(PlacementBox box, int dx, int dy);
// The same for a drag or a step on the preview: a move that would take an
// edge off the page (0 to its width or height) stops at the edge; an axis
// on which the box already lies off the page is moved as asked.
PlacementBox draggedBox(PlacementBox box, int dx, int dy, QSize page);

} // namespace krevol
