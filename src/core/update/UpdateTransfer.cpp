#include "UpdateTransfer.h"

#include "UpdateServer.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>

namespace krevol {
namespace {

// What the network layer keeps of a body before it is taken, and the piece
// taken at a time: memory stays the same for any length.
constexpr qint64 kReadBufferBytes = 256 * 1024;

} // namespace

Transfer fetchFromUpdateServer(const UpdateServer &server, const QString &path, const TransferOptions &options)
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
    reply->setReadBufferSize(kReadBufferBytes);
    QEventLoop loop;
    // The silence time-out alone never ends a server that sends a byte now and then.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        transfer.timedOut = true;
        reply->abort();
    });
    deadline.start(options.deadlineMs);

    bool announced = false;
    bool enough = false;      // the first maxBytes are in and the rest is not wanted
    bool notTheFile = false;  // an answer other than 200: its body is not taken
    auto stop = [&](bool &why) {
        why = true;
        reply->abort();
    };
    auto announce = [&] {
        if (announced)
            return;
        announced = true;
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
            stop(notTheFile);
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        transfer.announcedLength = length.isValid() ? length.toLongLong() : -1;
        if (!options.takeFirstBytesOnly && transfer.announcedLength > options.maxBytes) {
            stop(transfer.tooLarge);
            return;
        }
        if (options.started)
            options.started(transfer.announcedLength);
    };
    auto take = [&] {
        announce();
        while (!notTheFile && !transfer.tooLarge && !transfer.sinkFailed && !enough && reply->bytesAvailable() > 0) {
            const qint64 room = options.maxBytes - transfer.received;
            // One byte more than there is room for tells a body that is too long.
            const qint64 wanted = options.takeFirstBytesOnly ? room : room + 1;
            const QByteArray piece = reply->read(std::min(wanted, kReadBufferBytes));
            if (piece.isEmpty())
                break;
            if (piece.size() > room) {
                stop(transfer.tooLarge);
                break;
            }
            if (options.sink) {
                if (!options.sink(piece)) {
                    stop(transfer.sinkFailed);
                    break;
                }
            } else {
                transfer.body += piece;
            }
            transfer.received += piece.size();
            if (options.progress)
                options.progress(transfer.received);
            if (options.takeFirstBytesOnly && transfer.received >= options.maxBytes)
                stop(enough);
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    deadline.stop();
    transfer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError)
        take();
    transfer.ok = transfer.status == 200 && !notTheFile && !transfer.tooLarge && !transfer.timedOut && !transfer.sinkFailed;
    transfer.complete = transfer.ok && (reply->error() == QNetworkReply::NoError || enough);
    if (transfer.ok)
        announce();
    reply->deleteLater();
    return transfer;
}

} // namespace krevol
