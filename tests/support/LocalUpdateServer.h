#pragma once
// A real HTTPS server on 127.0.0.1 for the update tests: Python's http.server
// in an SSL context, with a certificate made for the test, serving a folder.
// A file "X.announce" beside "X" makes the server announce that length for X
// (a server that breaks off mid-way, or one that announces a giant); a file
// "X.trickle" makes it send X one byte at a time, that many seconds apart.
// Stopped by its process id.
#include "update/UpdateServer.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace krevol::test {

class LocalUpdateServer
{
public:
    LocalUpdateServer();
    ~LocalUpdateServer();
    bool start(); // false when python3 or openssl is missing or the server does not come up
    // Puts a file on the server, at a path such as kInstallerPath.
    void put(const QString &path, const QByteArray &bytes);
    // Signs bytes, or a file, with the test's Ed25519 key.
    QByteArray sign(const QByteArray &bytes);
    QByteArray signFile(const QString &file);
    // Where a file put at `path` lies on the disk (to write a large one in pieces).
    QString served(const QString &path) const;
    // The server as the client sees it: address, the test's certificate, the
    // test's public key, a short time-out.
    UpdateServer server() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QByteArray m_publicKey;
};

} // namespace krevol::test
