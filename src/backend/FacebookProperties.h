#pragma once
// Balancing data of the social-network link (base key "facebook").
// The one-time reward for connecting a social-network account.

#include <memory>
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "content/properties/FixedSlot.h"
#include "economy/money/Currency.h"

namespace Korv {

class FacebookProperties : public BaseProperties {
public:
    static constexpr const char* LinkAccountRewardKey = "linkAccountReward";

    FacebookProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const Currency& LinkAccountReward() const { return _linkAccountReward; }
    // A reward of that currency, new at each call (a popup may keep it).
    std::shared_ptr<class Reward> AccountLinkReward() const;

private:
    Currency _linkAccountReward;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view FacebookPropertiesBaseKey = "facebook";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct FacebookProperties : FixedSlot<Korv::FacebookProperties> {};
}  // namespace Slots

}  // namespace Korv
