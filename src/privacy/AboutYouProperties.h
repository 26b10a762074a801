#pragma once
// Balancing data of the age and gender questions (base key "aboutYou").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class AboutYouProperties : public BaseProperties {
public:
    AboutYouProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
