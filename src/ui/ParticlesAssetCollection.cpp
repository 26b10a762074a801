/*
 * Maps a currency to its UI reward effect and fetches that template from the collection, in two
 * steps so that the mapping can be used without a collection.
 */
#include "ui/ParticlesAssetCollection.h"

namespace Korv {

std::optional<ParticleType> ParticlesAssetCollection::RewardParticleType(CurrencyType type) {
    switch (type) {
        case CurrencyType::Cash: return ParticleType::UICashReward;
        case CurrencyType::Gold: return ParticleType::UIGoldReward;
        case CurrencyType::XP: return ParticleType::UIXpReward;
        case CurrencyType::SilverKey: return ParticleType::UISilverKeyReward;
        case CurrencyType::GoldKey: return ParticleType::UIGoldKeyReward;
        case CurrencyType::Token: return ParticleType::UITokenReward;
        case CurrencyType::Present: return ParticleType::UIPresentReward;
        case CurrencyType::DiamondKey: return ParticleType::UIDiamondKeyReward;
        // An empty optional, because every number from 0 to 21 is a real effect.
        default: return std::nullopt;
    }
}

SpawnedParticles* ParticlesAssetCollection::GetCurrencyRewardParticles(const Currency& currency) const {
    const auto type = RewardParticleType(currency.ToCurrencyType());
    // The template is held weakly, so the result can be null even for a currency that has an
    // effect.
    return type ? GetAsset(*type).Get() : nullptr;
}

}  // namespace Korv
