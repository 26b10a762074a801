#pragma once
// Balancing data of the fishing event (base key "fishingEvent").
// Built by the balancing registry with the minigame's and the quest's own
// balancing: the spots offered at a quest's start and the seconds of quest
// time that earn one more.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FishingMinigameProperties;
class TimedQuestProperties;

class FishingEventProperties : public BaseProperties {
public:
    static constexpr const char* StartLocationsActiveKey = "startLocationsActive";
    static constexpr const char* LocationsIntervalSecondsKey = "locationsIntervalSeconds";

    FishingEventProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                           std::shared_ptr<Korv::FishingMinigameProperties> minigameProperties,
                           std::shared_ptr<Korv::TimedQuestProperties> questProperties);

    const std::shared_ptr<Korv::FishingMinigameProperties>& MinigameProperties() const { return _minigameProperties; }
    const std::shared_ptr<Korv::TimedQuestProperties>& QuestProperties() const { return _questProperties; }
    int StartLocationsActive() const { return _startLocationsActive; }
    float LocationsIntervalSeconds() const { return _locationsIntervalSeconds; }

private:
    int _startLocationsActive;
    float _locationsIntervalSeconds;
    std::shared_ptr<Korv::FishingMinigameProperties> _minigameProperties;
    std::shared_ptr<Korv::TimedQuestProperties> _questProperties;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view FishingEventPropertiesBaseKey = "fishingEvent";
inline constexpr std::string_view FishingMinigamePropertiesBaseKey = "fishingMinigame";
inline constexpr std::string_view FishingQuestPropertiesBaseKey = "fishingQuest";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct FishingEventProperties : FixedSlot<Korv::FishingEventProperties> {};
}  // namespace Slots

}  // namespace Korv
