#pragma once
// The tutorials' popups.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterTutorials(FeatureRegistry& registry);

}  // namespace Korv
