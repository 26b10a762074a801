#pragma once
// How a backend request proves it comes from a holder of the service's
// secret: an HMAC-SHA256 over the method, the path, a timestamp, a nonce
// used once and the SHA-256 of the body, carried in four headers beside the
// key. The client signs with it, the local server checks with it.
#include <string>
#include <string_view>

namespace Korv::RequestSignature {

inline constexpr const char* KeyHeader = "X-Korv-Key";
inline constexpr const char* TimestampHeader = "X-Korv-Timestamp";
inline constexpr const char* NonceHeader = "X-Korv-Nonce";
inline constexpr const char* SignatureHeader = "X-Korv-Signature";

// Lower-case hex of the SHA-256 of the bytes.
std::string Sha256Hex(std::string_view bytes);
// The signed text: one line each for method, path, timestamp (Unix seconds),
// nonce and the body's hash.
std::string CanonicalText(std::string_view method, std::string_view path, std::string_view timestamp,
                          std::string_view nonce, std::string_view body);
// Lower-case hex of the HMAC-SHA256 of the canonical text under the secret.
std::string Sign(std::string_view secret, std::string_view method, std::string_view path, std::string_view timestamp,
                 std::string_view nonce, std::string_view body);
// Compares in time that does not depend on where the texts differ.
bool ConstantTimeEqual(std::string_view a, std::string_view b);
// 32 hex digits from the system's cryptographic generator.
std::string RandomNonce();

}  // namespace Korv::RequestSignature
