#pragma once
// The analytics folder's registration: the popup that offers a video to
// double a reward. Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterAnalytics(FeatureRegistry& registry);

}  // namespace Korv
