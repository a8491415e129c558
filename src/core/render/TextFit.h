#pragma once
// Whether an item's text fits the box its calibration record gives it: the
// text is measured in the record's font, size and style, as it is printed.
// A text wider than its box would be cut at the box's edge on paper.
#include "CalibrationRecord.h"
#include "CanvasText.h"

#include <QRect>
#include <QString>
#include <optional>

namespace krevol {

struct TextOverflow
{
    QString recordName = {}; // the record's name (a memo line: the memo's name and two characters)
    QString text = {};
    int widthNeeded = 0;    // page units
    int widthAvailable = 0; // page units
    int page = 0;           // 0 or 1
    QRect box = {};         // the record's box as drawn, page units
};

// Wider than any box can be (boxes are held within the coordinate limit):
// the width of a text too long to be worth measuring.
inline constexpr int kWiderThanAnyBox = int(canvas_text::kCoordinateLimit) + 1;

// The width of the text's widest line in the record's font, at most
// kWiderThanAnyBox.
int textWidthInRecordFont(const CalibrationRecord &record, const QString &text);
// The overflow of the text in the record's box; an empty text never overflows.
std::optional<TextOverflow> textOverflow(const CalibrationRecord &record, const QString &text);

} // namespace krevol
