#pragma once
// Balancing data of one deep-link reward (objects of type "deepLinkReward"):
// the code a link must carry and the currencies and buildings it grants.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "economy/money/Currency.h"

namespace Korv {

class DeepLinkRewardProperties : public BaseProperties {
public:
    static constexpr const char* IdentifierKey = "identifier";
    static constexpr const char* RewardKey = "reward";
    static constexpr const char* BuildingsKey = "buildings";

    DeepLinkRewardProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const std::string& Identifier() const { return _identifier; }
    // None when the entry names no currencies.
    const CurrenciesPtr& Reward() const { return _reward; }
    const std::vector<std::string>& Buildings() const { return _buildings; }

private:
    std::string _identifier;
    CurrenciesPtr _reward;
    std::vector<std::string> _buildings;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view DeepLinkRewardPropertiesTypeKey = "deepLinkReward";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct DeepLinkRewardProperties : FixedListSlot<Korv::DeepLinkRewardProperties> {};
}  // namespace Slots

}  // namespace Korv
