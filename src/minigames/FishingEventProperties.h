#pragma once
// Balancing data of the fishing event (base key "fishingEvent").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <memory>
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class FishingMinigameProperties;
class TimedQuestProperties;

class FishingEventProperties : public BaseProperties {
public:
    FishingEventProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                           std::shared_ptr<Korv::FishingMinigameProperties> minigameProperties,
                           std::shared_ptr<Korv::TimedQuestProperties> questProperties);

    const std::shared_ptr<Korv::FishingMinigameProperties>& MinigameProperties() const { return _minigameProperties; }
    const std::shared_ptr<Korv::TimedQuestProperties>& QuestProperties() const { return _questProperties; }

private:
    std::shared_ptr<Korv::FishingMinigameProperties> _minigameProperties;
    std::shared_ptr<Korv::TimedQuestProperties> _questProperties;
};

}  // namespace Korv
