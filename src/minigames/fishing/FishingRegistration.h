#pragma once
// The fishing minigame popup's builder, registered from the game's one list
// in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterFishing(FeatureRegistry& registry);

}  // namespace Korv
