#pragma once
// Balancing data of one player level (objects of type "level"): the
// cumulative XP at which it is reached and the reward paid for reaching it.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "economy/money/Currency.h"

namespace Korv {

class LevelProperties : public BaseProperties {
public:
    static constexpr std::string_view XpNeededKey = "xpNeeded";
    static constexpr std::string_view RewardKey = "reward";

    LevelProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    std::int64_t XpNeeded() const { return _xpNeeded; }
    // Never null.
    const CurrenciesPtr& Reward() const { return _reward; }

private:
    std::int64_t _xpNeeded = 0;
    CurrenciesPtr _reward;
};

}  // namespace Korv
