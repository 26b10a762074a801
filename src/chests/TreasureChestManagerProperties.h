#pragma once
// Balancing data shared by every chest (base key "treasureChests"): the
// chests themselves, what one silver or gold key is worth of each currency,
// whether chests may hand out the presents currencies, and the wait between
// two free wooden chests.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "core/Decimal.h"
#include "core/OrderedMap.h"

namespace Korv {

class GameState;
class PresentsEventManager;
class TreasureChestProperties;

class TreasureChestManagerProperties : public BaseProperties {
public:
    static constexpr std::string_view SilverKeyValuesKey = "silverKeyValues";
    static constexpr std::string_view GoldKeyValuesKey = "goldKeyValues";
    static constexpr std::string_view PresentsEnabledKey = "presentsEnabled";
    static constexpr std::string_view WoodenChestRefreshTimerHoursKey = "woodenChestRefreshTimerHours";

    TreasureChestManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                   std::vector<std::shared_ptr<Korv::TreasureChestProperties>> treasureChestProperties);

    const std::vector<std::shared_ptr<Korv::TreasureChestProperties>>& TreasureChestProperties() const {
        return _treasureChestProperties;
    }
    // How much of the currency one silver (gold) key is worth; 0 when absent.
    // "LevelUp", "Crane" and the fallback kinds are read the other way round,
    // as keys per unit.
    Decimal GetSilverKeyValue(std::string_view currency) const;
    Decimal GetGoldKeyValue(std::string_view currency) const;
    const OrderedMap<std::string, Decimal>& SilverKeyValues() const { return _silverKeyValues; }
    const OrderedMap<std::string, Decimal>& GoldKeyValues() const { return _goldKeyValues; }
    bool PresentsEnabled() const { return _presentsEnabled; }
    double WoodenChestRefreshTimerHours() const { return _woodenChestRefreshTimerHours; }

private:
    std::vector<std::shared_ptr<Korv::TreasureChestProperties>> _treasureChestProperties;
    OrderedMap<std::string, Decimal> _silverKeyValues;
    OrderedMap<std::string, Decimal> _goldKeyValues;
    bool _presentsEnabled;
    double _woodenChestRefreshTimerHours;
};

// Whether chests may hand out the currency now: diamond keys only while the
// save has them on, "Present" and "Ticket" only while the presents event is
// enabled and the balancing lets chests give them. The generators and the
// chest's odds lists ask the same question here.
bool IsChestCurrencyAvailable(std::string_view currency, const GameState& gameState,
                              const PresentsEventManager* presentsEventManager,
                              const TreasureChestManagerProperties& properties);

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view TreasureChestManagerPropertiesBaseKey = "treasureChests";
inline constexpr std::string_view TreasureChestPropertiesTypeKey = "treasureChest";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct TreasureChestManagerProperties : FixedSlot<Korv::TreasureChestManagerProperties> {};
}  // namespace Slots

}  // namespace Korv
