#pragma once
// Balancing data of the chest on an expansion block (type "expansionChest",
// base key "ExpansionChest"): the range of tokens it pays.
#include <string_view>
#include <string>

#include "island/GridTileProperties.h"

namespace Korv {

class ExpansionChestProperties : public GridTileProperties {
public:
    static constexpr const char* MinTokensKey = "minTokens";
    static constexpr const char* MaxTokensKey = "maxTokens";

    ExpansionChestProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    bool CanShowOnReadOnlyGrid() const override { return false; }
    int MinTokens() const { return _minTokens; }
    int MaxTokens() const { return _maxTokens; }

private:
    int _minTokens;
    int _maxTokens;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view ExpansionChestPropertiesBaseKey = "ExpansionChest";
inline constexpr std::string_view ExpansionChestPropertiesTypeKey = "expansionChest";
}  // namespace BalancingKeys

}  // namespace Korv
