#pragma once
// The presents event's live-ops type and popups, registered from the game's
// one feature list.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterPresents(FeatureRegistry& registry);

}  // namespace Korv
