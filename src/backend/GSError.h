#pragma once
// The error kinds of every backend operation, as bit flags with one
// combined mask: the user-or-environment errors (offline, a wrong password,
// a wrong code) that are expected and never logged.
#include <cstdint>

namespace Korv {

enum class GSError : std::int32_t {
    None = 0,
    Other = 1,
    InvalidUserDetails = 2,
    NoConnection = 4,
    SchemaValidationError = 8,
    NotAuthenticated = 16,
    ExternalAuthenticationFailed = 32,
    AlreadyLinkedToSameUser = 64,
    InvalidCode = 128,
    FriendCodeGenerationFailed = 256,
    DeprecatedEvent = 512,
    UserOrEnvironmentError = 230,
};

constexpr bool SharesBits(GSError a, GSError b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

}  // namespace Korv
