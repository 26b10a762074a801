#pragma once
// The grants of the special reward currencies in a session: the chests,
// cranes and weekly-challenge score go to the features that keep them, which
// the economy's distributor does not know.
#include "economy/SpecialRewardDistributor.h"

namespace Korv {

class CraneManager;
class TreasureChestManager;
class WeeklyChallengesEventManager;

SpecialRewardGrants SessionSpecialRewardGrants(CraneManager& craneManager, TreasureChestManager& treasureChestManager,
                                               WeeklyChallengesEventManager& weeklyChallengesEventManager);

}  // namespace Korv
