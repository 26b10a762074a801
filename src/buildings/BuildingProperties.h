#pragma once
// Base of the balancing classes of the five building kinds.
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    static constexpr std::string_view ConstructionCranesKey = "constructionCranes";
    static constexpr std::string_view GoldCostAtMaxKey = "goldCostAtMax";
    static constexpr std::string_view CheckForRoadKey = "checkForRoad";
    static constexpr std::string_view UpgradeCashCostsKey = "upgradeCash";

    bool CanShowOnReadOnlyGrid() const override { return true; }

    // The translation key of the building's name.
    const std::string& StringReference() const { return _stringReference; }
    Translation::ILocalizedStringPtr LocalizedName() const;
    // The price of a new copy; Invalid when the data gives none.
    const Currency& BaseConstructionCost() const { return _baseConstructionCost; }
    int ConstructionCranes() const { return _constructionCranes; }
    int GoldCostAtMax() const { return _goldCostAtMax; }
    // Only land kinds ever need a road: water kinds and kinds for any ground never check.
    bool CheckForRoad() const { return _checkForRoad; }
    // One level per upgrade price.
    int MaximumLevel() const { return static_cast<int>(_upgradeCashCosts.size()); }

    virtual Korv::BuildingType BuildingType() const = 0;
    // Common when the kind is bought with cash, otherwise Rare.
    virtual Korv::BuildingRarity BuildingRarity() const;

protected:
    BuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey);

private:
    Currency _baseConstructionCost;
    std::string _stringReference;
    int _constructionCranes = 1;
    int _goldCostAtMax = 0;
    bool _checkForRoad = true;
    std::vector<std::int64_t> _upgradeCashCosts;
};

}  // namespace Korv
