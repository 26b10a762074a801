#pragma once
// Balancing data of the gold subscription question (base key "gameTuneTemporaryGoldSubscription").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "analytics/GameTuneBaseProperties.h"

namespace Korv {

class GameTuneTemporaryGoldSubscriptionProperties : public GameTuneBaseProperties {
public:
    GameTuneTemporaryGoldSubscriptionProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
