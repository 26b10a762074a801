#pragma once
// The display data of one reward tile: a building, or an amount of one
// currency, built from a reward. Amounts are 64-bit. "Crane" and "LevelUp"
// show one tile per unit; at most MaxRepeatedTiles of them, then one more
// tile whose caption carries the count of the rest, so a huge amount cannot
// flood the strip.
#include <memory>
#include <optional>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "economy/money/Currency.h"
#include "engine/render/Sprite.h"
#include "ui/ParticleType.h"
#include "ui/audio/Clip.h"

namespace Korv {

class BuildingProperties;
class BuildingsManager;
class PresentsEventManager;
class Reward;

struct RewardItemData {
    static constexpr float CurrencyMaxImageWidth = 112;
    static constexpr float BuildingMaxImageWidth = 300;
    static constexpr int MaxRepeatedTiles = 10;

    // A building tile; the price is the kind's construction cost when a
    // buildings manager is given.
    RewardItemData(std::shared_ptr<const Korv::BuildingProperties> buildingProperties,
                   const BuildingsManager* buildingsManager);
    RewardItemData() = default;

    // A currency tile, or none (amount 0, with a warning; presents and
    // tickets outside their event).
    static std::optional<RewardItemData> GetRewardItemData(const Currency& currency,
                                                           const PresentsEventManager* presentsEventManager);
    static std::vector<RewardItemData> FromReward(const Reward& reward, const BuildingsManager* buildingsManager,
                                                  const PresentsEventManager* presentsEventManager);

    std::shared_ptr<const Korv::BuildingProperties> BuildingProperties;
    SpritePtr Sprite;
    SpritePtr SmallSprite;
    Translation::ILocalizedStringPtr Text;
    std::optional<ParticleType> Particles;
    std::optional<Clip> ParticleClip;
    Currency Price = Currency::Invalid;
    float MaxImageWidth = CurrencyMaxImageWidth;
    // The currency a currency tile shows (not part of the display data of a building).
    Currency Shown = Currency::Invalid;
};

}  // namespace Korv
