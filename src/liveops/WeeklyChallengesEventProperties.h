#pragma once
// Balancing data of the weekly challenges event (base key "weeklyChallengesEvent").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class Properties;

class WeeklyChallengesEventProperties : public BaseProperties {
public:
    WeeklyChallengesEventProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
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
