/*
 * Builds the calibration editor's font list. It starts from the mapped font families and adds each
 * non-blank font name from the default calibration file of every type, skipping any name already
 * present in any letter case, then sorts the result.
 */
#include "CalibrationFonts.h"

#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"
#include "system/Fonts.h"

#include <algorithm>

namespace krevol {

QStringList calibrationFontChoices()
{
    QStringList families = mappedFontFamilies();
    for (const CalibrationType &type : calibrationTypes())
        for (const CalibrationRecord &record : readCalibrationRecords(defaultCalibrationFilePath(type.fileName)))
            if (!record.fontName.trimmed().isEmpty() && !families.contains(record.fontName, Qt::CaseInsensitive))
                families << record.fontName;
    // The sort ignores letter case, so "arial" lands before "Verdana" rather than after it.
    std::sort(families.begin(), families.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return families;
}

} // namespace krevol
