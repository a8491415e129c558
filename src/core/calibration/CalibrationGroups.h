#pragma once
// Restyling a whole group of a calibration file at once: the four groups of
// the editor's group buttons, when each button may be used, and the rewrite
// of the file (vFunZastosujGrupowo).
#include "render/CalibrationFile.h"

#include <QString>
#include <array>

namespace krevol {

inline constexpr int kCalibrationGroupCount = 4;
inline const QString kGroupApplyCaption = QStringLiteral("Zmiana grupowa");
inline const QString kGroupScratchName = QStringLiteral("pos.tmp");

// Group 0 to 3: variables of page 1, variables of page 2, constants of page 1,
// constants of page 2.
QString calibrationGroupMarker(int group);
QString calibrationGroupQuestion(int group);

// Which of the four group buttons may be used for a document type: the
// variables of page 1 always; those of page 2 on the two-page types (0 to 3);
// the constants only in advanced formatting, page 2's again only on types 0
// to 3. Types 7 and 8 are single pages like 4 to 6 and are treated alike.
std::array<bool, kCalibrationGroupCount> groupButtonStates(int typeIndex, bool advanced);

enum class GroupApply {
    Declined, // the user answered No; nothing was touched
    Applied,  // the file holds the rewritten group
    Failed,   // reported; the calibration file is as it was
};

// Asks the group's question; on Yes rewrites every line of the group in the
// file at `calibrationPath` with `font` (lines outside it unchanged, lines of
// it without their four box fields dropped). The new contents go to "pos.tmp"
// in the working folder, which replaces the file in one rename once it is
// whole on disk.
GroupApply vFunZastosujGrupowo(int group, const QString &calibrationPath, const GroupFont &font);

} // namespace krevol
