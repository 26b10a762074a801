#pragma once
// A bundle to grant: currencies plus building kinds. Built by features
// directly or parsed from a server gift text or a push message's gift keys;
// Give grants the currencies through the game state and the buildings into
// the warehouse.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "buildings/types/WarehouseSource.h"
#include "core/Decimal.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/money/Currency.h"

namespace Korv {

class BuildingProperties;
class BuildingWarehouseManager;
class GameState;
class PresentsEventManager;
class Properties;
class Reward;

using RewardPtr = std::shared_ptr<Reward>;
using BuildingPropertiesPtr = std::shared_ptr<const BuildingProperties>;

class Reward : public IStorable {
public:
    static constexpr const char* CurrenciesKey = "Currencies";
    static constexpr const char* BuildingsKey = "Buildings";

    // Push-message gift keys, lower case, one set per gift kind.
    using KeySet = std::unordered_set<std::string_view>;
    static const KeySet CashGiftKeys;
    static const KeySet GoldGiftKeys;
    static const KeySet SilverKeyGiftKeys;
    static const KeySet GoldKeyGiftKeys;
    static const KeySet DiamondKeyGiftKeys;
    static const KeySet XPGiftKey;
    static const KeySet BuildingGiftKey;

    Reward();
    // Shares the set.
    explicit Reward(CurrenciesPtr currencies);
    explicit Reward(const Currency& currency);
    // Shares the set and the list.
    Reward(CurrenciesPtr currencies, std::vector<BuildingPropertiesPtr> buildings);
    // A copy of the set and of the list.
    Reward(const Reward& reward);
    explicit Reward(BuildingPropertiesPtr buildingProperties);
    // Keeps storage: Serialize writes back into it. A stored base key that
    // no longer resolves is logged and left out.
    Reward(StorageDictionary storage, Properties& properties);
    Reward& operator=(const Reward&) = delete;

    CurrenciesPtr Currencies;
    std::vector<BuildingPropertiesPtr> Buildings;

    bool IsEmpty() const;

    // The server gift grammar: comma-separated tokens such as C100, G5,
    // XP20, SK1, CR2 or B<base key>; bad tokens are logged and skipped.
    static RewardPtr ParseFromServer(std::string_view value, Properties& properties);
    // A one-entry set, or an empty one after logging.
    static CurrenciesPtr ParseCurrency(std::string_view value, std::string_view currencyType);
    static bool TryParseBuilding(std::string_view buildingName, Properties& properties,
                                 BuildingPropertiesPtr& buildingProperties);
    // The gift keys of one push message. Only parsed here: nothing is
    // granted from notification data, only from a claim the backend confirms.
    static RewardPtr ParseFromFirebaseMessage(const OrderedMap<std::string, std::string>& value,
                                              Properties& properties);

    void Give(GameState& gameState, const PresentsEventManager& presentsEventManager,
              BuildingWarehouseManager& buildingWarehouseManager, WarehouseSource source, const Decimal& xpMultiplier,
              CurrenciesEarnedReason reason);

    StorageDictionary Serialize() const override;

private:
    StorageDictionary _storage;
};

// An absent operand gives the other operand itself.
RewardPtr operator+(const RewardPtr& reward1, const RewardPtr& reward2);
// reward1's buildings less one copy of each of reward2's.
RewardPtr operator-(const RewardPtr& reward1, const RewardPtr& reward2);

}  // namespace Korv
