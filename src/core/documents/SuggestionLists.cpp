/*
 * Reads the suggestion list files line by line and builds the birth-year suggestions from the
 * current year.
 */
#include "SuggestionLists.h"

#include "system/ErrorReport.h"
#include "system/Folders.h"
#include "system/TextFile.h"

namespace krevol {

bool readSuggestionList(const QString &fileName, const QString &function, QStringList &entries)
{
    const QString path = workingFile(fileName);
    TextLineReader reader(path);
    if (!reader.open()) {
        reportError(QStringLiteral("Funkcja: ") + function + QStringLiteral("()\n\n")
                    + QStringLiteral("Błąd otwarcia pliku do odczytu\n") + path + QStringLiteral("\nKod błędu: ")
                    + QString::number(reader.errorCode()));
        return false;
    }
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines << line;
    // Assigned only after a successful open and the whole read.
    entries = lines;
    return true;
}

QStringList birthYearSuggestions(int currentYear)
{
    QStringList years;
    // Fourteen years, from currentYear - 25 up to currentYear - 12, both ends included.
    for (int year = currentYear - 25; year <= currentYear - 12; ++year)
        years << QString::number(year);
    return years;
}

} // namespace krevol
