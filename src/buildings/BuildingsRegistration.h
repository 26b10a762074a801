#pragma once
// The buildings folder's registration: its balancing classes into the factory
// table. Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterBuildings(FeatureRegistry& registry);

}  // namespace Korv
