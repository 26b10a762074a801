#pragma once
// The island's enumerations in the game-wide EnumExtensions.

#include <string>

#include "content/types/ILocalizedString.h"
#include "core/EnumExtensions.h"
#include "island/Direction.h"
#include "island/types/RoadType.h"
#include "island/types/SurfaceType.h"
#include "island/types/WalkerType.h"

namespace Korv::EnumExtensions {

// Grid directions. Values without a case log a warning and give None.
Direction Opposite(Direction dir);
bool IsOpposite(Direction dir1, Direction dir2);
Direction Next(Direction dir);      // clockwise
Direction Previous(Direction dir);  // counter-clockwise

// Surfaces.
bool IsLand(SurfaceType type);
// Key "surfacetype_" and the member name in lower case.
Translation::ILocalizedStringPtr ToLocalizedString(SurfaceType type);

// Roads and walkers: a value outside the mapping logs
// "Cannot convert {0} to {1}: {2}" and gives the fallback.
RoadType ToRoadType(WalkerType walkerType);
WalkerType ToWalkerType(RoadType roadType);
// The value's number as text: the statistics counters are keyed by it.
std::string ToGameStatsKey(WalkerType walkerType);

}  // namespace Korv::EnumExtensions
