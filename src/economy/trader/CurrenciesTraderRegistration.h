#pragma once
// The currency trader's registration: its balancing class, its view among
// the island's templates and its kind in the tile factory. Kept apart from
// the economy's own registration because the trader is a building kind and
// the economy sits below the island. Called from the one list in
// game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterCurrenciesTrader(FeatureRegistry& registry);

}  // namespace Korv
