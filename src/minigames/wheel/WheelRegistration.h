#pragma once
// The wheel of fortune's popup builder, registered from the game's one list
// in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterWheelOfFortune(FeatureRegistry& registry);

}  // namespace Korv
