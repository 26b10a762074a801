#pragma once
// Balancing data of the diamond-keys exchange trigger (base key "diamondKeysCurrencyExchangeEventTrigger").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class DiamondKeysCurrencyExchangeEventTriggerProperties : public BaseProperties {
public:
    DiamondKeysCurrencyExchangeEventTriggerProperties(const PropertiesDictionary& propsDict, std::string baseKey);
    // The asset key of the exchange's start announcement.
    const std::string& AnnouncementKey() const { return _announcementKey; }

private:
    std::string _announcementKey;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view DiamondKeysCurrencyExchangeEventTriggerPropertiesBaseKey = "diamondKeysCurrencyExchangeEventTrigger";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct DiamondKeysCurrencyExchangeEventTriggerProperties : FixedSlot<Korv::DiamondKeysCurrencyExchangeEventTriggerProperties> {};
}  // namespace Slots

}  // namespace Korv
