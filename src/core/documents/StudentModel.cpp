/*
 * Keeps the student's data section on top of ItemValues: a clear that carries the birth year, town
 * and voivodeship over, a write that wraps the field lines in the definition's opening and closing
 * lines, and two reads, one from the data file and one for an import, each clearing first. The
 * data-file read also sets currentKey from the surname and first name, and applyFieldLine
 * normalises the gender as it is read.
 */
#include "StudentModel.h"

#include "FieldLine.h"

namespace krevol {

StudentModel::StudentModel() : ItemValues(studentDefinition()) {}

// Any other stored value, empty included, becomes the female text.
QString StudentModel::genderFromStored(const QString &value)
{
    return value == student::kMale ? student::kMale : student::kFemale;
}

QString StudentModel::capitalised(const QString &text)
{
    // Only 'a' to 'z' are raised: "nowak" becomes "Nowak", while "ćwik" stays as it is.
    if (text.isEmpty() || text.at(0) < QLatin1Char('a') || text.at(0) > QLatin1Char('z'))
        return text;
    return text.at(0).toUpper() + text.mid(1);
}

void StudentModel::vFunWyczyscDaneUcznia()
{
    // Saved before the loop empties them and put back after it.
    const QString year = text(student::kBirthYear);
    const QString town = text(student::kBirthTown);
    const QString voivodeship = text(student::kBirthVoivodeship);
    for (const ItemDefinition &item : definition().items) {
        if (item.pickOnly)
            continue; // a pick-only list has no free text to empty
        if (item.name.contains(kEditSuffix) || item.name.contains(kComboSuffix))
            setText(item.name, QString());
    }
    setText(student::kBirthYear, year);
    setText(student::kBirthTown, town);
    setText(student::kBirthVoivodeship, voivodeship);
}

void StudentModel::clearAll()
{
    // Then empties the three carried-over fields and the gender, which the clear above leaves in
    // place.
    vFunWyczyscDaneUcznia();
    for (const QString &name : {student::kBirthYear, student::kBirthTown, student::kBirthVoivodeship, student::kGender})
        setText(name, QString());
}

void StudentModel::vFunZapiszDaneUcznia(QStringList &out) const
{
    out << definition().openingLine();
    writeFieldLines(out);
    out << definition().closingLine();
}

void StudentModel::vFunWczytajDaneUcznia(LineSource &in)
{
    // Clearing first means an item the section does not name ends up empty instead of keeping the
    // previous student's value.
    vFunWyczyscDaneUcznia();
    readSection(in, definition().closingTag());
    // Computed only after the whole section is in, from the fields as read.
    currentKey = composedKey();
}

void StudentModel::vFunImportujDaneUcznia(LineSource &in)
{
    vFunWyczyscDaneUcznia();
    // An import leaves currentKey as it was.
    readSection(in, student::kImportClosingTag);
}

QString StudentModel::composedKey() const
{
    return text(student::kSurname) + QLatin1Char(' ') + text(student::kFirstName);
}

void StudentModel::applyFieldLine(const QString &name, const QString &value)
{
    // Any field name containing the gender item's name is routed here and stored under the gender
    // item itself.
    if (name.contains(student::kGender)) {
        setText(student::kGender, genderFromStored(value));
        return;
    }
    ItemValues::applyFieldLine(name, value);
}

} // namespace krevol
