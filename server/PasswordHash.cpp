/*
 * Hashes credentials with scrypt and checks them against the stored text. HashCredential writes
 * the cost parameters and salt into its result, and VerifyCredential reads them back to repeat the
 * same computation, so a stored text needs nothing else beside it. Creating a hash throws on
 * failure, while checking one answers false.
 */
#include "server/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/InvariantNumber.h"

namespace Korv::Server {

namespace {

// These apply to new hashes only, since stored ones carry their own. scrypt needs about 128 * N *
// R bytes, here 16 MiB, and Scrypt below allows 64 MiB; with R at 8, an N of 65536 would no longer
// fit.
constexpr std::uint64_t N = 16384;
constexpr std::uint64_t R = 8;
constexpr std::uint64_t P = 1;
constexpr std::size_t HashBytes = 32;

std::string Hex(const std::vector<unsigned char>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Reads back what Hex writes, so only lower-case digits pass. An empty text gives an empty list,
// not a failure.
std::optional<std::vector<unsigned char>> FromHex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = digit(text[i]), low = digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return bytes;
}

std::optional<std::vector<unsigned char>> Scrypt(const std::string& credential, const std::vector<unsigned char>& salt,
                                                 std::uint64_t n, std::uint64_t r, std::uint64_t p, std::size_t length) {
    std::vector<unsigned char> out(length);
    // OpenSSL returns 1 on success; parameters it rejects, or that need more than the memory
    // limit, end as none.
    if (EVP_PBE_scrypt(credential.data(), credential.size(), salt.data(), salt.size(), n, r, p, 64 * 1024 * 1024,
                       out.data(), out.size()) != 1)
        return std::nullopt;
    return out;
}

}  // namespace

std::string HashCredential(const std::string& credential) {
    std::vector<unsigned char> salt(16);
    // Without this check a failed call could leave the salt at its initial zeros, the same for all
    // credentials.
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) throw std::runtime_error("No random bytes");
    auto hash = Scrypt(credential, salt, N, R, P, HashBytes);
    if (!hash) throw std::runtime_error("scrypt failed");
    // Six parts joined by '$', which occurs in neither decimal nor hex digits, so splitting is
    // unambiguous: "scrypt$16384$8$1$", then 32 hex digits of salt, '$' and 64 of hash.
    return "scrypt$" + std::to_string(N) + "$" + std::to_string(R) + "$" + std::to_string(P) + "$" + Hex(salt) + "$" +
           Hex(*hash);
}

bool VerifyCredential(const std::string& credential, const std::string& stored) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto sep = stored.find('$', start);
        // Empty parts are kept, so "a$$b" counts as three and a lost field cannot shift the others
        // unnoticed.
        parts.push_back(stored.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
        if (sep == std::string::npos) break;
        start = sep + 1;
    }
    if (parts.size() != 6 || parts[0] != "scrypt") return false;
    std::int64_t n = 0, r = 0, p = 0;
    // Bounds keep a damaged row from asking for unbounded work.
    if (!InvariantNumber::TryParseInt64(parts[1], n) || !InvariantNumber::TryParseInt64(parts[2], r) ||
        !InvariantNumber::TryParseInt64(parts[3], p) || n < 2 || n > (1 << 20) || r < 1 || r > 32 || p < 1 || p > 16)
        return false;
    auto salt = FromHex(parts[4]);
    auto expected = FromHex(parts[5]);
    // An empty hash must be refused, because comparing zero bytes would match any credential.
    if (!salt || !expected || expected->empty()) return false;
    // The output length follows the stored hash, so both buffers have the same size in the
    // comparison.
    auto actual = Scrypt(credential, *salt, static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(r),
                         static_cast<std::uint64_t>(p), expected->size());
    // CRYPTO_memcmp takes the same time wherever the bytes differ, which an ordinary memcmp does
    // not promise.
    return actual && CRYPTO_memcmp(actual->data(), expected->data(), expected->size()) == 0;
}

}  // namespace Korv::Server
