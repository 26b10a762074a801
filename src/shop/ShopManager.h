#pragma once
// The shop's catalogue. Until the shop exists nothing is for sale and no
// product is granted.
#include "core/Givens.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class GameState;
class IAPStore;
class LiveOpsEventQueryManager;

class ShopManager : public IProductConsumer, public Givens<GameState, IAPStore, LiveOpsEventQueryManager> {
public:
    ShopManager(GameState& gameState, IAPStore& iapStore, LiveOpsEventQueryManager& liveOpsEventQueryManager)
        : Givens(gameState, iapStore, liveOpsEventQueryManager) {}

    void Release() {}
    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
