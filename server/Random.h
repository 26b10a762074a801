#pragma once
// Unguessable values from the system's cryptographic generator.
#include <cstdint>
#include <string>

namespace Korv::Server {

// 8 characters of capitals and digits, without the look-alikes 0, O, 1 and I.
std::string RandomUserKey();
// The same 8-character form, drawn from a seed and an ordinal: the same pair
// always gives the same key. For test databases only, where scripts must
// know the codes in advance; such keys are guessable.
std::string SeededUserKey(std::uint64_t seed, std::uint64_t ordinal);
// 32 hexadecimal digits (128 bits).
std::string RandomToken();
// Two hexadecimal digits for each of `bytes` random bytes.
std::string RandomHex(std::size_t bytes);

}  // namespace Korv::Server
