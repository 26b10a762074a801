#pragma once
// Unguessable values from the system's cryptographic generator.
#include <string>

namespace Korv::Server {

// 8 characters of capitals and digits, without the look-alikes 0, O, 1 and I.
std::string RandomUserKey();
// 32 hexadecimal digits (128 bits).
std::string RandomToken();
// Two hexadecimal digits for each of `bytes` random bytes.
std::string RandomHex(std::size_t bytes);

}  // namespace Korv::Server
