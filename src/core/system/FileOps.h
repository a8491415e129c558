#pragma once
// File and folder operations that tell success and the operating system's
// error code, which the error reports quote.
#include <QByteArray>
#include <QString>

namespace krevol {

struct FileResult
{
    bool ok = true;
    int code = 0; // the system's error code when !ok
    explicit operator bool() const { return ok; }
};

bool fileExists(const QString &path);       // a file (not a folder) exists
bool directoryExists(const QString &path);
FileResult copyFile(const QString &source, const QString &target, bool replace);
// Copies through a scratch file beside the target and renames it into place,
// so the target is either left whole or replaced whole.
FileResult copyFileAtomically(const QString &source, const QString &target);
// Writes `bytes` as the whole new content of `target` the same way.
FileResult writeFileAtomically(const QString &target, const QByteArray &bytes);
FileResult renameFile(const QString &source, const QString &target); // replaces the target
// A finished side file put in place of the target: flushed to the disk, one
// rename over the target, the folder flushed; the target is the old file or
// the new one, whatever happens.
FileResult renameDurably(const QString &sideFile, const QString &target);
FileResult removeFile(const QString &path);
// Flushes a file, or a folder's entries, to the disk (after a rename, the
// folder makes the new name last).
FileResult syncToDisk(const QString &path);
FileResult makeDirectory(const QString &path); // one level; the parent must exist
// Gives the owner write permission back (the "normal" attributes of a file).
FileResult clearReadOnly(const QString &path);

// errno after a failed call, or a best guess for `path` when the call left none.
int lastSystemErrorCode(const QString &path = QString());

} // namespace krevol
