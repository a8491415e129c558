/*
 * Checks a computed preset's name and then appends the preset to the preset file through the
 * store's functions.
 */
#include "NewMarginPreset.h"

#include "MarginPresetStore.h"
#include "render/AlignmentSolve.h"
#include "system/Runtime.h"

namespace krevol {

bool saveNewMarginPreset(const MarginPreset &preset)
{
    if (!marginPresetNameAllowed(preset.name))
        return false;
    // A name made only of spaces counts as empty.
    if (preset.name.trimmed().isEmpty()) {
        runtime::prompter().message(QStringLiteral("Podaj nazwę nowych ustawień."), QStringLiteral("Brak danych"),
                                    MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    // A result of -1 means the read failure was already reported, so nothing more is shown. A
    // result of 1 means some line already holds the bracketed name.
    const int exists = iFunSprawdzCzyIstnieje(QLatin1Char('<') + preset.name + QLatin1Char('>'));
    if (exists < 0)
        return false;
    if (exists == 1) {
        runtime::prompter().message(QStringLiteral("Ustawienia \"") + preset.name
                                        + QStringLiteral("\" już istnieją. Podaj inną nazwę."),
                                    QStringLiteral("Nowe ustawienia"), MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    return bFunZapiszUstawieniaMarginesow(preset.name, marginTextsOf(preset));
}

} // namespace krevol
