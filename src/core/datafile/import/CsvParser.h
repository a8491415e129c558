#pragma once
// Comma- or semicolon-separated values as a spreadsheet saves them: fields in
// double quotes may hold separators, quotes (doubled) and line breaks; CR LF,
// LF or CR end a record.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace krevol {

struct CsvRecord
{
    int line = 0;       // the line the record starts on, from 1
    QStringList fields;
};

// A class list has a few columns; a record's fields after this many are
// dropped, so a line of a million separators costs no more than a short one.
inline constexpr qsizetype kMaxCsvFields = 256;

// The separator of the first record: ';' when it holds more semicolons than
// commas outside quotes, ',' otherwise.
QChar detectCsvSeparator(const QString &text);
// Hands each record to `each` in file order, until it returns false.
void parseCsv(const QString &text, QChar separator, const std::function<bool(const CsvRecord &)> &each);
QList<CsvRecord> parseCsv(const QString &text, QChar separator);

// UTF-8 when the bytes are valid UTF-8 (a leading byte order mark dropped),
// Windows-1250 otherwise.
QString decodeSpreadsheetText(const QByteArray &bytes);

} // namespace krevol
