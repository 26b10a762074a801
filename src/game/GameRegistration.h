#pragma once
// The game folder's own queue popup (the in-game quit question; the welcome
// scene's one is no queue popup). Called from the one list in
// game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterGame(FeatureRegistry& registry);

}  // namespace Korv
