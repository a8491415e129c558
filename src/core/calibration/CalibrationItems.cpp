/*
 * Reads calibration files for the editor's item list and for the item the user selects. A line is
 * listed when it holds ">", and in basic formatting also "ZMIENNA"; its entry is the text between
 * its first character and its first ">". findCalibrationRecord parses the first line that contains
 * the chosen name. A failure to open the file is reported with the calling function's name in the
 * message.
 */
#include "CalibrationItems.h"

#include "system/ErrorReport.h"
#include "system/TextFile.h"

namespace krevol {
namespace {

QString unreadableText(const QString &functionLine, const QString &path, int code)
{
    return functionLine + QStringLiteral("Błąd otwarcia pliku do odczytu\n") + path + QStringLiteral("\nKod błędu: ")
        + QString::number(code);
}

} // namespace

bool isListedCalibrationLine(QStringView line, bool advanced)
{
    if (!line.contains(QLatin1Char('>')))
        return false;
    return advanced || line.contains(QLatin1String("ZMIENNA"));
}

QString calibrationLineEntry(QStringView line)
{
    const qsizetype close = line.indexOf(QLatin1Char('>'));
    // For "<abc>…" the entry is "abc". A line starting with ">", or holding none, gives an empty
    // entry.
    return close > 0 ? line.mid(1, close - 1).toString() : QString();
}

QStringList vFunWczytajZmienneKalibracji(const QString &path, bool advanced)
{
    TextLineReader file(path);
    if (!file.open()) {
        // The report's first word is misspelt in the program's own text; kept as users know it.
        reportError(unreadableText(QStringLiteral("Funckcja: vFunWczytajZmienneKalibracji()\n\n"), path,
                                   file.errorCode()));
        return {};
    }
    QStringList entries;
    QString line;
    while (file.readLine(line))
        if (isListedCalibrationLine(line, advanced))
            entries << calibrationLineEntry(line);
    return entries;
}

RecordLookup findCalibrationRecord(const QString &path, const QString &name, CalibrationRecord &record)
{
    TextLineReader file(path);
    if (!file.open()) {
        reportError(unreadableText(QStringLiteral("Funkcja: VariableComboBoxChange()\n\n"), path, file.errorCode()));
        return RecordLookup::Unreadable;
    }
    // This check comes after opening, so an unreadable file is still reported. Without it, an
    // empty name would match the first line, since every line contains "".
    if (name.isEmpty())
        return RecordLookup::NotFound;
    QString line;
    while (file.readLine(line)) {
        // This is a plain substring match, so a name that is part of a longer item's name matches
        // that item if its line comes first.
        if (line.contains(name)) {
            vFunWczytajRekordKalibracji(record, line);
            return RecordLookup::Found;
        }
    }
    return RecordLookup::NotFound;
}

} // namespace krevol
