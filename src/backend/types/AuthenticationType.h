#pragma once
// How the player signs in to the backend.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class AuthenticationType : std::int32_t {
    None = 0,
    Username = 1,
    GooglePlayGames = 2,
    GameCenter = 3,
};

KORV_ENUM_NAMES(AuthenticationType,
                {AuthenticationType::None, "None"},
                {AuthenticationType::Username, "Username"},
                {AuthenticationType::GooglePlayGames, "GooglePlayGames"},
                {AuthenticationType::GameCenter, "GameCenter"})

}  // namespace Korv
