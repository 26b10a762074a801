#pragma once
// The backend folder's registration: its balancing classes into the factory
// table and its popups' builders. Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterBackend(FeatureRegistry& registry);

}  // namespace Korv
