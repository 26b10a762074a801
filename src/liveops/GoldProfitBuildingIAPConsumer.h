#pragma once
// Grants the gold profit building bought in the store: one new level-0
// building into the warehouse. Shared by every gold profit building sale.
#include <string>

#include "core/Givens.h"
#include "liveops/ILiveOpsWarehouse.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class GoldProfitBuildingIAPConsumer : public IProductConsumer, public Givens<ILiveOpsWarehouse> {
public:
    static constexpr const char* GameProductName = "goldProfitBuilding";
    static constexpr const char* GoldProfitBuildingBaseKey = "goldGenerator";

    // Looks the commercial building "goldGenerator" up once; without it the
    // consumer and every gold profit building sale stay invalid.
    explicit GoldProfitBuildingIAPConsumer(ILiveOpsWarehouse& buildingWarehouseManager);

    bool IsValid() const { return _hasGoldProfitBuilding; }
    // The warehouse the game gives every live-ops sale.
    ILiveOpsWarehouse& Warehouse() const { return _buildingWarehouseManager; }
    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

private:
    ILiveOpsWarehouse& _buildingWarehouseManager;
    bool _hasGoldProfitBuilding = false;
};

}  // namespace Korv
