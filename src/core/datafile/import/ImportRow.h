#pragma once
// One student of an import file as read when the file is listed: a row of a
// class list or a block of a lower-secondary school file, with the student
// data it brings and why it cannot be imported, if it cannot.
#include <QHash>
#include <QString>

namespace krevol {

class StudentModel;

struct ImportRow
{
    int line = 0;                   // where the row (or the block's header) starts, from 1
    QString listedKey;              // what the list shows: the block's header key, or the row's key
    QHash<QString, QString> values; // student data item name -> text, each value one line
    QString error;                  // why it cannot be imported; empty when it can
    QString key() const;            // surname, blank, first name
};

// Why a student with these data cannot be imported: "brak nazwiska", "brak
// imienia", or a key that would hold "<" or ">"; empty when it can.
QString importRefusal(const QHash<QString, QString> &values);

// Empties the student data wholly (birth year, town and voivodeship too: no
// value of the previous row carries over) and fills it from the row.
void fillStudentFromRow(const ImportRow &row, StudentModel &student);

} // namespace krevol
