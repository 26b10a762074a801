#pragma once
// Balancing data of the one-time offer question (base key "gameTuneOneTimeOffer").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "analytics/GameTuneBaseProperties.h"

namespace Korv {

class GameTuneOneTimeOfferProperties : public GameTuneBaseProperties {
public:
    GameTuneOneTimeOfferProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
