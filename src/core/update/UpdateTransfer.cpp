#include "UpdateTransfer.h"

#include "UpdateServer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace krevol {

Transfer fetchFromUpdateServer(const UpdateServer &server, const QString &path, qint64 maxBytes,
                               const std::function<void(qint64)> &started,
                               const std::function<void(qint64)> &progress)
{
    Transfer transfer;
    const QUrl url = server.url(path);
    if (!server.allows(url))
        return transfer;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, kUpdateAgent);
    request.setTransferTimeout(server.timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!server.trustedCertificates.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(server.trustedCertificates);
        request.setSslConfiguration(ssl);
    }
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    bool announced = false;
    auto announce = [&] {
        if (announced)
            return;
        announced = true;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        transfer.announcedLength = length.isValid() ? length.toLongLong() : -1;
        if (started)
            started(transfer.announcedLength);
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        announce();
        // A server that sends more than it may is cut off.
        const QByteArray chunk = reply->read(maxBytes - transfer.body.size() + 1);
        transfer.body += chunk;
        if (transfer.body.size() > maxBytes) {
            reply->abort();
            return;
        }
        if (progress)
            progress(transfer.body.size());
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError)
        transfer.body += reply->readAll();
    transfer.ok = status == 200 && transfer.body.size() <= maxBytes;
    transfer.complete = transfer.ok && reply->error() == QNetworkReply::NoError;
    if (transfer.ok)
        announce();
    reply->deleteLater();
    return transfer;
}

} // namespace krevol
