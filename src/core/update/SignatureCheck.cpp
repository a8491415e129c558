#include "SignatureCheck.h"

#include <sodium.h>

#include <cstring>

namespace krevol {
namespace {

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// True when the 32-byte little-endian scalar is below the group order L: it
// reduces to itself.
bool isCanonicalScalar(const unsigned char *scalar)
{
    unsigned char wide[64] = {};
    std::memcpy(wide, scalar, 32);
    unsigned char reduced[32];
    crypto_core_ed25519_scalar_reduce(reduced, wide);
    return std::memcmp(reduced, scalar, 32) == 0;
}

} // namespace

struct Ed25519Verifier::Hash
{
    crypto_hash_sha512_state state;
};

Ed25519Verifier::Ed25519Verifier(const QByteArray &signature, const QByteArray &publicKey)
    : m_hash(std::make_unique<Hash>()), m_signature(signature), m_publicKey(publicKey)
{
    m_wellFormed = sodium_init() >= 0 && signature.size() == crypto_sign_BYTES
        && publicKey.size() == crypto_sign_PUBLICKEYBYTES && isCanonicalScalar(bytes(signature) + 32);
    crypto_hash_sha512_init(&m_hash->state);
    // R, then A, then the data: the hash the signer took.
    crypto_hash_sha512_update(&m_hash->state, bytes(signature), std::min<qsizetype>(signature.size(), 32));
    crypto_hash_sha512_update(&m_hash->state, bytes(publicKey), size_t(publicKey.size()));
}

Ed25519Verifier::~Ed25519Verifier() = default;

void Ed25519Verifier::update(const QByteArray &piece)
{
    crypto_hash_sha512_update(&m_hash->state, bytes(piece), size_t(piece.size()));
}

bool Ed25519Verifier::verified()
{
    unsigned char digest[crypto_hash_sha512_BYTES];
    crypto_hash_sha512_final(&m_hash->state, digest);
    if (!m_wellFormed)
        return false;
    const unsigned char *r = bytes(m_signature);
    const unsigned char *s = r + 32;
    unsigned char k[crypto_core_ed25519_SCALARBYTES];
    crypto_core_ed25519_scalar_reduce(k, digest);
    unsigned char sb[crypto_core_ed25519_BYTES];
    unsigned char ka[crypto_core_ed25519_BYTES];
    unsigned char rka[crypto_core_ed25519_BYTES];
    // Each step refuses a point that does not decode, a key of small order
    // or off the prime-order group, and a zero result.
    if (crypto_scalarmult_ed25519_base_noclamp(sb, s) != 0
        || crypto_scalarmult_ed25519_noclamp(ka, k, bytes(m_publicKey)) != 0
        || crypto_core_ed25519_add(rka, r, ka) != 0)
        return false;
    return std::memcmp(sb, rka, sizeof sb) == 0;
}

bool verifyEd25519(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    Ed25519Verifier verifier(signature, publicKey);
    verifier.update(data);
    return verifier.verified();
}

} // namespace krevol
