#pragma once
// A class list saved from a spreadsheet: a header row naming the columns
// (Nazwisko, Imię, Płeć, Data urodzenia, Rok urodzenia, Miejsce urodzenia,
// Województwo, PESEL, Nr, in any order and letter case, with or without
// Polish letters), then one student a row. Other columns are ignored.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace krevol {

class StudentModel;

struct ClassListRow
{
    int line = 0;                  // where the row starts in the file
    QHash<QString, QString> values; // student data item name -> text
    QString error;                 // why the row cannot be imported; empty when it can
    QString key() const;           // surname, blank, first name
};

// The rows after the header row. A row without a surname or a first name
// carries an error; empty rows are left out.
QList<ClassListRow> parseClassList(const QByteArray &bytes);

// Empties the student data wholly (birth year, town and voivodeship too: no
// value of the previous row carries over) and fills it from the row.
void fillStudentFromRow(const ClassListRow &row, StudentModel &student);

} // namespace krevol
