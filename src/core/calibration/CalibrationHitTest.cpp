/*
 * Turns a calibration file into boxes the editor's preview can hit, and moves boxes in page units.
 * listedItemBoxes reads the lines the editor lists and parses each into a record. It gives each
 * record its page from the pass rules and widens thin boxes to a grip. itemAt searches those boxes
 * from the last one backwards. movedBox and draggedBox shift coordinates without overflowing 32
 * bits, and draggedBox also holds an on-page box within the page.
 */
#include "CalibrationHitTest.h"

#include "CalibrationItems.h"
#include "render/CalibrationPass.h"
#include "render/CalibrationRecord.h"
#include "system/TextFile.h"

#include <algorithm>
#include <limits>

namespace krevol {
namespace {

// A dotted line or a one-unit box is still easy to grab: at least this many
// page units across, around its middle.
constexpr int kGrip = 8;

int pageOfRecord(const PassRules &rules, const QString &name)
{
    // The first rule whose text the record name contains decides the page, so rule order matters
    // when a name matches several rules.
    for (const RecordRule &rule : rules.records)
        if (name.contains(QLatin1String(rule.nameContains)))
            return rule.page;
    return 0; // graphics and records of no rule belong to page 1
}

QRect grabbableBox(const CalibrationRecord &r)
{
    // Corners are normalised, so a record with x1 > x2 or y1 > y2 still gives a box of positive
    // size.
    QRect box = QRect(QPoint(std::min(r.x1, r.x2), std::min(r.y1, r.y2)),
                      QPoint(std::max(r.x1, r.x2), std::max(r.y1, r.y2)));
    if (box.width() < kGrip)
        box.adjust(-(kGrip - box.width()) / 2, 0, (kGrip - box.width() + 1) / 2, 0);
    if (box.height() < kGrip)
        box.adjust(0, -(kGrip - box.height()) / 2, 0, (kGrip - box.height() + 1) / 2);
    return box;
}

} // namespace

QList<ItemBox> listedItemBoxes(const QString &calibrationPath, bool advanced, const PassRules &rules)
{
    QList<ItemBox> boxes;
    TextLineReader reader(calibrationPath);
    if (!reader.open())
        return boxes;
    QString line;
    CalibrationRecord record;
    while (reader.readLine(line)) {
        if (!isListedCalibrationLine(line, advanced))
            continue;
        // The record is reset for each line, so fields one line leaves out do not carry over from
        // the previous line.
        record = CalibrationRecord();
        vFunWczytajRekordKalibracji(record, line);
        boxes.append({calibrationLineEntry(line), pageOfRecord(rules, record.name), grabbableBox(record)});
    }
    return boxes;
}

QString itemAt(const QList<ItemBox> &boxes, int page, QPointF at)
{
    // Searching backwards makes the later record, drawn on top, win where boxes overlap.
    for (auto it = boxes.crbegin(); it != boxes.crend(); ++it)
        if (it->page == page && QRectF(it->box).contains(at))
            return it->entry;
    return QString();
}

PlacementBox movedBox(PlacementBox box, int dx, int dy)
{
    // A hand-edited record may stand at the very end of the number range.
    const auto shifted = [](qint32 value, int delta) {
        // The sum is taken in 64 bits and then clamped, so an x1 of 2147483647 moved by +1 stays
        // at 2147483647.
        return qint32(std::clamp<qint64>(qint64(value) + delta, std::numeric_limits<qint32>::min(),
                                          std::numeric_limits<qint32>::max()));
    };
    return {shifted(box.x1, dx), shifted(box.y1, dy), shifted(box.x2, dx), shifted(box.y2, dy)};
}

PlacementBox draggedBox(PlacementBox box, int dx, int dy, QSize page)
{
    const auto limited = [](qint32 a, qint32 b, int delta, int extent) {
        const qint64 low = std::min(a, b);
        const qint64 high = std::max(a, b);
        // An axis on which the box already lies partly off the page is moved by the full delta.
        if (low < 0 || high > extent)
            return delta;
        // Otherwise the delta is clamped so the low edge stays at or above 0 and the high edge at
        // or below extent. For example, a box spanning 10 to 50 on a width of 100, asked for dx
        // 70, moves only 50.
        return int(std::clamp<qint64>(delta, -low, extent - high));
    };
    return movedBox(box, limited(box.x1, box.x2, dx, page.width()), limited(box.y1, box.y2, dy, page.height()));
}

} // namespace krevol
