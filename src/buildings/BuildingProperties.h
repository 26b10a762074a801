#pragma once
// Base of the balancing classes of the five building kinds.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string>
#include <string_view>

#include "buildings/BuildingRarity.h"
#include "buildings/BuildingType.h"
#include "content/localization/ILocalizedString.h"
#include "economy/Currency.h"
#include "island/GridTileProperties.h"

namespace Korv {

class BuildingProperties : public GridTileProperties {
public:
    static constexpr std::string_view StringReferenceKey = "stringReference";
    static constexpr std::string_view ConstructionCostKey = "constructionCost";

    // The translation key of the building's name.
    const std::string& StringReference() const { return _stringReference; }
    Translation::ILocalizedStringPtr LocalizedName() const;
    // The price of a new copy; Invalid when the data gives none.
    const Currency& BaseConstructionCost() const { return _baseConstructionCost; }

    virtual Korv::BuildingType BuildingType() const = 0;
    // Common when the kind is bought with cash, otherwise Rare.
    virtual Korv::BuildingRarity BuildingRarity() const;

protected:
    BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

private:
    Currency _baseConstructionCost;
    std::string _stringReference;
};

}  // namespace Korv
