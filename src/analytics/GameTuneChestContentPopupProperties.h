#pragma once
// Balancing data of the chest contents popup question (base key "gameTuneChestContentPopup").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "analytics/GameTuneBaseProperties.h"

namespace Korv {

class GameTuneChestContentPopupProperties : public GameTuneBaseProperties {
public:
    GameTuneChestContentPopupProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
