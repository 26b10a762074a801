#pragma once
// The quests' enumerations in the game-wide EnumExtensions.

#include "content/localization/ILocalizedString.h"
#include "core/EnumExtensions.h"
#include "quests/TutorialCharacterType.h"

namespace Korv::EnumExtensions {

Translation::ILocalizedStringPtr ToCharacterName(TutorialCharacterType type);

}  // namespace Korv::EnumExtensions
