#pragma once
// Balancing data of the temporary gold subscription (base key
// "temporaryGoldSubscription"): the gold paid at once and the gold of each
// following day.
#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"

namespace Korv {

class TemporaryGoldSubscriptionProperties : public BaseProperties {
public:
    static constexpr std::string_view GoldAtStartOfSubscriptionKey = "goldAtStartOfSubscription";
    static constexpr std::string_view GoldPerDayKey = "goldPerDay";

    TemporaryGoldSubscriptionProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    int GoldAtStartOfSubscription() const { return _goldAtStartOfSubscription; }
    int GoldPerDay() const { return _goldPerDay; }

private:
    int _goldAtStartOfSubscription;
    int _goldPerDay;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view TemporaryGoldSubscriptionPropertiesBaseKey = "temporaryGoldSubscription";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct TemporaryGoldSubscriptionProperties : FixedSlot<Korv::TemporaryGoldSubscriptionProperties> {};
}  // namespace Slots

}  // namespace Korv
