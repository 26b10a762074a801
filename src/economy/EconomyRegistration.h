#pragma once
// The economy folder's registration: its balancing classes into the factory
// table. Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

void RegisterEconomy(FeatureRegistry& registry);

}  // namespace Korv
