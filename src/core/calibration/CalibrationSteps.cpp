/*
 * Parses the editor's number fields and applies one-unit box moves and font-size steps. Each
 * refuses a result outside its range and leaves the value unchanged when it does.
 */
#include "CalibrationSteps.h"

#include <algorithm>
#include <limits>

namespace krevol {

std::optional<qint32> wholeNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Reading into 64 bits lets a value just past 32 bits, such as "2147483648", be rejected
    // instead of wrapping.
    const qint64 value = trimmed.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

QString notWholeNumberMessage(const QString &field)
{
    return QStringLiteral("Wartość w polu ") + field + QStringLiteral(" nie jest liczbą całkowitą.");
}

bool moveBox(PlacementBox &box, BoxMove move, QSize page)
{
    const bool horizontal = move == BoxMove::Left || move == BoxMove::Right;
    const int delta = move == BoxMove::Left || move == BoxMove::Up ? -1 : 1;
    qint32 &first = horizontal ? box.x1 : box.y1;
    qint32 &second = horizontal ? box.x2 : box.y2;
    const qint64 limit = horizontal ? page.width() : page.height();
    // Only the edge leading the move can leave the page.
    const qint64 leading = delta < 0 ? std::min(first, second) : std::max(first, second);
    const qint64 moved = leading + delta;
    if (moved < 0 || moved > limit)
        return false;
    first += delta;
    second += delta;
    return true;
}

bool stepFontSize(qint32 &size, int delta)
{
    const qint64 stepped = qint64(size) + delta;
    // The sum is taken in 64 bits, so a size at the 32-bit maximum plus one is refused instead of
    // wrapping.
    if (stepped < 1 || stepped > std::numeric_limits<qint32>::max())
        return false;
    size = qint32(stepped);
    return true;
}

} // namespace krevol
