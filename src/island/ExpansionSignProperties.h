#pragma once
// Balancing data of the buy sign of an expansion block (type "expansionSign", base key "BuySign").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class ExpansionSignProperties : public GridTileProperties {
public:
    bool CanShowOnReadOnlyGrid() const override { return false; }
    ExpansionSignProperties(const PropertiesDictionary& propsDict, std::string baseKey);
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view ExpansionSignPropertiesBaseKey = "BuySign";
inline constexpr std::string_view ExpansionSignPropertiesTypeKey = "expansionSign";
}  // namespace BalancingKeys

}  // namespace Korv
