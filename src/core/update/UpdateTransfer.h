#pragma once
// One blocking download from the update server on the calling thread (its
// own network manager and event loop), with the agent name, the transfer
// time-out, HTTPS only and a cap on what the server may send.
#include <QByteArray>
#include <QString>
#include <functional>

namespace krevol {

struct UpdateServer;

struct Transfer
{
    bool ok = false;           // connected and the server answered 200
    QByteArray body;           // at most the cap
    qint64 announcedLength = -1; // Content-Length, -1 when the server gave none
    bool complete = false;     // the transfer ended without an error
};

Transfer fetchFromUpdateServer(const UpdateServer &server, const QString &path, qint64 maxBytes,
                               const std::function<void(qint64 announced)> &started = {},
                               const std::function<void(qint64 received)> &progress = {});

} // namespace krevol
