#pragma once
// Balancing data of the newsletter sign-up (base key "newsletter").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class NewsletterProperties : public BaseProperties {
public:
    NewsletterProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
