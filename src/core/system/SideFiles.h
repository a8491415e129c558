#pragma once
// The side files the program writes a new content into before renaming it
// over its target: "<target>.~zapis.XXXXXX". A save killed half-way (a
// power cut) leaves one behind; the next save of the same target removes it.
// A side file being written is held with an exclusive flock() by its
// writer, and only side files older than a minute are taken for stale, so a
// save another program is making at the same moment is never disturbed.
#include "FileOps.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace krevol {

// mkstemp()'s template for a side file of `target` (encoded path).
QByteArray sideFileTemplate(const QByteArray &target);
// Whether `name` is the name of a side file of a target whose name passes `belongs`.
bool isSideFileName(const QString &name, const std::function<bool(const QString &targetName)> &belongs);

// Marks a freshly made side file as being written (until the descriptor closes).
void holdSideFile(int fd);

// Removes from `folder` this program's side files of the targets that pass
// `belongs` that no one writes any more: regular files only, never through
// a link, and only those last written more than a minute before
// `referenceFd` (a file just made in the same folder, so that both times
// come from the same clock, the file server's on a shared drive). Nothing
// is reported: they hold no one's data.
void removeStaleSideFiles(const QString &folder, const std::function<bool(const QString &targetName)> &belongs,
                          int referenceFd);

// Deletes the regular file `name` in `folder`; a link or anything else by
// that name, or a folder that is itself a link, is left alone (ELOOP,
// EINVAL).
FileResult removeRegularFileIn(const QString &folder, const QString &name);

} // namespace krevol
