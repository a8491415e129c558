/*
 * Reads and writes the settings file one key at a time. A read scans for the first line that
 * contains the key and returns the text after that line's first '>'. A write copies every line to
 * a scratch file, replacing each line that holds the key with key plus value and appending such a
 * line when none did, then puts the scratch copy over the settings with copyFileAtomically. Each
 * failure of a write is reported and returns false.
 */
#include "Settings.h"

#include "Cp1250.h"
#include "ErrorReport.h"
#include "FileOps.h"
#include "Folders.h"
#include "TextFile.h"

namespace krevol {

QString strFunPoZnaczniku(const QString &line)
{
    // For example "<TYLKO DANE>TRUE" gives "TRUE"; a line without '>' is returned whole.
    const qsizetype close = line.indexOf(QLatin1Char('>'));
    return close < 0 ? line : line.mid(close + 1);
}

QString strFunWczytajDanaZPlikuUstawien(const QString &key)
{
    TextLineReader reader(workingFile(settings::kFileName));
    // A missing or unreadable settings file reads as "" for every key, with nothing reported.
    if (!reader.open())
        return QString();
    QString line;
    while (reader.readLine(line)) {
        if (line.contains(key)) {
            const qsizetype close = line.indexOf(QLatin1Char('>'));
            // Unlike strFunPoZnaczniku, a matching line without '>' gives "" here.
            return close < 0 ? QString() : line.mid(close + 1);
        }
    }
    return QString();
}

bool bFunZapiszDanaDoPlikuUstawien(const QString &key, const QString &value)
{
    const QString function = QStringLiteral("bFunZapiszDanaDoPlikuUstawien");
    const QString settingsPath = workingFile(settings::kFileName);
    const QString scratchPath = workingFile(settings::kScratchName);

    TextLineWriter scratch(scratchPath);
    if (!scratch.open()) {
        reportError(standardErrorText(function, QStringLiteral("Błąd otwarcia pliku do zapisu:\n"),
                                      scratchPath, scratch.errorCode()));
        return false;
    }
    TextLineReader reader(settingsPath);
    // The settings file must exist: when it cannot be opened, no key is written, not even a new
    // one.
    if (!reader.open()) {
        scratch.close();
        reportError(standardErrorText(function, QStringLiteral("Błąd otwarcia pliku do odczytu:\n"),
                                      settingsPath, reader.errorCode()));
        return false;
    }
    // The key keeps its brackets, so "<TYLKO DANE>" with "TRUE" becomes the line "<TYLKO
    // DANE>TRUE".
    const QString newLine = key + value;
    bool found = false;
    QString line;
    while (reader.readLine(line)) {
        // Every line that holds the key is replaced, so duplicate lines all get the new value.
        if (line.contains(key)) {
            scratch.writeLine(newLine);
            found = true;
        } else {
            scratch.writeLine(line);
        }
    }
    if (!found)
        scratch.writeLine(newLine);
    reader.close();
    // The write errors are seen only on close, including a character the file's encoding cannot
    // hold; in that case the characters of the new line that cannot be written are quoted.
    if (!scratch.close()) {
        // The settings file is only replaced by a complete scratch copy.
        const QString reason = scratch.encodingError()
            ? QStringLiteral("Tekst zawiera znaki, których nie można zapisać w pliku (")
                + cp1250::unencodableCharacters(newLine) + QStringLiteral("):\n")
            : QStringLiteral("Błąd zapisu pliku:\n");
        reportError(standardErrorText(function, reason, scratchPath, scratch.errorCode()));
        return false;
    }
    // The scratch file stays; a synced copy of it is renamed over the
    // settings, so a failure at any point leaves the old settings whole.
    const FileResult copied = copyFileAtomically(scratchPath, settingsPath);
    if (!copied) {
        reportError(QStringLiteral("Funkcja: bFunZapiszDanaDoPlikuUstawien()\n\n")
                    + QStringLiteral("Błąd kopiowania pliku\nz:\n") + scratchPath
                    + QStringLiteral("\ndo:\n") + settingsPath
                    + QStringLiteral("\nKod błędu: ") + QString::number(copied.code));
        return false;
    }
    return true;
}

bool settingIsTrue(const QString &key)
{
    // The comparison is exact, so "true" or "TRUE " with a trailing blank reads as false.
    return strFunWczytajDanaZPlikuUstawien(key) == settings::kTrue;
}

bool writeBoolSetting(const QString &key, bool value)
{
    return bFunZapiszDanaDoPlikuUstawien(key, value ? settings::kTrue : settings::kFalse);
}

} // namespace krevol
