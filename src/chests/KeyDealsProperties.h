#pragma once
// Balancing data of the key deals (base key "keyDeals"): how long a set
// lasts, how far above the player's level a building may unlock and still
// be offered, and how many deals a set holds.

#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "content/properties/FixedSlot.h"

namespace Korv {

class KeyDealsProperties : public BaseProperties {
public:
    static constexpr std::string_view RefreshTimeSecondsKey = "refreshTimeSeconds";
    static constexpr std::string_view MaxLevelsHigherCashBuildingKey = "maxLevelsHigherCashBuilding";
    static constexpr std::string_view MaxLevelsHigherGoldBuildingKey = "maxLevelsHigherGoldBuilding";
    static constexpr std::string_view AmountKey = "amount";
    // The values when the balancing names none.
    static constexpr int DefaultRefreshTimeSeconds = 7200;
    static constexpr int DefaultMaxLevelsHigherCashBuilding = 40;
    static constexpr int DefaultMaxLevelsHigherGoldBuilding = 20;
    static constexpr int DefaultAmount = 4;

    KeyDealsProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    int RefreshTimeSeconds() const { return _refreshTimeSeconds; }
    int MaxLevelsHigherCashBuilding() const { return _maxLevelsHigherCashBuilding; }
    int MaxLevelsHigherGoldBuilding() const { return _maxLevelsHigherGoldBuilding; }
    int Amount() const { return _amount; }

private:
    int _refreshTimeSeconds;
    int _maxLevelsHigherCashBuilding;
    int _maxLevelsHigherGoldBuilding;
    int _amount;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view KeyDealsPropertiesBaseKey = "keyDeals";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct KeyDealsProperties : FixedSlot<Korv::KeyDealsProperties> {};
}  // namespace Slots

}  // namespace Korv
