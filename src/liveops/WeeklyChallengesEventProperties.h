#pragma once
// Balancing data of the weekly challenges event (base key "weeklyChallengesEvent"):
// "weekKeys", the week sections in week order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "content/properties/FixedSlot.h"

namespace Korv {

class Properties;
class WeeklyChallengesEventWeekBaseProperties;

class WeeklyChallengesEventProperties : public BaseProperties {
public:
    static constexpr const char* WeekKeysKey = "weekKeys";

    WeeklyChallengesEventProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);

    const std::vector<std::string>& WeekKeys() const { return _weekKeys; }
    // One entry per listed key, in order; none where the section is missing
    // or is no week.
    std::vector<std::shared_ptr<WeeklyChallengesEventWeekBaseProperties>> WeekProperties() const;

private:
    Properties* _properties;
    std::vector<std::string> _weekKeys;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view WeeklyChallengesEventPropertiesBaseKey = "weeklyChallengesEvent";
inline constexpr std::string_view WeeklyChallengeQuestPropertiesTypeKey = "weeklyChallenge";
inline constexpr std::string_view WeeklyChallengesEventWeekBuildingPropertiesTypeKey = "weeklyChallengesEventWeekBuilding";
inline constexpr std::string_view WeeklyChallengesEventWeekCurrencyPropertiesTypeKey = "weeklyChallengesEventWeekCurrency";
inline constexpr std::string_view WeeklyChallengesEventWeekTreasureChestPropertiesTypeKey = "weeklyChallengesEventWeekTreasureChest";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct WeeklyChallengesEventProperties : FixedSlot<Korv::WeeklyChallengesEventProperties> {};
}  // namespace Slots

}  // namespace Korv
