/*
 * Composes a row's key, decides whether its values can be imported, and loads them into the
 * student data.
 */
#include "ImportRow.h"

#include "datafile/StudentBlock.h"
#include "datafile/StudentStore.h"
#include "documents/StudentModel.h"

namespace krevol {

QString ImportRow::key() const
{
    return values.value(student::kSurname) + QLatin1Char(' ') + values.value(student::kFirstName);
}

QString importRefusal(const QHash<QString, QString> &values)
{
    if (values.value(student::kSurname).isEmpty())
        return QStringLiteral("brak nazwiska");
    if (values.value(student::kFirstName).isEmpty())
        return QStringLiteral("brak imienia");
    // A temporary row composes the key exactly as ImportRow::key does, for the storable-key check.
    ImportRow row;
    row.values = values;
    if (!block::isStorableKey(row.key()))
        return BlockRefusal{BlockRefusal::KeyMarks, row.key()}.text();
    return QString();
}

void fillStudentFromRow(const ImportRow &row, StudentModel &student)
{
    // Cleared first, so items the row lacks end up empty.
    student.clearAll();
    for (auto it = row.values.cbegin(); it != row.values.cend(); ++it)
        student.setText(it.key(), it.value());
}

} // namespace krevol
