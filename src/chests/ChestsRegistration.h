#pragma once
// The chests folder's registration: its balancing classes into the factory
// table. Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterChests(FeatureRegistry& registry);

}  // namespace Korv
