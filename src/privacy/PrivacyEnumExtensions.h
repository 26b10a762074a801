#pragma once
// The player-profile enumerations in the game-wide EnumExtensions.

#include <optional>

#include "content/types/ILocalizedString.h"
#include "core/EnumExtensions.h"
#include "privacy/types/Gender.h"

namespace Korv::EnumExtensions {

Translation::ILocalizedStringPtr ToLocalizedString(std::optional<Gender> gender);

}  // namespace Korv::EnumExtensions
