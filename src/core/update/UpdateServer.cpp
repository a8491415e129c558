#include "UpdateServer.h"

#include <QHostAddress>

namespace krevol {

UpdateServer UpdateServer::builtIn()
{
    UpdateServer server;
    // The environment may point the program at another server (a local mirror, the tests).
    const QString chosen = qEnvironmentVariable("KREVOL_UPDATE_SERVER");
    server.base = QUrl(chosen.isEmpty() ? QStringLiteral(KREVOL_UPDATE_SERVER) : chosen);
    server.publicKey = QByteArray::fromHex(KREVOL_UPDATE_PUBLIC_KEY);
    return server;
}

QUrl UpdateServer::url(const QString &path) const
{
    QUrl result = base;
    result.setPath(path);
    return result;
}

bool UpdateServer::allows(const QUrl &url) const
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

} // namespace krevol
