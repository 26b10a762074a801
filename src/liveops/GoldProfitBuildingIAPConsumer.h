#pragma once
// Grants a gold-profit building bought in the store. No such product is
// sold yet.
#include <memory>
#include <vector>

#include "core/Givens.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class BuildingProperties;
class BuildingWarehouseManager;

class GoldProfitBuildingIAPConsumer : public IProductConsumer,
                                      public Givens<BuildingWarehouseManager,
                                                    const std::vector<std::shared_ptr<BuildingProperties>>> {
public:
    // allCommercialBuildingProperties: the balancing data's, where the
    // gold-profit building will be looked up.
    GoldProfitBuildingIAPConsumer(BuildingWarehouseManager& buildingWarehouseManager,
                                  const std::vector<std::shared_ptr<BuildingProperties>>& allCommercialBuildingProperties)
        : Givens(buildingWarehouseManager, allCommercialBuildingProperties) {}

    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
