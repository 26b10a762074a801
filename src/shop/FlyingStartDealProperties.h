#pragma once
// Balancing data of the flying start deal (base key "flyingStartDeal"): how
// long it runs, how long after the initial tutorial it starts, and whether
// it is offered at all.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FlyingStartDealProperties : public BaseProperties {
public:
    static constexpr std::string_view DurationSecondsKey = "durationSeconds";
    static constexpr std::string_view StartDelaySecondsKey = "startDelaySeconds";
    static constexpr std::string_view EnabledKey = "enabled";
    FlyingStartDealProperties(const PropertiesDictionary& propsDict, std::string baseKey);
    int DurationSeconds() const { return _durationSeconds; }
    int StartDelaySeconds() const { return _startDelaySeconds; }
    bool Enabled() const { return _enabled; }

private:
    int _durationSeconds;
    int _startDelaySeconds;
    bool _enabled;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view FlyingStartDealPropertiesBaseKey = "flyingStartDeal";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct FlyingStartDealProperties : FixedSlot<Korv::FlyingStartDealProperties> {};
}  // namespace Slots

}  // namespace Korv
