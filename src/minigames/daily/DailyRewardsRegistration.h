#pragma once
// The daily rewards' registration: their popup's builder. Called from the
// one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterDailyRewards(FeatureRegistry& registry);

}  // namespace Korv
