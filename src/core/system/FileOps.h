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
// Copies through a scratch file beside the target, synced to disk, and
// renames it into place (syncing the folder), so the target is either left
// whole or replaced whole. The replaced file's mode is kept, and its owner
// and group where the user may set them. A target the user may not write is
// not replaced (EACCES). A caller that passes `inPlace` accepts, where the
// folder takes no new file but the target may be written, that the target is
// written in place; `inPlace` then tells so (a failure then may leave the
// target cut short: the source is whole). Without it such a copy fails.
FileResult copyFileAtomically(const QString &source, const QString &target, bool *inPlace = nullptr);
// Writes `bytes` as the whole new content of `target` the same way.
FileResult writeFileAtomically(const QString &target, const QByteArray &bytes, bool *inPlace = nullptr);
// Writes `bytes` as a new file `target`, synced like the above, that never
// takes the place of another: an existing target fails with EEXIST, also
// when another program makes it at the same moment.
FileResult writeNewFileAtomically(const QString &target, const QByteArray &bytes);
// Appends `bytes` to an existing file and syncs it. On a failure the file
// is cut back to its old length (by a rewrite through a side file when it
// cannot be cut), so it never keeps a part of the bytes.
struct AppendResult : FileResult
{
    enum Stage { Open, Write } stage = Write; // where it failed
};
AppendResult appendFileDurably(const QString &path, const QByteArray &bytes);
// Puts a finished scratch file in place of `target` in one step: the scratch
// file is synced to disk, renamed over the target and the folder synced. A
// failure of any step fails the whole and leaves the target as it was (a
// failed folder sync after the rename excepted: then the new content is in
// place but perhaps not yet on the disk).
FileResult replaceFileDurably(const QString &source, const QString &target);
// A new side file beside `target` ("<target>.~zapis.XXXXXX") for content that is
// then put in place by replaceFileDurably, made as the writers above make
// theirs: with the mode of the file it replaces, and its owner and group
// where the user may set them. A target the user may not write gets none
// (EACCES). `fd` is -1 and `code` tells why when there is none.
struct SideFile
{
    int fd = -1;
    QString path;
    int code = 0;
    bool replaces = false; // a target exists
};
SideFile createSideFile(const QString &target);
FileResult renameFile(const QString &source, const QString &target); // replaces the target
FileResult removeFile(const QString &path);
FileResult makeDirectory(const QString &path); // one level; the parent must exist
// Whether the user may write the file, as the system decides it (owner,
// group, others, and the rights of an administrator).
bool isWritableByUser(const QString &path);
// Makes the file writable where the user can: nothing to do when it already
// is; the owner gets the write right back on a file of his own (a copy from
// a CD is read-only). A file of another owner that the user may not write
// stays as it is and gives EACCES; a missing file ENOENT.
FileResult clearReadOnly(const QString &path);

// errno after a failed call, or a best guess for `path` when the call left none.
int lastSystemErrorCode(const QString &path = QString());

} // namespace krevol
