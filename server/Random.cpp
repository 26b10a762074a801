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

std::string RandomUserKey() {
    static constexpr char Alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";  // 32 symbols
    std::string key;
    for (unsigned char b : Bytes(8)) key += Alphabet[b % 32];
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
