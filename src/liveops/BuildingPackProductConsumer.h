/*
 * Refuses every store product it is handed. The check and the grant both return false whatever the
 * product, and the success text is a null pointer, so code that shows that text has to test it
 * first. The constructor only passes its references on to Givens.
 */
#pragma once
// Grants a building pack bought in the store. No such product is sold yet.
#include "core/Givens.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class BuildingWarehouseManager;
class GameState;
class Properties;

class BuildingPackProductConsumer : public IProductConsumer,
                                    public Givens<Properties, GameState, BuildingWarehouseManager> {
public:
    BuildingPackProductConsumer(Properties& properties, GameState& gameState,
                                BuildingWarehouseManager& buildingWarehouseManager)
        : Givens(properties, gameState, buildingWarehouseManager) {}

    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
