/*
 * Signs requests with HMAC-SHA256 and provides the nonce and the comparison that go with it. Sign
 * runs over CanonicalText, which takes in the body through Sha256Hex, so signer and checker must
 * build the same text byte for byte. Digests, MACs and nonces all leave through Hex, and an
 * OpenSSL failure becomes an exception.
 */
#include "core/RequestSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Korv::RequestSignature {

namespace {

// High half of the byte first: 0x4F becomes "4f".
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    // Room for the largest digest OpenSSL makes; SHA-256 fills 32 bytes, so the hex has 64 digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest, length);
}

// The order of the parts and the newline after each of the first four belong to the signed format.
// The hash ends the text without a newline, so changing either alters every signature.
std::string CanonicalText(std::string_view method, std::string_view path, std::string_view timestamp,
                          std::string_view nonce, std::string_view body) {
    std::string text;
    for (std::string_view part : {method, path, timestamp, nonce}) {
        text += part;
        text += '\n';
    }
    return text + Sha256Hex(body);
}

std::string Sign(std::string_view secret, std::string_view method, std::string_view path, std::string_view timestamp,
                 std::string_view nonce, std::string_view body) {
    const std::string text = CanonicalText(method, path, timestamp, nonce, body);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &length))
        throw std::runtime_error("HMAC failed");
    return Hex(mac, length);
}

// Different lengths answer at once; the size test must come first because CRYPTO_memcmp reads
// a.size() bytes from both.
bool ConstantTimeEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomNonce() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("No random bytes");
    return Hex(bytes, sizeof bytes);
}

}  // namespace Korv::RequestSignature
