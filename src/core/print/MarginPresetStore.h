#pragma once
// The print dialog's work on the margin preset file in the working folder:
// list, load, look up, append, delete and restore presets. Every failure is
// reported with the name of the operation that failed.
#include "render/MarginPresets.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace krevol {

QString marginPresetFilePath();
QString marginPresetScratchPath(); // "marginesy.bak", left in place after a deletion

// The preset names in file order; nullopt after the report when the file
// cannot be read.
std::optional<QStringList> readMarginPresetNames();

// The settings key that remembers the preset last chosen for pages lying
// that way: portrait pages keep the older key, the landscape page has its own.
const QString &rememberedPresetKey(bool portrait);
// The preset names in file order and the one the print dialog shows for the
// first `pageCount` pages of a document lying that way (the remembered one
// when it prints them, else the first that does); nullopt after the report.
struct MarginPresetChoice
{
    QStringList names;
    QString shown;
};
std::optional<MarginPresetChoice> readMarginPresetChoice(int pageCount, bool portrait);
// Remembers the preset chosen for such pages, when it prints them: one that
// would be refused is not offered again next time.
void rememberMarginPreset(const QString &name, const MarginTexts &texts, int pageCount, bool portrait);
// Loads the values of the last line holding `key` ("<" + name + ">") into
// `texts`; a key no line holds leaves them as they are. False after the report.
bool bFunWczytajWybraneMarginesy(const QString &key, MarginTexts &texts);
// 1 when a line holds `key`, 0 when none does, -1 after the report.
int iFunSprawdzCzyIstnieje(const QString &key);
// Appends "<" + name + ">" + the eight texts joined by ",". The file is
// rewritten whole through a side file, so a failure leaves it as it was.
bool bFunZapiszUstawieniaMarginesow(const QString &name, const MarginTexts &texts);
// Drops every line holding "<" + name + ">": the other lines go to the
// scratch file, which then replaces the preset file.
bool bFunSkasujWpis(const QString &name);
// Replaces the working folder's preset file by the program folder's copy.
bool restoreDefaultMarginPresets();

// A name that cannot be read back from the file (it holds ">" or ",") is
// refused with a message; true when the name may be stored.
bool marginPresetNameAllowed(const QString &name);

// The preset named `requested`, or with "" the one the print dialog would
// show for the first `pageCount` pages of a document lying that way;
// nullopt and the problem when there is none or its values are not numbers.
std::optional<MarginPreset> chosenPreset(const QString &requested, int pageCount, bool portrait, QString &problem);


} // namespace krevol
