/*
 * Turns a class list's bytes into import rows. The header record maps each column to a student
 * item through its normalised heading, and each later record fills one row. The gender is
 * normalised or taken from the PESEL number, then the row gets its key and importRefusal's
 * verdict.
 */
#include "ClassList.h"

#include "CsvParser.h"
#include "documents/FieldLine.h"
#include "documents/StudentModel.h"

namespace krevol {
namespace {

// Lower case, Polish letters as their base letters, blanks trimmed.
QString columnName(const QString &text)
{
    // The two strings pair letter by letter, nine each, so a Polish letter's index picks its base
    // letter; lower-casing comes first, so only small letters are needed.
    static const QString polish = QStringLiteral("ąćęłńóśźż");
    static const QString base = QStringLiteral("acelnoszz");
    QString name = text.trimmed().toLower();
    for (QChar &c : name) {
        const qsizetype at = polish.indexOf(c);
        if (at >= 0)
            c = base.at(at);
    }
    return name;
}

// Maps a normalised heading to an item name; an unknown heading maps to an empty name, which marks
// its column as ignored.
const QHash<QString, QString> &columnItems()
{
    static const QHash<QString, QString> items{
        {QStringLiteral("nazwisko"), student::kSurname},
        {QStringLiteral("imie"), student::kFirstName},
        {QStringLiteral("plec"), student::kGender},
        {QStringLiteral("data urodzenia"), student::kBirthDay},
        {QStringLiteral("rok urodzenia"), student::kBirthYear},
        {QStringLiteral("miejsce urodzenia"), student::kBirthTown},
        {QStringLiteral("wojewodztwo"), student::kBirthVoivodeship},
        {QStringLiteral("pesel"), student::kPesel},
        {QStringLiteral("nr"), student::kRegisterNumber},
    };
    return items;
}

// "K", "kobieta" and "M", "mężczyzna" (any case, with or without Polish
// letters); anything else leaves the gender for the user to choose.
QString genderOf(const QString &text)
{
    const QString value = columnName(text);
    if (value == QLatin1String("k") || value == QLatin1String("kobieta"))
        return student::kFemale;
    if (value == QLatin1String("m") || value == QLatin1String("mezczyzna"))
        return student::kMale;
    return QString();
}

} // namespace

QList<ImportRow> parseClassList(const QByteArray &bytes, qsizetype maxRows)
{
    const QString text = decodeSpreadsheetText(bytes);
    QList<ImportRow> rows;
    QList<QString> itemOfColumn;
    bool header = true;
    parseCsv(text, detectCsvSeparator(text), [&](const CsvRecord &record) {
        if (header) {
            for (const QString &heading : record.fields)
                itemOfColumn << columnItems().value(columnName(heading));
            header = false;
            return true;
        }
        ImportRow row;
        row.line = record.line;
        bool empty = true;
        // Fields past the header's column count are ignored; a short record simply leaves the
        // later items out.
        for (qsizetype c = 0; c < record.fields.size() && c < itemOfColumn.size(); ++c) {
            const QString value = oneLineValue(record.fields.at(c)).trimmed();
            // A value in an ignored column still makes the row non-empty, so such a row is kept
            // and importRefusal then reports the missing name.
            if (!value.isEmpty())
                empty = false;
            if (itemOfColumn.at(c).isEmpty())
                continue;
            row.values.insert(itemOfColumn.at(c), itemOfColumn.at(c) == student::kGender ? genderOf(value) : value);
        }
        if (empty)
            return true;
        // Without a gender column the PESEL number tells it: its tenth digit is odd for a man.
        const QString pesel = row.values.value(student::kPesel);
        // Used only when the gender column is missing or unrecognised and the PESEL has exactly 11
        // characters with a digit tenth; e.g. a tenth digit of 3 gives male, 4 female.
        if (row.values.value(student::kGender).isEmpty() && pesel.size() == 11 && pesel.at(9).isDigit())
            row.values.insert(student::kGender, pesel.at(9).digitValue() % 2 ? student::kMale : student::kFemale);
        row.listedKey = row.key();
        row.error = importRefusal(row.values);
        rows << row;
        // E.g. with maxRows 2, this returns true after rows 1 and 2 and false after the third.
        return maxRows < 0 || rows.size() <= maxRows;
    });
    return rows;
}

} // namespace krevol
