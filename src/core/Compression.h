#pragma once
// Texts to bytes for the network: UTF-8, Base64 and gzip (cloud saves,
// island data, telemetry), and the hashed password form the backend's login
// expects.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korv {

using Bytes = std::vector<std::uint8_t>;

// Raised by Decompress for data that is not a valid gzip stream.
class InvalidDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StringCompression {
public:
    // Texts are UTF-8 already; these only change the container.
    static Bytes ToBytes(std::string_view input);
    // Invalid UTF-8 sequences become U+FFFD.
    static std::string FromBytes(const Bytes& input);
    static std::string ToBase64(std::string_view input);
    // One gzip member (deflate, default level) holding the text's UTF-8 bytes.
    static Bytes Compress(std::string_view input);
    // Inflates gzip data; throws InvalidDataError when it is not gzip or
    // would inflate past maxOutput bytes (another player's file may be a
    // bomb).
    static std::string Decompress(const Bytes& input, std::size_t maxOutput = SIZE_MAX);
};

// Only for the backend account's login and registration: the protocol
// wants an unsalted SHA-1 of the password. Never log what goes in or out.
class SecurityUtils {
public:
    // SHA-1 of the text's ASCII form (each character outside ASCII becomes
    // '?'), as 40 upper-case hex digits.
    static std::string ToHashedString(std::string_view text);
};

}  // namespace Korv
