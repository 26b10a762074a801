#pragma once
// The social enumerations in the game-wide EnumExtensions.

#include <string>

#include "content/types/ILocalizedString.h"
#include "core/EnumExtensions.h"
#include "social/types/FriendError.h"
#include "social/types/IslandVisitingSource.h"

namespace Korv::EnumExtensions {

Translation::ILocalizedStringPtr ToLocalizedString(FriendError error, int friendListCap);
// The value's number as text: the statistics counters are keyed by it.
std::string ToGameStatsKey(IslandVisitingSource source);

}  // namespace Korv::EnumExtensions
