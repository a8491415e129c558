/*
 * Downloads the installer in two transfers: first the signature, at most 64 bytes, which seeds an
 * Ed25519Verifier, then the installer itself, streamed through a sink that feeds each piece to the
 * verifier and writes it to a SideFileDevice for the target. Every failure goes through fail,
 * which shows a status text and returns false. After the installer transfer the flags are tested
 * in a fixed order, so too large, deadline and write errors are named before a generic connection
 * error. The side file is committed to the target name only after the length and the signature
 * check out.
 */
#include "UpdateDownload.h"

#include "SignatureCheck.h"
#include "UpdateServer.h"
#include "UpdateTransfer.h"
#include "system/FileOps.h"
#include "system/Folders.h"
#include "system/SideFileDevice.h"

#include <QFileInfo>

namespace krevol {
namespace {

// Always false, so callers can write return fail(...); setStatus may be empty, and then nothing is
// shown.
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
    const QString verifyError = QStringLiteral("Błąd weryfikacji pobranego pliku");
    const QString deadlineError = QStringLiteral("Przekroczono czas pobierania pliku");
    // An older download is never left to be started by mistake.
    if (fileExists(target) && !removeFile(target))
        return fail(observer, writeError);
    if (!directoryExists(QFileInfo(target).absolutePath()))
        return fail(observer, writeError);
    // The signature comes first: the installer's hash starts from it, so the
    // installer is checked as it comes and never read again.
    TransferOptions signatureOptions;
    signatureOptions.maxBytes = 64;
    signatureOptions.deadlineMs = server.checkDeadlineMs;
    const Transfer signature = fetchFromUpdateServer(server, kInstallerPath + QStringLiteral(".sig"), signatureOptions);
    if (signature.timedOut)
        return fail(observer, deadlineError);
    // Status 0 means no HTTP answer came at all.
    if (signature.status == 0)
        return fail(observer, connectionError);
    // complete implies a 200 answer, so a signature answered with another status, or cut short,
    // ends here as a verification error.
    if (!signature.complete)
        return fail(observer, verifyError);
    Ed25519Verifier verifier(signature.body, server.publicKey);
    // The installer goes piece by piece into a side file, which takes its
    // name only when it came whole and its signature verifies.
    SideFileDevice side(target);
    if (!side.open(QIODevice::WriteOnly))
        return fail(observer, writeError);
    bool statusShown = false;
    TransferOptions options;
    options.maxBytes = kMaxInstallerBytes;
    options.deadlineMs = server.downloadDeadlineMs;
    options.sink = [&](const QByteArray &piece) {
        verifier.update(piece);
        // The verifier sees every piece even when the write then fails; a short write returns
        // false and stops the transfer with sinkFailed.
        return side.write(piece) == piece.size();
    };
    options.started = [&](qint64 announced) {
        // Without a Content-Length the gauge and status stay untouched and statusShown stays
        // false, which fails the download below.
        if (announced < 0)
            return;
        if (observer.setRange)
            observer.setRange(announced);
        if (observer.setStatus)
            observer.setStatus(QStringLiteral("Pobieranie nowej wersji programu"));
        statusShown = true;
    };
    options.progress = observer.setProgress;
    const Transfer installer = fetchFromUpdateServer(server, kInstallerPath, options);
    if (installer.tooLarge)
        return fail(observer, QStringLiteral("Plik instalacyjny jest za duży (ponad ")
                                  + QString::number(kMaxInstallerBytes / (1024 * 1024)) + QStringLiteral(" MB)"));
    if (installer.timedOut)
        return fail(observer, deadlineError);
    if (installer.sinkFailed)
        return fail(observer, writeError);
    if (!installer.ok)
        return fail(observer, connectionError);
    if (installer.announcedLength < 0 || !statusShown)
        return fail(observer, QStringLiteral("Błąd podczas próby czytania pliku..."));
    // received must equal the announced length, so a body shorter or longer than announced is
    // refused; verified runs only when the earlier tests pass.
    if (!installer.complete || installer.received != installer.announcedLength || !verifier.verified())
        return fail(observer, verifyError);
    if (!side.commit()) {
        // The target is removed as well, so that a failed commit leaves no file at the target
        // path.
        removeFile(target);
        return fail(observer, writeError);
    }
    return true;
}

} // namespace krevol
