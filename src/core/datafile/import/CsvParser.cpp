/*
 * Splits spreadsheet text into records. detectCsvSeparator picks the separator from the first
 * line, and the callback form of parseCsv walks the text once, handing each finished record to the
 * caller; the list form collects them. decodeSpreadsheetText turns the bytes into that text first.
 */
#include "CsvParser.h"

#include "system/Cp1250.h"

#include <QStringDecoder>

namespace krevol {

QChar detectCsvSeparator(const QString &text)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote toggles twice and leaves the state unchanged; a line break inside quotes
        // does not end the first record.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
    }
    // A tie, no separators at all included, gives ','.
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

void parseCsv(const QString &text, QChar separator, const std::function<bool(const CsvRecord &)> &each)
{
    CsvRecord record;
    QString field;
    bool quoted = false;      // inside a quoted field
    bool recordStarted = false;
    bool wanted = true;       // false once `each` has had enough
    int line = 1;
    record.line = 1;
    auto endField = [&] {
        if (record.fields.size() < kMaxCsvFields)
            record.fields << field;
        field.clear();
    };
    auto endRecord = [&] {
        endField();
        wanted = each(record);
        record = CsvRecord();
        recordStarted = false;
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size && wanted; ++i) {
        const QChar c = text.at(i);
        // A record's line is set at its first character, so lines inside an earlier quoted field
        // are already counted.
        if (!recordStarted) {
            record.line = line;
            recordStarted = true;
        }
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes a doubled quote is one literal quote; a single one ends the
                // quoting but not the field, so later text is appended to it.
                if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // CR LF counts once: a CR counts only when no LF follows it.
                if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && !(i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // Outside quotes CR LF is one break, and a lone CR or LF also ends the record; an
            // empty line gives a record of one empty field.
            if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++line;
            endRecord();
        } else {
            field += c;
        }
    }
    // A last record without a final break is still handed over.
    if (recordStarted && wanted)
        endRecord();
}

QList<CsvRecord> parseCsv(const QString &text, QChar separator)
{
    QList<CsvRecord> records;
    parseCsv(text, separator, [&records](const CsvRecord &record) {
        records << record;
        return true;
    });
    return records;
}

QString decodeSpreadsheetText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // The decoder is stateless and gets the whole buffer at once, so invalid UTF-8 anywhere sends
    // all the bytes to Windows-1250.
    if (!utf8.hasError())
        return text.startsWith(QChar(0xfeff)) ? text.mid(1) : text;
    return cp1250::decode(bytes);
}

} // namespace krevol
