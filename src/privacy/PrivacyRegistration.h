#pragma once
// The privacy folder's registration: its popups' builders. Called from the
// one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterPrivacy(FeatureRegistry& registry);

}  // namespace Korv
