#pragma once
// Grants the starter deal bought in old versions. Until the store exists no
// such purchase arrives.
#include "core/Givens.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class CraneManager;
class GameState;

class LegacyStarterDealProductConsumer : public IProductConsumer, public Givens<GameState, CraneManager> {
public:
    LegacyStarterDealProductConsumer(GameState& gameState, CraneManager& craneManager)
        : Givens(gameState, craneManager) {}

    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
