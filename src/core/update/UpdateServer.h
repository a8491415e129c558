#pragma once
// Where updates come from and how they are trusted: the server's address (a
// build setting), the public key the installer's signature must verify
// against (built in), certificates trusted besides the system's (tests), and
// the time-out of every transfer.
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QUrl>

namespace krevol {

inline const QString kVersionFilePath = QStringLiteral("/krevol/kolbernia_przys/program/kbr_przys_wersja.bin");
inline const QString kInstallerPath = QStringLiteral("/krevol/kolbernia_przys/program/kbrPsetup.exe");
inline const QByteArray kUpdateAgent = QByteArrayLiteral("UPDATE CHECK");

struct UpdateServer
{
    QUrl base;                            // scheme, host and port
    QByteArray publicKey;                 // 32 raw bytes of the Ed25519 key
    QList<QSslCertificate> trustedCertificates;
    int timeoutMs = 30000;                // a transfer silent this long fails
    // However steadily the bytes come, a transfer ends by its deadline: the
    // version file and the signature within a minute, the installer (at most
    // 512 MiB) within an hour.
    int checkDeadlineMs = 60 * 1000;
    int downloadDeadlineMs = 60 * 60 * 1000;

    // The program's own server and key, from the build settings; the
    // environment variable KREVOL_UPDATE_SERVER overrides the address.
    static UpdateServer builtIn();
    QUrl url(const QString &path) const;
    // HTTPS only; plain HTTP is accepted for a loopback address (tests).
    bool allows(const QUrl &url) const;
};

} // namespace krevol
