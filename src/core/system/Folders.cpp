/*
 * Resolves the program's two roots and the paths under them: the per-user working folder, found
 * under the system's generic data location and made on demand, and the program folder, which is
 * the executable's folder unless the runtime gives an override. Every file path is built by
 * joinPath, which gives an empty path when the folder is unknown, so a failed lookup never turns
 * into a path at the root. Making the working folder reports a failure and asks the runtime to
 * quit, while workingFolderIfKnown gives the same path without either. The working copy and the
 * note of its source file are deleted together.
 */
#include "Folders.h"

#include "ErrorReport.h"
#include "FileOps.h"
#include "Runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

namespace krevol {
QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString joinPath(const QString &folder, const QString &relative)
{
    if (folder.isEmpty())
        return QString();
    // The separator is added between the parts and then made native, e.g. "/home/u/.local/share"
    // and "data_temp.tmp" give "/home/u/.local/share/data_temp.tmp", with backslashes on Windows.
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + relative);
}

QString workingFolderIfKnown()
{
    const QString base = userDataFolder();
    return base.isEmpty() ? QString() : joinPath(base, kWorkingFolderName);
}

QString strFunSciezkaGlownegoKatalogu()
{
    const QString base = userDataFolder();
    if (base.isEmpty()) {
        // No system call failed here, so ENOENT is quoted as the code in the report.
        reportError(QStringLiteral("strFunSciezkaGlownegoKatalogu()\n\n")
                    + QStringLiteral("Błąd uzyskania ścieżki głównego katalagu.\n")
                    + QStringLiteral("Kod błędu: ") + QString::number(ENOENT));
        return QString();
    }
    const QString path = joinPath(base, kWorkingFolderName);
    if (!directoryExists(path)) {
        // A new account may not have its data folder yet; it is the system's
        // folder, so it is made quietly before the program's own.
        QDir().mkpath(base);
        // After a quit is requested the path is still returned, so callers get a path whose folder
        // may not exist.
        if (!bFunUtworzKatalog(path))
            runtime::requestQuit();
    }
    return path;
}

QString workingFile(const QString &relative)
{
    return joinPath(strFunSciezkaGlownegoKatalogu(), relative);
}

QString strFunSciezkaKataloguProgramu()
{
    const QString overridden = runtime::programFolderOverride();
    if (!overridden.isEmpty())
        return QDir::toNativeSeparators(overridden);
    // The canonical path resolves links, so the folder is the one the executable really lies in
    // rather than the folder of a link to it.
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return QDir::toNativeSeparators(QFileInfo(executable).absolutePath());
}

QString programFile(const QString &relative)
{
    return joinPath(strFunSciezkaKataloguProgramu(), relative);
}

bool bFunUtworzKatalog(const QString &path)
{
    // A folder that already exists counts as success without a call, so repeated calls are
    // harmless; only one level is made, so the parent must exist.
    if (directoryExists(path))
        return true;
    const FileResult made = makeDirectory(path);
    if (!made) {
        reportError(QStringLiteral("Funkcja: bFunUtworzKatalog\n\n")
                    + QStringLiteral("Błąd podczas tworzenia katalogu:\n") + path
                    + QStringLiteral("\nKod błędu: ") + QString::number(made.code));
        return false;
    }
    return true;
}

QString strFunSciezkaKopiiRoboczej()
{
    return workingFile(kWorkingCopyName);
}

bool bFunSkasujKopieRobocza()
{
    const QString path = strFunSciezkaKopiiRoboczej();
    // The note of which data file the working copy holds goes with it.
    const QString source = workingFile(kWorkingCopySourceName);
    // The note is removed first and the result of that removal is ignored; a missing working copy
    // counts as success.
    if (fileExists(source))
        removeFile(source);
    if (!fileExists(path))
        return true;
    const FileResult removed = removeFile(path);
    if (removed)
        return true;
    reportError(QStringLiteral("Funkcja: WinMain()\n\n")
                + QStringLiteral("Błąd podczas próby kasowania pliku\n") + path
                + QStringLiteral("\nKod błędu: ") + QString::number(removed.code));
    return false;
}

} // namespace krevol
