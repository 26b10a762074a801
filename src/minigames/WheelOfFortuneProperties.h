#pragma once
// Balancing data of the wheel of fortune (base key "wheelOfFortune").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class WheelOfFortuneStreakProperties;

class WheelOfFortuneProperties : public BaseProperties {
public:
    WheelOfFortuneProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                             std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> streaks,
                             std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> presentEventStreaks);

    const std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>>& Streaks() const { return _streaks; }
    const std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>>& PresentEventStreaks() const {
        return _presentEventStreaks;
    }

private:
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> _streaks;
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> _presentEventStreaks;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view WheelOfFortunePropertiesBaseKey = "wheelOfFortune";
inline constexpr std::string_view WheelOfFortunePresentEventStreakPropertiesTypeKey = "wheelOfFortunePresentEventStreak";
inline constexpr std::string_view WheelOfFortuneStreakPropertiesTypeKey = "wheelOfFortuneStreak";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct WheelOfFortuneProperties : FixedSlot<Korv::WheelOfFortuneProperties> {};
}  // namespace Slots

}  // namespace Korv
