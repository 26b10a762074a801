#pragma once
// The quests' enumerations in the game-wide EnumExtensions.

#include "content/types/ILocalizedString.h"
#include "core/EnumExtensions.h"
#include "quests/types/TutorialCharacterType.h"

namespace Korv::EnumExtensions {

Translation::ILocalizedStringPtr ToCharacterName(TutorialCharacterType type);

}  // namespace Korv::EnumExtensions
