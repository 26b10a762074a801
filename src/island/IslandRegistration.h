#pragma once
// The island folder's registration: its balancing classes into the factory
// table. Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterIsland(FeatureRegistry& registry);

}  // namespace Korv
