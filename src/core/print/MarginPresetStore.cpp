/*
 * Reads and rewrites the margin preset file in the working folder, where each preset is one line
 * made of "<name>" and its texts joined by commas. The parsed list comes from MarginPresetFile,
 * while plain lookups scan the lines with a line reader. Writes build the whole new content first
 * and then replace the file in one step, by an atomic write or a scratch-file copy, rather than
 * editing it in place. Failures are reported with the operation's name, except in chosenPreset,
 * which hands its problem back to the caller.
 */
#include "MarginPresetStore.h"

#include "system/Cp1250.h"
#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/Folders.h"
#include "system/Runtime.h"
#include "system/Settings.h"
#include "system/TextFile.h"

#include <cerrno>

namespace krevol {
namespace {

// The scratch file sits in the working folder beside the preset file; bFunSkasujWpis writes the
// kept lines to it and then copies it over the preset file.
const QString kScratchName = QStringLiteral("marginesy.bak");

// Every preset line starts with this bracketed form, and lookups search for it: the name "A4"
// gives "<A4>".
QString keyOf(const QString &name)
{
    return QLatin1Char('<') + name + QLatin1Char('>');
}

void reportCannotRead(const QString &function, const QString &path, int code)
{
    reportError(standardErrorText(function, QStringLiteral("Błąd otwarcia pliku do odczytu\n"), path, code));
}

// The preset file's lines; nullopt after the report naming `function`.
std::optional<QStringList> readLines(const QString &function)
{
    // The whole file is read into memory before anything is written, so a caller that rewrites the
    // file never reads and writes it at once.
    TextLineReader reader(marginPresetFilePath());
    if (!reader.open()) {
        reportCannotRead(function, reader.path(), reader.errorCode());
        return std::nullopt;
    }
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines << line;
    return lines;
}

// The lines as Windows-1250 text with CR LF; false when a character cannot be held.
bool encodeLines(const QStringList &lines, QByteArray &bytes)
{
    // Each line is encoded on its own and followed by CR LF, so the lines "a" and "b" give
    // "a\r\nb\r\n". The first line that fails stops the loop and leaves bytes partly filled, and
    // the caller then drops them.
    for (const QString &line : lines) {
        QByteArray encoded;
        if (!cp1250::encode(line, encoded))
            return false;
        bytes += encoded + "\r\n";
    }
    return true;
}

// The preset file read for the dialog's list; nullopt after the report.
std::optional<MarginPresetFile> readPresetList()
{
    MarginPresetFile file(marginPresetFilePath());
    if (!file.read()) {
        reportCannotRead(QStringLiteral("bFunWczytajListeUstawienMarginesow"), file.path(), file.errorCode());
        return std::nullopt;
    }
    return file;
}

} // namespace

QString marginPresetFilePath()
{
    return workingFile(kMarginPresetFileName);
}

QString marginPresetScratchPath()
{
    return workingFile(kScratchName);
}

std::optional<QStringList> readMarginPresetNames()
{
    const std::optional<MarginPresetFile> file = readPresetList();
    if (!file)
        return std::nullopt;
    return file->names();
}

const QString &rememberedPresetKey(bool portrait)
{
    return portrait ? settings::kMargins : settings::kLandscapeMargins;
}

std::optional<MarginPresetChoice> readMarginPresetChoice(int pageCount, bool portrait)
{
    const std::optional<MarginPresetFile> file = readPresetList();
    if (!file)
        return std::nullopt;
    return MarginPresetChoice{
        file->names(),
        file->chooseName(strFunWczytajDanaZPlikuUstawien(rememberedPresetKey(portrait)), pageCount, portrait)};
}

void rememberMarginPreset(const QString &name, const MarginTexts &texts, int pageCount, bool portrait)
{
    QString problem;
    // The parse problem is not shown to the user. A preset whose texts are not numbers, or that
    // would not print these pages lying that way, leaves the remembered name unchanged.
    const std::optional<MarginPreset> preset = marginPresetFromTexts(name, texts, problem);
    if (preset && presetFitsPages(*preset, pageCount, portrait))
        bFunZapiszDanaDoPlikuUstawien(rememberedPresetKey(portrait), name);
}

bool bFunWczytajWybraneMarginesy(const QString &key, MarginTexts &texts)
{
    MarginPresetFile file(marginPresetFilePath());
    if (!file.read()) {
        reportCannotRead(QStringLiteral("bFunWczytajWybraneMarginesy"), file.path(), file.errorCode());
        return false;
    }
    const std::optional<QStringList> values = file.valueTextsForKey(key);
    // Values are copied into texts from its first element on. A missing key still returns true, so
    // the result alone does not tell a loaded preset from a missing one.
    if (values)
        std::copy(values->begin(), values->end(), texts.begin());
    return true;
}

int iFunSprawdzCzyIstnieje(const QString &key)
{
    TextLineReader reader(marginPresetFilePath());
    if (!reader.open()) {
        reportCannotRead(QStringLiteral("iFunSprawdzCzyIstnieje"), reader.path(), reader.errorCode());
        return -1;
    }
    QString line;
    // This is a plain substring test, so the key matches anywhere in a line, and the search stops
    // at the first line that holds it.
    while (reader.readLine(line))
        if (line.contains(key))
            return 1;
    return 0;
}

bool bFunZapiszUstawieniaMarginesow(const QString &name, const MarginTexts &texts)
{
    const QString path = marginPresetFilePath();
    // A failed read of the existing file is also reported with this "open for writing" text.
    const auto reportCannotWrite = [&](int code) {
        reportError(QStringLiteral("Funkcja: bFunZapiszUstawieniaMarginesow()\n\nBłąd otwarcia pliku do zapisu\n")
                    + path + QStringLiteral("\nKod błędu :") + QString::number(code));
    };
    // The new line goes after the file's lines, each of which ends in CR LF
    // on the way out, so a last line without one never swallows the new preset.
    QStringList lines;
    if (fileExists(path)) {
        TextLineReader reader(path);
        if (!reader.open()) {
            reportCannotWrite(reader.errorCode());
            return false;
        }
        QString line;
        while (reader.readLine(line))
            lines << line;
    }
    QStringList values(texts.begin(), texts.end());
    // With the name "A4" and texts "10", "5", ... the appended line is "<A4>10,5,...".
    lines << keyOf(name) + values.join(QLatin1Char(','));
    QByteArray bytes;
    if (!encodeLines(lines, bytes)) {
        // An encoding failure is reported with EILSEQ as its code, and the file is not touched.
        reportCannotWrite(EILSEQ);
        return false;
    }
    const FileResult written = writeFileAtomically(path, bytes);
    if (!written) {
        reportCannotWrite(written.code);
        return false;
    }
    return true;
}

bool bFunSkasujWpis(const QString &name)
{
    const QString function = QStringLiteral("bFunSkasujWpis");
    const QString path = marginPresetFilePath();
    const QString scratch = marginPresetScratchPath();
    // A read failure returns here, before the scratch file is opened, so neither file is touched.
    const std::optional<QStringList> lines = readLines(function);
    if (!lines)
        return false;
    TextLineWriter writer(scratch);
    if (!writer.open()) {
        reportError(standardErrorText(function, QStringLiteral("Błąd otwarcia pliku do zapisu\n"), scratch,
                                      writer.errorCode()));
        return false;
    }
    const QString key = keyOf(name);
    // Every line holding the key anywhere is dropped, so duplicate entries of one name all go at
    // once.
    for (const QString &line : *lines)
        if (!line.contains(key))
            writer.writeLine(line);
    // Write errors, including a character the writer cannot encode, show up only at close, while
    // the preset file is still untouched.
    if (!writer.close()) {
        reportError(standardErrorText(function, QStringLiteral("Błąd otwarcia pliku do zapisu\n"), scratch,
                                      writer.encodingError() ? EILSEQ : writer.errorCode()));
        return false;
    }
    // The scratch file is copied rather than renamed, so it remains after a successful deletion.
    const FileResult copied = copyFileAtomically(scratch, path);
    if (!copied) {
        reportError(QStringLiteral("Funkcja: bFunSkasujWpis()\n\nBłąd kopiowania pliku z\n") + scratch
                    + QStringLiteral("\ndo\n") + path + QStringLiteral("\nKod błędu: ") + QString::number(copied.code));
        return false;
    }
    return true;
}

bool restoreDefaultMarginPresets()
{
    const QString source = programFile(kMarginPresetFileName);
    const QString target = marginPresetFilePath();
    const FileResult copied = copyFileAtomically(source, target);
    if (!copied) {
        reportError(QStringLiteral("Funkcja: ResetButtonClick()\n\nBłąd kopiowania plik z\n") + source
                    + QStringLiteral("\ndo\n") + target + QStringLiteral("\nKod błędu :")
                    + QString::number(copied.code));
        return false;
    }
    return true;
}

bool marginPresetNameAllowed(const QString &name)
{
    // Only ">" and "," are refused: ">" would end the key early and "," would split the values. A
    // "<" in the name is allowed.
    if (!name.contains(QLatin1Char('>')) && !name.contains(QLatin1Char(',')))
        return true;
    runtime::prompter().message(QStringLiteral("Nazwa ustawień nie może zawierać znaków \">\" ani \",\"."),
                                QStringLiteral("Nowe ustawienia"), MessageIcon::Warning, MessageButtons::Ok);
    return false;
}

std::optional<MarginPreset> chosenPreset(const QString &requested, int pageCount, bool portrait, QString &problem)
{
    MarginPresetFile presets(workingFile(kMarginPresetFileName));
    if (!presets.read()) {
        problem = QStringLiteral("Nie można odczytać pliku: ") + presets.path();
        return std::nullopt;
    }
    // An empty request picks the name the same way readMarginPresetChoice does, from the name
    // remembered for this orientation.
    const QString name = requested.isEmpty()
        ? presets.chooseName(strFunWczytajDanaZPlikuUstawien(rememberedPresetKey(portrait)), pageCount, portrait)
        : requested;
    // An empty file is named as such. An empty choice while the file has presets goes on to the
    // lookup below.
    if (name.isEmpty() && presets.names().isEmpty()) {
        problem = QStringLiteral("Brak ustawień marginesów w pliku: ") + presets.path();
        return std::nullopt;
    }
    if (!presets.names().contains(name)) {
        problem = QStringLiteral("Brak ustawień marginesów: ") + name;
        return std::nullopt;
    }
    return presets.preset(name, &problem);
}

} // namespace krevol
