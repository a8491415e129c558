#pragma once
// A class list saved from a spreadsheet: a header row naming the columns
// (Nazwisko, Imię, Płeć, Data urodzenia, Rok urodzenia, Miejsce urodzenia,
// Województwo, PESEL, Nr, in any order and letter case, with or without
// Polish letters), then one student a row. Other columns are ignored.
#include "ImportRow.h"

#include <QByteArray>
#include <QList>

namespace krevol {

// The rows after the header row, at most `maxRows` + 1 of them (more tell
// the caller the list is longer than it takes; -1: no limit). A line break
// inside a cell (a spreadsheet's Alt+Enter) becomes a blank. A row without a
// surname or a first name, or whose key would hold "<" or ">", carries an
// error; empty rows are left out.
QList<ImportRow> parseClassList(const QByteArray &bytes, qsizetype maxRows = -1);

} // namespace krevol
