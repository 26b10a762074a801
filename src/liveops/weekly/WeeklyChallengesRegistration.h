#pragma once
// The weekly challenges' registration: their live-ops event type and their
// popups' builders. Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterWeeklyChallenges(FeatureRegistry& registry);

}  // namespace Korv
