#pragma once
// Base of the balancing classes of every quest definition.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class QuestProperties : public BaseProperties {
protected:
    QuestProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

}  // namespace Korv
