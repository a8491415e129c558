#include "UpdateDownload.h"

#include "SignatureCheck.h"
#include "UpdateServer.h"
#include "UpdateTransfer.h"
#include "system/FileOps.h"
#include "system/Folders.h"

#include <QFileInfo>

namespace krevol {
namespace {

constexpr qint64 kMaxInstallerBytes = 512LL * 1024 * 1024;

bool fail(const DownloadObserver &observer, const QString &status)
{
    if (observer.setStatus)
        observer.setStatus(status);
    return false;
}

} // namespace

QString downloadedInstallerPath()
{
    return workingFile(kUpdateFolder + QStringLiteral("/nowy.exe"));
}

bool vFunPobierzAktualizacje(const UpdateServer &server, const QString &target, const DownloadObserver &observer)
{
    const QString connectionError = QStringLiteral("Błąd połączenia...");
    const QString writeError = QStringLiteral("Błąd zapisu do pliku");
    // An older download is never left to be started by mistake.
    if (fileExists(target) && !removeFile(target))
        return fail(observer, writeError);
    if (!directoryExists(QFileInfo(target).absolutePath()))
        return fail(observer, writeError);
    bool statusShown = false;
    const Transfer installer = fetchFromUpdateServer(
        server, kInstallerPath, kMaxInstallerBytes,
        [&](qint64 announced) {
            if (announced < 0)
                return;
            if (observer.setRange)
                observer.setRange(announced);
            if (observer.setStatus)
                observer.setStatus(QStringLiteral("Pobieranie nowej wersji programu"));
            statusShown = true;
        },
        observer.setProgress);
    if (!installer.ok)
        return fail(observer, connectionError);
    if (installer.announcedLength < 0 || !statusShown)
        return fail(observer, QStringLiteral("Błąd podczas próby czytania pliku..."));
    const QString verifyError = QStringLiteral("Błąd weryfikacji pobranego pliku");
    if (!installer.complete || installer.body.size() != installer.announcedLength)
        return fail(observer, verifyError);
    const Transfer signature = fetchFromUpdateServer(server, kInstallerPath + QStringLiteral(".sig"), 64);
    if (!signature.complete || !verifyEd25519(installer.body, signature.body, server.publicKey))
        return fail(observer, verifyError);
    if (!writeFileAtomically(target, installer.body)) {
        removeFile(target);
        return fail(observer, writeError);
    }
    return true;
}

} // namespace krevol
