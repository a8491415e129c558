/*
 * Finds the largest printed size for memo lines by measuring sample texts in the forms' font and
 * in the record's font, and keeping the first size at which the editor's width, scaled by that
 * ratio, fits the box.
 */
#include "MemoSample.h"

#include "TextFit.h"
#include "system/Fonts.h"

#include <QFontMetricsF>

namespace krevol {

QString memoSampleProse()
{
    const QString paragraph = QStringLiteral(
        "Uczeń wykazuje duże zaangażowanie w zajęciach sportowych, gra w piłkę nożną i siatkówkę, chętnie "
        "pomaga kolegom w ćwiczeniach, przestrzega zasad bezpieczeństwa i dba o porządek w sali gimnastycznej. "
        "Samodzielnie przygotowuje stanowisko pracy, posługuje się narzędziami zgodnie z instrukcją, "
        "współpracuje w grupie, kończy rozpoczęte zadania i potrafi ocenić efekty swojej pracy. "
        "Zna podstawowe zasady higieny, dba o swój wygląd i estetykę otoczenia, ");
    // The paragraph ends with a comma and a space, so its copies join into one long run of prose.
    return paragraph.repeated(5);
}

int memoLinePoints(const QString &fontName, int largestPoints, int editorWidth, int boxWidth)
{
    const QFontMetricsF editor(formFont());
    const QString samples[] = {memoSampleProse(), QString(200, QLatin1Char('m'))};
    // Sizes are tried from largestPoints downwards and the first that fits both samples wins; when
    // none from largestPoints down to 2 fits, 1 is returned, as it is for a largestPoints of 1 or
    // less.
    for (int points = largestPoints; points > 1; --points) {
        CalibrationRecord record;
        record.fontName = fontName;
        record.fontSize = points;
        bool fits = true;
        for (const QString &sample : samples) {
            // How much wider the same text prints than the editor shows it.
            const double ratio = textWidthInRecordFont(record, sample) / editor.horizontalAdvance(sample);
            // Both samples must fit, with two percent to spare; for example editorWidth 400 and
            // ratio 1.2 give 489.6, so a box of 489 fails and one of 490 passes.
            fits = fits && editorWidth * ratio * 1.02 <= boxWidth;
        }
        if (fits)
            return points;
    }
    return 1;
}

} // namespace krevol
