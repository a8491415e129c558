#pragma once
// The calibration editor's nine document types (0 to 8) as the editor needs
// them: which of them it offers, which document draws each, the page each is
// printed on, and how the restore question names each.
#include <QList>
#include <QSize>
#include <QString>

namespace krevol {

// The document types whose calibration file exists, in the working folder or
// as a default copy in the program folder, in index order. A type whose files
// are not shipped yet is left out; a working copy lost since start-up keeps
// its type listed (choosing it then reports the missing file).
QList<int> availableCalibrationTypes();

// The catalogue index of the document the editor previews for type
// `typeIndex` (the first document whose calibration file it is); -1 when none.
int catalogueIndexOfCalibrationType(int typeIndex);

// The page the items of that type are placed on, in page units.
QSize calibrationPageSize(int typeIndex);

// The line that names the type in the restore question ("Kolbernia klasa I\n\n").
QString restoreQuestionLine(int typeIndex);

} // namespace krevol
