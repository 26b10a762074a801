/*
 * Packs three callbacks into one struct, each forwarding a reward amount to its manager. The
 * callbacks capture the managers by reference, so the managers must outlive the struct and its
 * copies.
 */
#include "game/SpecialRewardGrants.h"

#include "buildings/CraneManager.h"
#include "chests/TreasureChestManager.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"

namespace Korv {

SpecialRewardGrants SessionSpecialRewardGrants(CraneManager& craneManager, TreasureChestManager& treasureChestManager,
                                               WeeklyChallengesEventManager& weeklyChallengesEventManager) {
    SpecialRewardGrants grants;
    grants.TreasureChests = [&treasureChestManager](TreasureChestType type, std::int64_t amount, bool isVIP,
                                                    bool hasBonusLandmarkChance) {
        // The final true is fixed for chests granted this way; the callback's caller cannot choose
        // it.
        treasureChestManager.EarnTreasureChest(type, amount, isVIP, hasBonusLandmarkChance, true);
    };
    grants.Cranes = [&craneManager](std::int32_t amount) { craneManager.AddCranes(amount); };
    grants.WeeklyChallengesEventScore = [&weeklyChallengesEventManager](std::int64_t amount) {
        weeklyChallengesEventManager.EarnScore(amount);
    };
    return grants;
}

}  // namespace Korv
