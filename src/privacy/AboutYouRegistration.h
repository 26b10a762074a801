#pragma once
// The about-you popup's registration. Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterAboutYou(FeatureRegistry& registry);

}  // namespace Korv
