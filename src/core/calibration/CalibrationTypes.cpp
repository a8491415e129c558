/*
 * Maps the editor's calibration type indices to catalogue documents, page sizes and question
 * lines, and lists the types that have a calibration file on disk.
 */
#include "CalibrationTypes.h"

#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"
#include "render/PageUnits.h"
#include "system/FileOps.h"

namespace krevol {

QList<int> availableCalibrationTypes()
{
    QList<int> types;
    for (const CalibrationType &type : calibrationTypes())
        if (fileExists(calibrationFilePathFor(type.fileName))
            || fileExists(defaultCalibrationFilePath(type.fileName)))
            types << type.index;
    return types;
}

int catalogueIndexOfCalibrationType(int typeIndex)
{
    for (const DocumentDefinition &document : documentCatalogue())
        if (document.calibrationTypeIndex == typeIndex)
            return document.index;
    return -1;
}

QSize calibrationPageSize(int typeIndex)
{
    const int document = catalogueIndexOfCalibrationType(typeIndex);
    // Landscape is used only when a document uses the type and is not portrait; a type no document
    // uses falls back to portrait.
    if (document >= 0 && !documentDefinition(document).portrait)
        return kLandscapePageSize;
    return kPortraitPageSize;
}

QString restoreQuestionLine(int typeIndex)
{
    static const char *const lines[] = {
        "Kolbernia klasa I\n\n",
        "Kolbernia klasa II\n\n",
        "Kolbernia koniec\n\n",
        "Arkusz ocen str. 1\n\n",
        "Arkusz ocen str. 1 MEN-I/41b/2\n\n",
        "Arkusz ocen str. 2\n\n",
        "Arkusz ocen str. 2 MEN-I/41b/2\n\n",
        "Arkusz ocen str. 4 MEN-I/41b/2\n\n",
        "Arkusz ocen str. 5 MEN-I/41b/2\n\n",
    };
    // An index outside 0 to 8 gives an empty line.
    if (typeIndex < 0 || typeIndex >= int(std::size(lines)))
        return QString();
    return QString::fromUtf8(lines[typeIndex]);
}

} // namespace krevol
