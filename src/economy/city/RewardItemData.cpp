/*
 * Turns a reward into the tiles that a reward popup shows, without changing or granting it.
 * FromReward lists the buildings first and then the currencies in index order, passing each
 * currency through GetRewardItemData, which can refuse it. Cranes and level-ups are spread over
 * several tiles, other currencies get one. Both managers may be null: prices are then not looked
 * up, and event currencies are left out.
 */
#include "economy/city/RewardItemData.h"

#include <utility>

#include "island/BuildingProperties.h"
#include "buildings/BuildingsManager.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/city/Reward.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

using Translation::Localization;

RewardItemData::RewardItemData(std::shared_ptr<const Korv::BuildingProperties> buildingProperties,
                               const BuildingsManager* buildingsManager)
    : BuildingProperties(std::move(buildingProperties)), MaxImageWidth(BuildingMaxImageWidth) {
    // Reads the member, as the constructor's parameter has already been moved from at this point.
    if (buildingsManager && BuildingProperties) Price = buildingsManager->GetConstructionCost(*BuildingProperties);
}

std::optional<RewardItemData> RewardItemData::GetRewardItemData(const Currency& currency,
                                                                const PresentsEventManager* presentsEventManager) {
    // An amount of zero leaves a warning in the log, while an event currency refused below is
    // dropped silently.
    if (currency.Value == 0) {
        Log::Warning(Fmt("Received a Currency {0} with value 0.", currency.Name.value_or(Currency::InvalidCurrency)));
        return std::nullopt;
    }
    const CurrencyType type = currency.ToCurrencyType();
    if (type == CurrencyType::Present || type == CurrencyType::Ticket) {
        // The same state test as in Reward::Give, so the strip does not promise event currencies
        // that the grant would remove. Without a manager the state is unknown and the tile is left
        // out as well.
        if (!presentsEventManager || presentsEventManager->CurrentState() != PresentsEvent::State::Enabled)
            return std::nullopt;
    }
    RewardItemData data;
    data.Shown = currency;
    // Without the sprite collection the tile is still made, with its caption but no pictures set.
    if (CurrencySpriteAssetCollection* sprites = CurrencySpriteAssetCollection::Instance()) {
        data.Sprite = sprites->GetCurrencySprite(type, CurrencySpriteSize::Special);
        data.SmallSprite = sprites->GetCurrencySprite(type, CurrencySpriteSize::Large);
    }
    // Cranes and level-ups carry no amount in the caption because FromReward shows them as one
    // tile per unit; the other currencies show their amount.
    if (type == CurrencyType::Crane)
        data.Text = Localization::Key("crane");
    else if (type == CurrencyType::LevelUp)
        data.Text = Localization::Key("iap.title.levels$1");
    else
        data.Text = Localization::Integer(currency.Value);
    // Only cash and gold narrow the picture; the rest keep the default width. A type without a
    // case, such as XP, gets no particles and therefore no clip below.
    switch (type) {
        case CurrencyType::Cash: data.Particles = ParticleType::TreasureChestCashFountain; data.MaxImageWidth = 152; break;
        case CurrencyType::Gold: data.Particles = ParticleType::TreasureChestGoldFountain; data.MaxImageWidth = 168; break;
        case CurrencyType::SilverKey: data.Particles = ParticleType::TreasureChestSilverKeyFountain; break;
        case CurrencyType::GoldKey: data.Particles = ParticleType::TreasureChestGoldKeyFountain; break;
        case CurrencyType::Token: data.Particles = ParticleType::TreasureChestTokenFountain; break;
        case CurrencyType::Present: data.Particles = ParticleType::TreasureChestPresentFountain; break;
        case CurrencyType::Ticket: data.Particles = ParticleType::TreasureChestTicketFountain; break;
        case CurrencyType::DiamondKey: data.Particles = ParticleType::TreasureChestDiamondKeyFountain; break;
        default: break;
    }
    if (data.Particles) data.ParticleClip = Clip::CurrencyFountain;
    return data;
}

std::vector<RewardItemData> RewardItemData::FromReward(const Reward& reward, const BuildingsManager* buildingsManager,
                                                       const PresentsEventManager* presentsEventManager) {
    std::vector<RewardItemData> tiles;
    for (const auto& building : reward.Buildings)
        if (building) tiles.emplace_back(building, buildingsManager);
    if (!reward.Currencies) return tiles;
    for (int i = 0; i < reward.Currencies->KeyCount(); ++i) {
        const Currency currency = reward.Currencies->GetCurrency(i);
        std::optional<RewardItemData> tile = GetRewardItemData(currency, presentsEventManager);
        if (!tile) continue;
        const CurrencyType type = currency.ToCurrencyType();
        if (type != CurrencyType::Crane && type != CurrencyType::LevelUp) {
            tiles.push_back(std::move(*tile));
            continue;
        }
        const std::int64_t repeated = std::min<std::int64_t>(currency.Value, MaxRepeatedTiles);
        // The tile is copied, not moved, because later rounds and the remainder tile still need
        // it.
        for (std::int64_t n = 0; n < repeated; ++n) tiles.push_back(*tile);
        // Amounts above the limit end in one extra tile for the rest: an amount of
        // MaxRepeatedTiles plus 3 gives MaxRepeatedTiles ordinary tiles and one captioned "+3". An
        // amount equal to the limit gets no extra tile.
        if (currency.Value > MaxRepeatedTiles) {
            RewardItemData rest = *tile;
            rest.Text = Localization::Format("+{0}", Localization::Integer(currency.Value - MaxRepeatedTiles));
            tiles.push_back(std::move(rest));
        }
    }
    return tiles;
}

}  // namespace Korv
