#pragma once
// Unsaved work after a crash or a power cut: the working copy a program left
// behind is kept at the next start and offered back instead of being deleted.
// Beside the working copy a small file remembers which data file it holds.
#include "system/Folders.h"

#include <QString>

namespace krevol {

class Session;

inline const QString kRecoveryFileName = QStringLiteral("odzyskane.tmp");
inline const QString kRecoverySourceName = QStringLiteral("odzyskane.zrodlo");

// Notes that the working copy now holds `dataFile` ("" for a new, unnamed file).
void rememberWorkingCopySource(const QString &dataFile);
// The data file the working copy was remembered to hold ("" when unknown).
QString rememberedWorkingCopySource();

// At start, where the working copy used to be deleted: a working copy left
// behind becomes the recovery file, unless it holds nothing the data file
// does not (then it simply goes). An older recovery file is replaced only by
// the rename that puts the newer work in its place; when that fails, the work
// stays in the working copy and is offered from there. False when the work
// could not be kept as the recovery file on the disk. Only the program
// holding the instance lock may call this.
bool keepWorkingCopyForRecovery();

// Asks whether the recovery file's work is to be restored. Yes opens it as
// the working copy of its data file, with the changed flag set, and returns
// true; No deletes it. Nothing is asked when there is no recovery file. The
// file it is offered under is the one noted for this very work; a note left
// from other work names none (the work is offered as a new, unnamed file).
bool offerRecoveredWork(Session &session);

} // namespace krevol
