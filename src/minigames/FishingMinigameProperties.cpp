#include "minigames/FishingMinigameProperties.h"

#include <utility>

namespace Korv {

FishingMinigameProperties::FishingMinigameProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
