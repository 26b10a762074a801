#pragma once
// The registration of the economy's parts that read the city: the popups of
// rewards, of the level-up and of the profit multiplier. Kept apart from the
// economy's own registration because they sit above the buildings. Called
// from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterEconomyCity(FeatureRegistry& registry);

}  // namespace Korv
