#pragma once
// Restoring a document type's calibration file from its default copy in the
// program folder (the editor's "Przywróć oryginalne ustawienia fomatowania").
#include <QString>

namespace krevol {

inline const QString kRestoreCaption = QStringLiteral("Reset");

enum class CalibrationRestore {
    Declined, // the user answered No; nothing was touched
    Restored, // the working copy equals the default copy
    Failed,   // reported; the working copy is as it was
};

// Asks whether to restore type `typeIndex` (0 to 8); on Yes copies the default
// copy beside the working copy and renames it over, so a failed restore
// leaves the working copy as it was.
CalibrationRestore restoreDefaultCalibration(int typeIndex);

} // namespace krevol
