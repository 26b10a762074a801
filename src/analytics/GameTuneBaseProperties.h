#pragma once
// Base of the balancing classes of the four offer-decision questions.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class GameTuneBaseProperties : public BaseProperties {
protected:
    GameTuneBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
