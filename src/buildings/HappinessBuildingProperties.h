#pragma once
// Base of the balancing classes of the community and decoration buildings:
// the happiness they give per level. The list is optional: a kind without
// it gives none, and no warning is logged.

#include <string>
#include <string_view>
#include <vector>

#include "island/BuildingProperties.h"

namespace Korv {

class HappinessBuildingProperties : public BuildingProperties {
public:
    static constexpr std::string_view HappinessPerLevelKey = "happiness";

    const std::vector<int>& HappinessPerLevel() const { return _happinessPerLevel; }
    std::vector<BuildingProperty> GetShownProperties(bool preview) const override;

protected:
    HappinessBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

private:
    std::vector<int> _happinessPerLevel;
};

}  // namespace Korv
