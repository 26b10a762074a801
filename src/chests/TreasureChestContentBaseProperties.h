#pragma once
// Base of the balancing classes of the two chest-content tables: each value
// names a building the contents popups picture.
#include <memory>
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class BuildingProperties;
class Properties;

class TreasureChestContentBaseProperties : public BaseProperties {
public:
    // None for an empty key; none with an error logged for a key the
    // catalogue lacks (the views then leave that picture out).
    static std::shared_ptr<const BuildingProperties> GetBuildingProperties(Properties& properties,
                                                                           const std::string& buildingBaseKey);

protected:
    TreasureChestContentBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey);
    std::shared_ptr<const BuildingProperties> ReadBuilding(Properties& properties, const char* key,
                                                           const char* defaultBuilding) const;
};

}  // namespace Korv
