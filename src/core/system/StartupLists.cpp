/*
 * Applies two lists from the program folder to the working folder: a <FOLDER> line names a
 * sub-folder to create there, and a <PLIK> line names a file to copy from the program folder to
 * the same relative place. The start-up list fills in only what is missing, and any failure stops
 * the start. The update list overwrites its files; once it has been read through, it is renamed or
 * deleted so it is applied only once. Entries that point outside the folders are reported and
 * skipped by staysInside.
 */
#include "StartupLists.h"

#include "ErrorReport.h"
#include "FileOps.h"
#include "Folders.h"
#include "TextFile.h"

#include <QDir>

namespace krevol {
namespace {

const QString kFolderTag = QStringLiteral("<FOLDER>");
const QString kFileTag = QStringLiteral("<PLIK>");
const QString kStartupFunction = QStringLiteral("bFunSprawdzPlikiKatalogi");
const QString kUpdateFunction = QStringLiteral("vFunSprawdzZmanePlikowKatalogow");

// Lists written on Windows name sub-folders with backslashes.
QString relativePath(const QString &text)
{
    // Example: "dane\\wzory" becomes "dane/wzory"; an entry with no backslash comes back
    // unchanged.
    QString path = text;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString afterFirstTagEnd(const QString &line)
{
    // Callers pass only lines that hold a tag, so a '>' is found: "<PLIK>dane\\a.txt" gives
    // "dane\\a.txt".
    return line.mid(line.indexOf(QLatin1Char('>')) + 1);
}

// An entry must stay inside the working and program folders: one that climbs
// out ("../") or names a path of its own is refused with a report naming it,
// and the list goes on with its next line.
bool staysInside(const QString &relative, const QString &function)
{
    // cleanPath folds "a/../b" to "b", which is kept, while "a/../../x" folds to "../x" and is
    // refused, as is the absolute "/etc"; backslashes are already slashes here.
    const QString clean = QDir::cleanPath(relative);
    const bool leaves = QDir::isAbsolutePath(relative) || clean == QStringLiteral("..")
        || clean.startsWith(QStringLiteral("../"));
    if (leaves)
        reportError(QStringLiteral("Funkcja: ") + function + QStringLiteral("()\n\n")
                    + QStringLiteral("Pominięto wpis wskazujący poza katalog programu:\n") + relative);
    return !leaves;
}

} // namespace

bool bFunSprawdzPlikiKatalogi()
{
    const QString listPath = programFile(kStartupListName);
    TextLineReader list(listPath);
    if (!list.open()) {
        reportError(QStringLiteral("Funkcja: bFunSprawdzPlikiKatalogi()\n\n")
                    + QStringLiteral("Błąd otwacia pliku do odczytu:\n") + listPath
                    + QStringLiteral("\nKod błędu: ") + QString::number(list.errorCode()));
        return false;
    }
    QString line;
    while (list.readLine(line)) {
        // The tag opens its line and is removed by its length.
        if (line.contains(kFolderTag)) {
            line = line.mid(kFolderTag.size());
            const QString target = workingFile(relativePath(line));
            if (!staysInside(relativePath(line), kStartupFunction))
                continue;
            // A folder that already exists is left as it is; one that cannot be made ends the
            // start with false.
            if (!directoryExists(target) && !bFunUtworzKatalog(target))
                return false;
        }
        if (line.contains(kFileTag)) {
            line = line.mid(kFileTag.size());
            const QString relative = relativePath(line);
            if (!staysInside(relative, kStartupFunction))
                continue;
            const QString target = workingFile(relative);
            const QString source = programFile(relative);
            // A file already in the working folder is kept as it is; only a missing one is copied.
            if (!fileExists(target)) {
                const FileResult copied = copyFileAtomically(source, target);
                if (!copied) {
                    list.close();
                    reportError(QStringLiteral("Funkcje: bFunSprawdzPlikiKatalogi\n\n")
                                + QStringLiteral("Błąd kopiowania pliku\nz: ") + source
                                + QStringLiteral("\ndo: ") + target
                                + QStringLiteral("\nKod błędu: ") + QString::number(copied.code));
                    return false;
                }
            }
        }
    }
    return true;
}

void vFunSprawdzZmanePlikowKatalogow()
{
    const QString listPath = programFile(kUpdateListName);
    if (!fileExists(listPath))
        return;
    {
        TextLineReader list(listPath);
        if (!list.open())
            return;
        QString line;
        while (list.readLine(line)) {
            if (line.contains(kFolderTag)) {
                const QString relative = relativePath(afterFirstTagEnd(line));
                if (!staysInside(relative, kUpdateFunction))
                    continue;
                const QString target = workingFile(relative);
                if (!directoryExists(target) && !bFunUtworzKatalog(target))
                    return; // the list stays for the next start
            }
            if (line.contains(kFileTag)) {
                const QString relative = relativePath(afterFirstTagEnd(line));
                if (!staysInside(relative, kUpdateFunction))
                    continue;
                const QString target = workingFile(relative);
                const QString source = programFile(relative);
                // Unlike the start-up list, this copies whether or not the target exists,
                // replacing it.
                const FileResult copied = copyFileAtomically(source, target);
                if (!copied) {
                    reportError(QStringLiteral("Funkcja: vFunSprawdzZmanePlikowKatalogow()\n\n")
                                + QStringLiteral("Błąd kopiowania pliku\nz:\n") + source
                                + QStringLiteral("\ndo:\n") + target
                                + QStringLiteral("\nKod błędu: ") + QString::number(copied.code));
                    // Returning here leaves the list in place, so the whole list is tried again at
                    // the next start.
                    return;
                }
            }
        }
    }
    // Applied once: the list is renamed, or deleted when an old one is in the way.
    const QString usedPath = programFile(kUsedUpdateListName);
    if (fileExists(usedPath))
        removeFile(listPath);
    else
        renameFile(listPath, usedPath);
    // If the rename failed, the list is still under its own name; it is deleted here so it is not
    // applied again.
    if (fileExists(listPath))
        removeFile(listPath);
}

} // namespace krevol
