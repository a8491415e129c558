#pragma once
// Whether an item's text fits the box its calibration record gives it: the
// text is measured in the record's font, size and style, as it is printed.
// A text wider than its box would be cut at the box's edge on paper.
#include "CalibrationRecord.h"
#include "CanvasText.h"

#include <QList>
#include <QPainter>
#include <QString>

namespace krevol {

struct TextOverflow
{
    QString recordName; // the record's name (a memo line: the memo's name and two characters)
    QString text;
    int widthNeeded = 0;    // page units
    int widthAvailable = 0; // page units
};

// The canvas font becomes the record's: family, size in points, bold,
// italic, underline and strikeout.
void applyRecordFont(const CalibrationRecord &record, QPainter &canvas);
// Wider than any box can be (boxes are held within the coordinate limit):
// the width of a text too long to be worth measuring.
inline constexpr int kWiderThanAnyBox = int(canvas_text::kCoordinateLimit) + 1;

// The width of the text's widest line in the canvas's current font, at most
// kWiderThanAnyBox.
int textWidth(const QPainter &canvas, const QString &text);
// The width of the text's widest line in the record's font, on a page.
int textWidthInRecordFont(const CalibrationRecord &record, const QString &text);
// The overflow of the text in the record's box; an empty text never overflows.
std::optional<TextOverflow> textOverflow(const CalibrationRecord &record, const QString &text);

} // namespace krevol
