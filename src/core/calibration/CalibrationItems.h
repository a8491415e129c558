#pragma once
// What the calibration editor reads from a calibration file: the names of the
// items it offers and the record of the item the user picks.
#include "render/CalibrationRecord.h"

#include <QString>
#include <QStringList>

namespace krevol {

// Whether a line gives an entry of the item list: every line holding ">" in
// advanced formatting, only those also holding "ZMIENNA" in basic formatting.
bool isListedCalibrationLine(QStringView line, bool advanced);
// The entry a line gives: the text between its first character and its first ">".
QString calibrationLineEntry(QStringView line);

// vFunWczytajZmienneKalibracji: the entries of the file at `path` in file
// order (duplicates kept). A file that cannot be opened is reported and gives
// an empty list.
QStringList vFunWczytajZmienneKalibracji(const QString &path, bool advanced);

enum class RecordLookup {
    Found,        // `record` holds the first line that contains the name
    NotFound,     // no line contains it; `record` is unchanged
    Unreadable,   // reported; `record` is unchanged
};

// The record of the item `name` as the editor finds it: the first line that
// contains the name anywhere, parsed into `record`. An empty name matches no
// line. A file that cannot be opened is reported (as VariableComboBoxChange).
RecordLookup findCalibrationRecord(const QString &path, const QString &name, CalibrationRecord &record);

} // namespace krevol
