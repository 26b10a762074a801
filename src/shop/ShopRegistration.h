#pragma once
// The shop folder's registration: its balancing classes into the factory
// table. Called from the one list in game/Features.cpp.
#include "ui/FeatureRegistry.h"

namespace Korv {

class LiveOpsEventTypeTable;

void RegisterShop(FeatureRegistry& registry);
// The VIP trial's row of the live-ops type table (also for tests that build
// their own table).
void RegisterVIPTrialEvent(LiveOpsEventTypeTable& types);

}  // namespace Korv
