#pragma once
// One blocking download from the update server on the calling thread (its
// own network manager and event loop), with the agent name, HTTPS only, the
// time-out of a silent transfer, a deadline for the whole transfer and a
// bound on what the server may send. A body may go piece by piece to a sink
// instead of memory.
#include <QByteArray>
#include <QString>
#include <functional>

namespace krevol {

struct UpdateServer;

struct TransferOptions
{
    qint64 maxBytes = 0;
    // Bytes past maxBytes: refused (the transfer fails, tooLarge), or not
    // read at all (the first maxBytes are the body; more is no error).
    bool takeFirstBytesOnly = false;
    int deadlineMs = 60000; // the whole transfer, however steadily the bytes come
    // Takes the body piece by piece instead of Transfer::body; false (a
    // failed write) stops the transfer.
    std::function<bool(const QByteArray &piece)> sink;
    std::function<void(qint64 announced)> started;  // once, when the headers came
    std::function<void(qint64 received)> progress;
};

struct Transfer
{
    int status = 0;              // the HTTP status; 0 when no answer came
    bool ok = false;             // connected, the server answered 200, nothing refused, no deadline passed
    QByteArray body;             // at most maxBytes; empty when a sink took it
    qint64 received = 0;         // bytes of the body taken
    qint64 announcedLength = -1; // Content-Length, -1 when the server gave none
    bool complete = false;       // the whole body (or the first maxBytes) came without an error
    bool tooLarge = false;       // the body, or its announced length, is over maxBytes
    bool timedOut = false;       // the whole-transfer deadline passed
    bool sinkFailed = false;
};

Transfer fetchFromUpdateServer(const UpdateServer &server, const QString &path, const TransferOptions &options);

} // namespace krevol
