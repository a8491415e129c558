#pragma once
// The installer download: into working folder/aktualizacja/nowy.exe, only
// when the whole announced length came and its Ed25519 signature (the
// installer's name + ".sig" beside it on the server) verifies against the
// built-in key. The installer is streamed into a side file beside the target
// (never held in memory), which is synced and renamed into place only then.
// An installer over kMaxInstallerBytes, or a download past the server's
// deadline, is refused.
#include <QString>
#include <functional>

namespace krevol {

struct UpdateServer;

struct DownloadObserver
{
    std::function<void(qint64 maximum)> setRange;      // the gauge: 0 to the announced length
    std::function<void(qint64 received)> setProgress;
    std::function<void(const QString &text)> setStatus;
};

inline const QString kUpdateFolder = QStringLiteral("aktualizacja");
inline constexpr qint64 kMaxInstallerBytes = 512LL * 1024 * 1024;
QString downloadedInstallerPath(); // working folder + "/aktualizacja/nowy.exe"

// True when the installer is in place and verified; false after the status
// text of the failure.
bool vFunPobierzAktualizacje(const UpdateServer &server, const QString &target, const DownloadObserver &observer);

} // namespace krevol
