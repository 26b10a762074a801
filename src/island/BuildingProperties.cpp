/*
 * Reads the balancing values of one kind of building into members at construction, then checks
 * that its upgrade lists fit together. Later questions by level are answered from those members,
 * without going back to the properties. Upgrade lists are indexed from level 0 and clamped, so a
 * level outside a list still gets an answer. The unlock levels are searched from the front and
 * must be in ascending order.
 */
#include "island/BuildingProperties.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "island/IslandEnumExtensions.h"

namespace Korv {

namespace {

// With three entries, level 5 gives entry 2 and level -1 gives entry 0. The empty case has to
// leave first, since the upper bound would be -1, below the lower one, which std::clamp does not
// allow. The pointer goes into the list and lasts only as long as its entries stay put.
template <typename T>
const T* AtClampedLevel(const std::vector<T>& list, int level) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

// Turns the null of an empty list into Currency::Invalid, so callers get a value without a check
// of their own.
Currency CurrencyAt(const std::vector<Currency>& list, int level) {
    const Currency* entry = AtClampedLevel(list, level);
    return entry ? *entry : Currency::Invalid;
}

}  // namespace

// The base is constructed first, which lets the member initialisers call GetProperty, SurfaceType
// and ReadCurrencyList. The road check needs both the property and a land surface: a kind on any
// other surface gets false even when its data says true.
BuildingProperties::BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)),
      _constructionReward(Currency::XPCurrency(GetProperty<std::int64_t>(ConstructionRewardKey, 0, true))),
      _baseConstructionCost(GetProperty<Currency>(ConstructionCostKey, Currency::Invalid, true)),
      _constructionInstantGoldCost(GetProperty<std::int64_t>(ConstructionInstantGoldKey, 0, true)),
      _constructionDurationSeconds(GetProperty<int>(ConstructionDurationSecondsKey, 0)),
      _demolishDurationSeconds(GetProperty<int>(DemolishDurationSecondsKey, 0)),
      _constructionCranes(GetProperty<int>(ConstructionCranesKey, 1, true)),
      _goldCostAtMax(GetProperty<int>(GoldCostAtMaxKey, 0, true)),
      _checkForRoad(GetProperty<bool>(CheckForRoadKey, true, true) && EnumExtensions::IsLand(SurfaceType())),
      _movable(GetProperty<bool>(MovableKey, true, true)),
      _destructible(GetProperty<bool>(DestructibleKey, true, true)),
      _stringReference(GetProperty<std::string>(StringReferenceKey, std::string(UnknownString))),
      _upgradeCashCosts(ReadCurrencyList(UpgradeCashCostsKey, "Cash")),
      _upgradeGoldCosts(ReadCurrencyList(UpgradeGoldCostsKey, "Gold")),
      _upgradeCashRewards(ReadCurrencyList(UpgradeCashRewardsKey, "SilverKey")),
      _upgradeGoldRewards(ReadCurrencyList(UpgradeGoldRewardsKey, "GoldKey")),
      _upgradeDurationsSeconds(GetProperty<std::vector<int>>(UpgradeDurationsSecondsKey, {}, true)),
      _upgradeCranes(GetProperty<int>(UpgradeCranesKey, 1, true)),
      _unlockLevels(GetProperty<std::vector<int>>(UnlockLevelsKey, {}, true)),
      _showInShop(GetProperty<bool>(ShowInShopKey, true, true)),
      _silverKeysConstructionCost(GetProperty<std::int64_t>(SilverKeysConstructionCostKey, 0, true)),
      _goldKeysConstructionCost(GetProperty<std::int64_t>(GoldKeysConstructionCostKey, 0, true)) {
    // Comes last because it compares lists that must all have been read.
    CheckLists();
}

// The data holds bare amounts and the caller names the currency: 100 and 250 with "Cash" become
// two Cash entries. Order and count are kept, so an entry's index is still its level.
std::vector<Currency> BuildingProperties::ReadCurrencyList(std::string_view key, const char* currencyName) const {
    const auto amounts = GetProperty<std::vector<std::int64_t>>(key, {}, true);
    std::vector<Currency> list;
    list.reserve(amounts.size());
    for (std::int64_t amount : amounts) list.emplace_back(currencyName, amount);
    return list;
}

// A level beyond a short list would read the list's last entry, and an
// empty one none at all; both are data faults worth one line per kind.
// Key rewards may be left out altogether: a kind without them pays none.
void BuildingProperties::CheckLists() const {
    // The cash costs set the number of levels the other lists are measured against. If they are
    // empty, no list can be too short and nothing is reported.
    const std::size_t levels = _upgradeCashCosts.size();
    std::string shortLists;
    // With five cash costs, a gold cost list of three is noted, an empty reward list passes and a
    // reward list of two is noted. Longer lists pass too.
    auto check = [&](std::string_view key, std::size_t size, bool mayBeEmpty) {
        if (size >= levels || (mayBeEmpty && size == 0)) return;
        if (!shortLists.empty()) shortLists += ", ";
        shortLists += Fmt("\"{0}\" ({1})", key, size);
    };
    check(UpgradeGoldCostsKey, _upgradeGoldCosts.size(), false);
    check(UpgradeDurationsSecondsKey, _upgradeDurationsSeconds.size(), false);
    check(UpgradeCashRewardsKey, _upgradeCashRewards.size(), true);
    check(UpgradeGoldRewardsKey, _upgradeGoldRewards.size(), true);
    if (!shortLists.empty()) {
        Log::Error(Fmt("Building '{0}' has {1} levels in \"{2}\" but shorter upgrade lists: {3}.", BaseKey(), levels,
                       UpgradeCashCostsKey, shortLists));
    }
    // Copies beyond the first are priced from goldCostAtMax; without it
    // they would cost nothing.
    if (_baseConstructionCost.IsMatchingName("Cash") && !_unlockLevels.empty() && _goldCostAtMax <= 0) {
        Log::Warning(Fmt("Building '{0}' unlocks further copies (\"{1}\") but has no \"{2}\": they would cost 0.",
                         BaseKey(), UnlockLevelsKey, GoldCostAtMaxKey));
    }
}

Currency BuildingProperties::UpgradeCashCostAt(int level) const { return CurrencyAt(_upgradeCashCosts, level); }
Currency BuildingProperties::UpgradeGoldCostAt(int level) const { return CurrencyAt(_upgradeGoldCosts, level); }
Currency BuildingProperties::UpgradeCashRewardAt(int level) const { return CurrencyAt(_upgradeCashRewards, level); }
Currency BuildingProperties::UpgradeGoldRewardAt(int level) const { return CurrencyAt(_upgradeGoldRewards, level); }

// An empty list gives 0 seconds.
int BuildingProperties::UpgradeDurationSecondsAt(int level) const {
    const int* entry = AtClampedLevel(_upgradeDurationsSeconds, level);
    return entry ? *entry : 0;
}

// A kind without unlock levels is open from the start; otherwise the first entry decides.
bool BuildingProperties::IsUnlocked(int level) const { return _unlockLevels.empty() || level >= _unlockLevels.front(); }

// With unlock levels 5, 12 and 20, level 3 gives 5, level 12 gives 20 because the entry must be
// greater, and level 20 gives INT_MAX, meaning no further unlock. An empty list counts as
// unlocked, so front() is not reached on it and the result is INT_MAX.
int BuildingProperties::GetNextUnlockLevel(int level) const {
    if (!IsUnlocked(level)) return _unlockLevels.front();
    for (int unlock : _unlockLevels) {
        if (unlock > level) return unlock;
    }
    return INT_MAX;
}

// Rarity follows the currency of the base cost, not a property of its own, so changing that
// currency in the data changes the rarity as well.
Korv::BuildingRarity BuildingProperties::BuildingRarity() const {
    return _baseConstructionCost.IsMatchingName("Cash") ? BuildingRarity::Common : BuildingRarity::Rare;
}

std::vector<BuildingProperty> BuildingProperties::GetShownProperties(bool preview) const {
    std::vector<BuildingProperty> shown;
    // The XP reward is listed only in a preview; without one the list is empty.
    if (preview && _constructionReward.IsMatchingName("XP")) shown.push_back(BuildingProperty::ConstructionXp);
    return shown;
}

Translation::ILocalizedStringPtr BuildingProperties::LocalizedName() const {
    return Translation::Localization::Key(_stringReference);
}

}  // namespace Korv
