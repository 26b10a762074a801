#pragma once
// The shop popup's registration: its builder, and the type the shop's
// requests show. Kept apart from the shop's own registration because the
// popup sits above the buildings and the HUD. Called from the one list in
// game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterShopPopup(FeatureRegistry& registry);

}  // namespace Korv
