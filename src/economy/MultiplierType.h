/*
 * Ties each multiplier to a name and to a web service key. The enumerators, the name table and the
 * key array run in the same order, and Multipliers pairs names with keys by position when it is
 * constructed. Its lookups then go by enumerator, its updates by service key and its serialized
 * form by name. A change to one list therefore has to be matched in the others.
 */
#pragma once
// The server-tunable factors and the key of each in the web service's answer.
// Names and keys differ in form on purpose; both are used as listed.
#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

namespace Korv {

// Values run from 0 without gaps, so each equals the index of its key in MultiplierServerKeys:
// UpspeedGoldCost is 25 and entry 25 is "upspeedGoldCostMultiplier". Inserting an entry in the
// middle of one list alone would shift the later pairs, and a factor would then be filled from
// another one's key.
enum class MultiplierType : std::int32_t {
    ExpansionCashCost = 0,
    // For this and the next three, the key adds "Building" and puts "Cost" before the currency, as
    // in "residentialBuildingCostCashMultiplier", so it cannot be derived from the name.
    ResidentialCashCost = 1,
    ResidentialGoldCost = 2,
    CommercialCashCost = 3,
    CommercialGoldCost = 4,
    DecorationCashCost = 5,
    // The name has the plural "Decorations" but its key has the singular, unlike the cash entry
    // above, which is singular in both.
    DecorationsGoldCost = 6,
    // The two community costs return to the "BuildingCost" key form of the residential and
    // commercial ones.
    CommunityCashCost = 7,
    CommunityGoldCost = 8,
    // From here to CommunityCashCostUpgrade the key is the name with a small first letter and
    // "Multiplier" appended.
    ResidentialInstantGoldCostBuilding = 9,
    CommercialInstantGoldCostBuilding = 10,
    CommunityInstantGoldCostBuilding = 11,
    ResidentialInstantGoldCostUpgrade = 12,
    CommercialInstantGoldCostUpgrade = 13,
    CommunityInstantGoldCostUpgrade = 14,
    ResidentialCashCostUpgrade = 15,
    CommercialCashCostUpgrade = 16,
    CommunityCashCostUpgrade = 17,
    KeyDealGoldKeyCost = 18,
    KeyDealSilverKeyCost = 19,
    LandmarksGoldKeyCost = 20,
    LandmarksSilverKeyCost = 21,
    // Rewards pass through the same lower clamp as costs, so a pulled value can shrink them but
    // not bring the factor to zero.
    UpgradeGoldKeyReward = 22,
    UpgradeSilverKeyReward = 23,
    LevelUpCashReward = 24,
    // Scales the bucket price in GoldCostUtility::GetSpeedupCostGoldForSeconds: 12 hours cost 6
    // gold, and a factor of 0.5 makes that 3.
    UpspeedGoldCost = 25,
    CommercialBuildingProfit = 26,
    // The key is "xpMultiplier", with both letters small. As the last value is 27, the key array
    // needs 28 entries.
    XP = 27,
};

// These strings are also the storage keys written by Multipliers::Serialize, so renaming one
// changes the saved form, while the web service keys stay as they are.
KORV_ENUM_NAMES(MultiplierType,
                {MultiplierType::ExpansionCashCost, "ExpansionCashCost"},
                {MultiplierType::ResidentialCashCost, "ResidentialCashCost"},
                {MultiplierType::ResidentialGoldCost, "ResidentialGoldCost"},
                {MultiplierType::CommercialCashCost, "CommercialCashCost"},
                {MultiplierType::CommercialGoldCost, "CommercialGoldCost"},
                {MultiplierType::DecorationCashCost, "DecorationCashCost"},
                {MultiplierType::DecorationsGoldCost, "DecorationsGoldCost"},
                {MultiplierType::CommunityCashCost, "CommunityCashCost"},
                {MultiplierType::CommunityGoldCost, "CommunityGoldCost"},
                {MultiplierType::ResidentialInstantGoldCostBuilding, "ResidentialInstantGoldCostBuilding"},
                {MultiplierType::CommercialInstantGoldCostBuilding, "CommercialInstantGoldCostBuilding"},
                {MultiplierType::CommunityInstantGoldCostBuilding, "CommunityInstantGoldCostBuilding"},
                {MultiplierType::ResidentialInstantGoldCostUpgrade, "ResidentialInstantGoldCostUpgrade"},
                {MultiplierType::CommercialInstantGoldCostUpgrade, "CommercialInstantGoldCostUpgrade"},
                {MultiplierType::CommunityInstantGoldCostUpgrade, "CommunityInstantGoldCostUpgrade"},
                {MultiplierType::ResidentialCashCostUpgrade, "ResidentialCashCostUpgrade"},
                {MultiplierType::CommercialCashCostUpgrade, "CommercialCashCostUpgrade"},
                {MultiplierType::CommunityCashCostUpgrade, "CommunityCashCostUpgrade"},
                {MultiplierType::KeyDealGoldKeyCost, "KeyDealGoldKeyCost"},
                {MultiplierType::KeyDealSilverKeyCost, "KeyDealSilverKeyCost"},
                {MultiplierType::LandmarksGoldKeyCost, "LandmarksGoldKeyCost"},
                {MultiplierType::LandmarksSilverKeyCost, "LandmarksSilverKeyCost"},
                {MultiplierType::UpgradeGoldKeyReward, "UpgradeGoldKeyReward"},
                {MultiplierType::UpgradeSilverKeyReward, "UpgradeSilverKeyReward"},
                {MultiplierType::LevelUpCashReward, "LevelUpCashReward"},
                {MultiplierType::UpspeedGoldCost, "UpspeedGoldCost"},
                {MultiplierType::CommercialBuildingProfit, "CommercialBuildingProfit"},
                {MultiplierType::XP, "XP"})

// The web service's key of a multiplier, in table order.
inline constexpr std::string_view MultiplierServerKeys[] = {
    "expansionCashCostMultiplier",
    "residentialBuildingCostCashMultiplier",
    "residentialBuildingCostGoldMultiplier",
    "commercialBuildingCostCashMultiplier",
    "commercialBuildingCostGoldMultiplier",
    "decorationCashCostMultiplier",
    "decorationGoldCostMultiplier",
    "communityBuildingCostCashMultiplier",
    "communityBuildingCostGoldMultiplier",
    "residentialInstantGoldCostBuildingMultiplier",
    "commercialInstantGoldCostBuildingMultiplier",
    "communityInstantGoldCostBuildingMultiplier",
    "residentialInstantGoldCostUpgradeMultiplier",
    "commercialInstantGoldCostUpgradeMultiplier",
    "communityInstantGoldCostUpgradeMultiplier",
    "residentialCashCostUpgradeMultiplier",
    "commercialCashCostUpgradeMultiplier",
    "communityCashCostUpgradeMultiplier",
    "keyDealGoldKeyCostMultiplier",
    "keyDealSilverKeyCostMultiplier",
    "landmarksGoldKeyCostMultiplier",
    "landmarksSilverKeyCostMultiplier",
    "upgradeGoldKeyRewardMultiplier",
    "upgradeSilverKeyRewardMultiplier",
    "levelUpCashRewardMultiplier",
    "upspeedGoldCostMultiplier",
    "commercialBuildingProfitMultiplier",
    "xpMultiplier",
};

}  // namespace Korv
