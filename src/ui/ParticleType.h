/*
 * Numbers the particle effects and pairs each number with its name; ParticlesAssetCollection looks
 * templates up by these values.
 */
#pragma once
// The particle effects, keys of the particle collection.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// The numbers are written out, so adding or moving an entry does not renumber the others. They
// follow no grouping: the UI rewards run from 3 to 8 and continue at 15 and 20, so a range check
// cannot tell the kinds apart.
enum class ParticleType : std::int32_t {
    // Zero is a real effect, so a zero-initialised value means this one and not "no effect"; code
    // that needs "none" uses an optional, as RewardParticleType does.
    GoldFountain = 0,
    CashFountain = 1,
    SceneryDestroy = 2,
    UICashReward = 3,
    UIGoldReward = 4,
    UIXpReward = 5,
    UISilverKeyReward = 6,
    UIGoldKeyReward = 7,
    UITokenReward = 8,
    TreasureChestGoldFountain = 9,
    TreasureChestCashFountain = 10,
    TreasureChestGoldKeyFountain = 11,
    TreasureChestSilverKeyFountain = 12,
    TreasureChestTokenFountain = 13,
    RoadPlacement = 14,
    UIPresentReward = 15,
    TreasureChestPresentFountain = 16,
    // Tickets have a chest fountain but no UI reward entry.
    TreasureChestTicketFountain = 17,
    ExtraXPStars = 18,
    TreasureChestDiamondKeyFountain = 19,
    UIDiamondKeyReward = 20,
    Confetti = 21,
};

// Repeats the whole enum by hand, with each string spelled like its enumerator. A new effect has
// to be added in both places, or it has no name here.
KORV_ENUM_NAMES(ParticleType, {ParticleType::GoldFountain, "GoldFountain"},
                {ParticleType::CashFountain, "CashFountain"}, {ParticleType::SceneryDestroy, "SceneryDestroy"},
                {ParticleType::UICashReward, "UICashReward"}, {ParticleType::UIGoldReward, "UIGoldReward"},
                {ParticleType::UIXpReward, "UIXpReward"}, {ParticleType::UISilverKeyReward, "UISilverKeyReward"},
                {ParticleType::UIGoldKeyReward, "UIGoldKeyReward"}, {ParticleType::UITokenReward, "UITokenReward"},
                {ParticleType::TreasureChestGoldFountain, "TreasureChestGoldFountain"},
                {ParticleType::TreasureChestCashFountain, "TreasureChestCashFountain"},
                {ParticleType::TreasureChestGoldKeyFountain, "TreasureChestGoldKeyFountain"},
                {ParticleType::TreasureChestSilverKeyFountain, "TreasureChestSilverKeyFountain"},
                {ParticleType::TreasureChestTokenFountain, "TreasureChestTokenFountain"},
                {ParticleType::RoadPlacement, "RoadPlacement"}, {ParticleType::UIPresentReward, "UIPresentReward"},
                {ParticleType::TreasureChestPresentFountain, "TreasureChestPresentFountain"},
                {ParticleType::TreasureChestTicketFountain, "TreasureChestTicketFountain"},
                {ParticleType::ExtraXPStars, "ExtraXPStars"},
                {ParticleType::TreasureChestDiamondKeyFountain, "TreasureChestDiamondKeyFountain"},
                {ParticleType::UIDiamondKeyReward, "UIDiamondKeyReward"}, {ParticleType::Confetti, "Confetti"})

}  // namespace Korv
