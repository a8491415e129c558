#include "TextFit.h"

#include "CanvasText.h"
#include "FontFaces.h"

namespace krevol {

using namespace canvas_text;

int textWidthInRecordFont(const CalibrationRecord &record, const QString &text)
{
    return FontFace(recordFontKey(record)).textWidth(text);
}

std::optional<TextOverflow> textOverflow(const CalibrationRecord &record, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const int available = int(std::clamp<qint64>(qint64(record.x2) - record.x1, 0, kCoordinateLimit));
    const int needed = textWidthInRecordFont(record, text);
    if (needed <= available)
        return std::nullopt;
    return TextOverflow{record.name, text, needed, available, 0, boxRect(record.x1, record.y1, record.x2, record.y2)};
}

} // namespace krevol
