/*
 * Restores a document type's calibration file from its default copy, but only after the user
 * answers Yes. The default copy in the program folder is copied onto the working-folder path. A
 * failed copy is reported with both paths and the error code.
 */
#include "CalibrationRestore.h"

#include "CalibrationTypes.h"
#include "documents/DocumentDefinition.h"
#include "render/CalibrationFile.h"
#include "system/ErrorReport.h"
#include "system/FileOps.h"
#include "system/Runtime.h"

#include <QFileInfo>

namespace krevol {

CalibrationRestore restoreDefaultCalibration(int typeIndex)
{
    // An index outside the known types returns Declined without asking anything.
    if (typeIndex < 0 || typeIndex >= calibrationTypes().size())
        return CalibrationRestore::Declined;
    const QString question =
        QStringLiteral("Czy na pewno chcesz przywrócić orginalne ustawienia kalibracji dla świadectw\n")
        + restoreQuestionLine(typeIndex);
    if (runtime::prompter().message(question, kRestoreCaption, MessageIcon::Question, MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return CalibrationRestore::Declined;

    // The same file name locates both the working copy and the default copy, so each type has
    // exactly one of each.
    const QString fileName = calibrationTypes().at(typeIndex).fileName;
    const QString target = calibrationFilePathFor(fileName);
    const QString source = defaultCalibrationFilePath(fileName);
    const FileResult copied = copyFileAtomically(source, target);
    if (!copied) {
        // The caption is spelt as the program has always shown it.
        reportError(QStringLiteral("Funkcja: PrzywrocUstawieniaButtonClick()\n\n") + QStringLiteral("Błąd kopiowania pliku\nCel: ")
                        + target + QStringLiteral("\nŹródło: ") + source + QStringLiteral("\nKod błędu: ")
                        + QString::number(copied.code),
                    QStringLiteral("Bład"));
        // Only a result that tests false counts as a failure; the return code is reported as
        // received.
        return CalibrationRestore::Failed;
    }
    return CalibrationRestore::Restored;
}

} // namespace krevol
