#pragma once
// Base of the balancing classes of the five building kinds: what a kind
// costs to build and upgrade, how long each step takes, what it pays, the
// cranes it holds and at which player levels further copies unlock. Read
// once, shared by every building of the kind.

#include "content/properties/FixedSlot.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "buildings/types/BuildingProperty.h"
#include "buildings/types/BuildingRarity.h"
#include "buildings/types/BuildingType.h"
#include "content/types/ILocalizedString.h"
#include "economy/money/Currency.h"
#include "island/GridTileProperties.h"

namespace Korv {

class BuildingProperties : public GridTileProperties {
public:
    static constexpr std::string_view ConstructionRewardKey = "constructionXP";
    static constexpr std::string_view ConstructionCostKey = "constructionCost";
    static constexpr std::string_view ConstructionInstantGoldKey = "constructionInstantGold";
    static constexpr std::string_view ConstructionDurationSecondsKey = "constructionDurationSeconds";
    static constexpr std::string_view DemolishDurationSecondsKey = "demolishDurationSeconds";
    static constexpr std::string_view ConstructionCranesKey = "constructionCranes";
    static constexpr std::string_view GoldCostAtMaxKey = "goldCostAtMax";
    static constexpr std::string_view CheckForRoadKey = "checkForRoad";
    static constexpr std::string_view MovableKey = "movable";
    static constexpr std::string_view DestructibleKey = "destructible";
    static constexpr std::string_view StringReferenceKey = "stringReference";
    static constexpr std::string_view UpgradeCashCostsKey = "upgradeCash";
    static constexpr std::string_view UpgradeGoldCostsKey = "upgradeInstantGold";
    static constexpr std::string_view UpgradeCashRewardsKey = "rewardSilverKeys";
    static constexpr std::string_view UpgradeGoldRewardsKey = "rewardGoldKeys";
    static constexpr std::string_view UpgradeDurationsSecondsKey = "upgradeDurationSeconds";
    static constexpr std::string_view UpgradeCranesKey = "upgradeCranes";
    static constexpr std::string_view UnlockLevelsKey = "unlocks";
    static constexpr std::string_view ShowInShopKey = "showInShop";
    static constexpr std::string_view SilverKeysConstructionCostKey = "constructionCostKeysSilver";
    static constexpr std::string_view GoldKeysConstructionCostKey = "constructionCostKeysGold";

    bool CanShowOnReadOnlyGrid() const override { return true; }

    const Currency& ConstructionReward() const { return _constructionReward; }
    // The price of a new copy; Invalid when the data gives none.
    const Currency& BaseConstructionCost() const { return _baseConstructionCost; }
    // A floor for the instant price.
    std::int64_t ConstructionInstantGoldCost() const { return _constructionInstantGoldCost; }
    int ConstructionDurationSeconds() const { return _constructionDurationSeconds; }
    int DemolishDurationSeconds() const { return _demolishDurationSeconds; }
    int ConstructionCranes() const { return _constructionCranes; }
    int GoldCostAtMax() const { return _goldCostAtMax; }
    // Only land kinds ever need a road: water kinds and kinds for any ground never check.
    bool CheckForRoad() const { return _checkForRoad; }
    bool Movable() const { return _movable; }
    bool Destructible() const { return _destructible; }
    // The translation key of the building's name.
    const std::string& StringReference() const { return _stringReference; }
    Translation::ILocalizedStringPtr LocalizedName() const;
    const std::vector<Currency>& UpgradeCashCosts() const { return _upgradeCashCosts; }
    const std::vector<Currency>& UpgradeGoldCosts() const { return _upgradeGoldCosts; }
    const std::vector<Currency>& UpgradeCashRewards() const { return _upgradeCashRewards; }
    const std::vector<Currency>& UpgradeGoldRewards() const { return _upgradeGoldRewards; }
    const std::vector<int>& UpgradeDurationsSeconds() const { return _upgradeDurationsSeconds; }
    // One level per upgrade price; levels run from 0 to MaximumLevel.
    int MaximumLevel() const { return static_cast<int>(_upgradeCashCosts.size()); }
    int UpgradeCranes() const { return _upgradeCranes; }
    // The first entry unlocks the kind, each further one another copy.
    const std::vector<int>& UnlockLevels() const { return _unlockLevels; }
    bool ShowInShop() const { return _showInShop; }
    std::int64_t SilverKeysConstructionCost() const { return _silverKeysConstructionCost; }
    std::int64_t GoldKeysConstructionCost() const { return _goldKeysConstructionCost; }

    // The per-level entries at the level clamped to the list. An empty list
    // has no entry to clamp to: Currency::Invalid, or 0 seconds.
    Currency UpgradeCashCostAt(int level) const;
    Currency UpgradeGoldCostAt(int level) const;
    Currency UpgradeCashRewardAt(int level) const;
    Currency UpgradeGoldRewardAt(int level) const;
    int UpgradeDurationSecondsAt(int level) const;

    bool IsUnlocked(int level) const;
    // The level at which the next copy unlocks; int max when none is left.
    int GetNextUnlockLevel(int level) const;

    // The localised name of the shop category the kind belongs to.
    virtual Translation::ILocalizedStringPtr CategoryName() const = 0;
    virtual Korv::BuildingType BuildingType() const = 0;
    // Common when the kind is bought with cash, otherwise Rare.
    virtual Korv::BuildingRarity BuildingRarity() const;
    // The statistics a popup or badge shows; kinds append theirs.
    virtual std::vector<BuildingProperty> GetShownProperties(bool preview) const;

protected:
    BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

private:
    std::vector<Currency> ReadCurrencyList(std::string_view key, const char* currencyName) const;
    void CheckLists() const;

    Currency _constructionReward;
    Currency _baseConstructionCost;
    std::int64_t _constructionInstantGoldCost;
    int _constructionDurationSeconds;
    int _demolishDurationSeconds;
    int _constructionCranes;
    int _goldCostAtMax;
    bool _checkForRoad;
    bool _movable;
    bool _destructible;
    std::string _stringReference;
    std::vector<Currency> _upgradeCashCosts;
    std::vector<Currency> _upgradeGoldCosts;
    std::vector<Currency> _upgradeCashRewards;
    std::vector<Currency> _upgradeGoldRewards;
    std::vector<int> _upgradeDurationsSeconds;
    int _upgradeCranes;
    std::vector<int> _unlockLevels;
    bool _showInShop;
    std::int64_t _silverKeysConstructionCost;
    std::int64_t _goldKeysConstructionCost;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view CommercialBuildingPropertiesTypeKey = "commercial";
inline constexpr std::string_view CommunityBuildingPropertiesTypeKey = "community";
inline constexpr std::string_view DecorationBuildingPropertiesTypeKey = "decoration";
inline constexpr std::string_view LandmarkBuildingPropertiesTypeKey = "landmark";
inline constexpr std::string_view ResidentialBuildingPropertiesTypeKey = "residential";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AllCommercialBuildings : FixedListSlot<Korv::BuildingProperties> {};
struct AllCommunityBuildings : FixedListSlot<Korv::BuildingProperties> {};
struct AllDecorationBuildings : FixedListSlot<Korv::BuildingProperties> {};
struct AllLandmarkBuildings : FixedListSlot<Korv::BuildingProperties> {};
struct AllResidentialBuildings : FixedListSlot<Korv::BuildingProperties> {};
struct AllBuildingProperties : FixedListSlot<Korv::BuildingProperties> {};
}  // namespace Slots

}  // namespace Korv
