#pragma once
// Balancing data of one deep-link reward (objects of type "deepLinkReward"):
// the code a link must carry and the currencies and buildings it grants.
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

}  // namespace Korv
