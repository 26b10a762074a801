/*
 * Turns bytes from OpenSSL's generator into user keys and hex text, and a seed with an ordinal
 * into a repeatable key. A generator failure throws, so no value is returned without random bytes
 * behind it.
 */
#include "server/Random.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Korv::Server {

namespace {
std::vector<unsigned char> Bytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No random bytes");
    return bytes;
}
}  // namespace

namespace {
constexpr char Alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // 32 symbols
}  // namespace

std::string RandomUserKey() {
    std::string key;
    // 256 is a multiple of 32, so each symbol answers to exactly 8 byte values and none is
    // favoured.
    for (unsigned char b : Bytes(8)) key += Alphabet[b % 32];
    return key;
}

// The + 1 keeps the pair 0, 0 from starting at zero, which the mixing would leave at zero.
std::string SeededUserKey(std::uint64_t seed, std::uint64_t ordinal) {
    // splitmix64 over the pair: fixed by definition, unlike a library engine's distributions.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (ordinal + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    std::string key;
    for (int i = 0; i < 8; ++i, z >>= 5) key += Alphabet[z & 31];
    return key;
}

std::string RandomToken() { return RandomHex(16); }

std::string RandomHex(std::size_t bytes) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string token;
    for (unsigned char b : Bytes(bytes)) {
        token += Hex[b >> 4];
        token += Hex[b & 15];
    }
    return token;
}

}  // namespace Korv::Server
