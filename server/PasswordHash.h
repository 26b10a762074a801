#pragma once
// Account credentials as the backend service keeps them: a salted scrypt
// hash with its parameters in the stored text, so they can be raised later
// without breaking the rows already kept.
#include <string>

namespace Korv::Server {

// "scrypt$N$r$p$<salt hex>$<hash hex>" with a fresh 16-byte salt.
std::string HashCredential(const std::string& credential);
// False for any text not of that form.
bool VerifyCredential(const std::string& credential, const std::string& stored);

}  // namespace Korv::Server
