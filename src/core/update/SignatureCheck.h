#pragma once
// Ed25519 signatures of downloaded files. The data may come piece by piece
// (an installer of hundreds of megabytes is never held whole): its hash is
// taken as the pieces come, k = SHA-512(R || A || data) mod L, and at the
// end [S]B = R + [k]A is checked with libsodium's group operations. A
// signature with S not below L, a key off the prime-order group, or a
// point that does not decode is refused.
#include <QByteArray>

#include <memory>

namespace krevol {

class Ed25519Verifier
{
public:
    // `signature` 64 bytes (R then S), `publicKey` 32 raw bytes.
    Ed25519Verifier(const QByteArray &signature, const QByteArray &publicKey);
    ~Ed25519Verifier();
    void update(const QByteArray &piece);
    // True only when the signature is that of all the pieces given, in order.
    bool verified();

private:
    struct Hash;
    std::unique_ptr<Hash> m_hash;
    QByteArray m_signature;
    QByteArray m_publicKey;
    bool m_wellFormed = false;
};

// The whole data at once.
bool verifyEd25519(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);

} // namespace krevol
