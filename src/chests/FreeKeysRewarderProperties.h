#pragma once
// Balancing data of the free keys for a watched video (base key
// "freeKeysRewarder"): the silver and gold key ranges and the gold chance.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FreeKeysRewarderProperties : public BaseProperties {
public:
    static constexpr std::string_view MinSilverKeysKey = "minSilverKeys";
    static constexpr std::string_view MaxSilverKeysKey = "maxSilverKeys";
    static constexpr std::string_view MinGoldKeysKey = "minGoldKeys";
    static constexpr std::string_view MaxGoldKeysKey = "maxGoldKeys";
    static constexpr std::string_view GoldKeysChanceKey = "goldKeysChance";

    FreeKeysRewarderProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    int MinSilverKeys() const { return _minSilverKeys; }
    int MaxSilverKeys() const { return _maxSilverKeys; }
    int MinGoldKeys() const { return _minGoldKeys; }
    int MaxGoldKeys() const { return _maxGoldKeys; }
    float GoldKeysChance() const { return _goldKeysChance; }

private:
    int _minSilverKeys;
    int _maxSilverKeys;
    int _minGoldKeys;
    int _maxGoldKeys;
    float _goldKeysChance;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view FreeKeysRewarderPropertiesBaseKey = "freeKeysRewarder";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct FreeKeysRewarderProperties : FixedSlot<Korv::FreeKeysRewarderProperties> {};
}  // namespace Slots

}  // namespace Korv
