#pragma once
// Ed25519 signatures of downloaded files, checked with OpenSSL.
#include <QByteArray>

namespace krevol {

// True only when `signature` (64 bytes) is the signature of `data` by the
// holder of `publicKey` (32 raw bytes).
bool verifyEd25519(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

} // namespace krevol
