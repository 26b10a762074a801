#pragma once
// The treasure chests. So far only the grant other features call; the
// chests themselves (generation, opening, their popups) come with the
// chests feature.
#include <cstdint>

#include "chests/TreasureChestType.h"

namespace Korv {

class TreasureChestManager {
public:
    virtual ~TreasureChestManager() = default;
    // Grants `amount` chests of a type free of cost, each shown in turn.
    virtual void EarnTreasureChest(TreasureChestType type, std::int64_t amount, bool isVIP,
                                   bool hasBonusLandmarkChance, bool canCloseOtherPopups) = 0;
};

}  // namespace Korv
