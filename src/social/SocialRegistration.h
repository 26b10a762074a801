#pragma once
// The social folder's registration: the popup a push message can name.
// Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterSocial(FeatureRegistry& registry);

}  // namespace Korv
