#pragma once
// The ui folder's registration: the builders of the popups that live below
// the features (the generic message popup, which the storage warning, the
// unavailable surface and the update notice show, and the language
// selection). Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterUI(FeatureRegistry& registry);

}  // namespace Korv
