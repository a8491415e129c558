#include "OverflowReport.h"

#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"

#include <QHash>
#include <algorithm>
#include <limits>

namespace krevol {
namespace {

// The item a record prints: the record's own name, or for a memo line the
// memo's name (the record's name without its two line characters).
const ItemDefinition *printedItem(const DocumentDefinition &document, const QString &recordName)
{
    if (const ItemDefinition *item = document.item(recordName))
        return item;
    if (recordName.size() > 2)
        if (const ItemDefinition *memo = document.item(recordName.chopped(2)); memo && memo->isMemo())
            return memo;
    return nullptr;
}

// The page infix of a name ("_STR1" or "_STR2"), "" on one-page documents.
QString pageOf(const QString &name)
{
    return name.contains(QLatin1String("_STR2")) ? QStringLiteral("_STR2")
        : name.contains(QLatin1String("_STR1"))  ? QStringLiteral("_STR1")
                                                 : QString();
}

QString placeOf(const DocumentDefinition &document, const QHash<QString, CalibrationRecord> &records,
                const QString &recordName)
{
    const ItemDefinition *item = printedItem(document, recordName);
    if (!item)
        return recordName;
    if (!item->isVariable())
        return item->caption.isEmpty() ? item->name : item->caption.simplified();
    // A memo is named by the text nearest to its first line.
    const QString anchor = item->isMemo() ? item->name + QStringLiteral("01") : item->name;
    if (!records.contains(anchor))
        return item->name;
    const CalibrationRecord &at = records.value(anchor);
    const QRectF box(QPointF(at.x1, at.y1), QPointF(at.x2, at.y2));
    QString nearest = item->name;
    double nearestDistance = std::numeric_limits<double>::max();
    for (const ItemDefinition &label : document.items) {
        // Words only: a slash or a single letter names no place.
        if (label.isVariable() || label.caption.simplified().size() < 3 || pageOf(label.name) != pageOf(item->name)
            || !records.contains(label.name))
            continue;
        const CalibrationRecord &r = records.value(label.name);
        // From the label's centre to the nearest point of the item's box.
        const QPointF centre((r.x1 + r.x2) / 2.0, (r.y1 + r.y2) / 2.0);
        const double dx = std::max({box.left() - centre.x(), 0.0, centre.x() - box.right()});
        const double dy = std::max({box.top() - centre.y(), 0.0, centre.y() - box.bottom()});
        const double distance = dx * dx + dy * dy;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = label.caption.simplified();
        }
    }
    return nearest;
}

} // namespace

QString overflowPlace(const DocumentDefinition &document, const QString &recordName)
{
    return placeOf(document, readCalibrationRecords(calibrationFilePathFor(document.calibrationFile)), recordName);
}

QString overflowList(const DocumentDefinition &document, const QList<TextOverflow> &overflows)
{
    if (overflows.isEmpty())
        return QString();
    const QHash<QString, CalibrationRecord> records = readCalibrationRecords(calibrationFilePathFor(document.calibrationFile));
    QStringList lines;
    for (const TextOverflow &overflow : overflows)
        lines << placeOf(document, records, overflow.recordName) + QStringLiteral(": \"") + overflow.text
                + QLatin1Char('"');
    return lines.join(QLatin1Char('\n'));
}

QString overflowQuestion(const QString &list)
{
    return QStringLiteral("Niektóre pola nie mieszczą się na druku i zostaną obcięte:\n") + list
        + QStringLiteral("\nCzy mimo to drukować ?");
}

} // namespace krevol
