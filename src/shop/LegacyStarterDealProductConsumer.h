#pragma once
// Grants the starter packs older versions of the game sold: their
// currencies, levels and cranes. The cranes are the crane manager's, which
// the game root reaches for it through the two callbacks.
#include <functional>

#include "core/Givens.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class GameState;

class LegacyStarterDealProductConsumer : public IProductConsumer, public Givens<GameState> {
public:
    struct Cranes {
        std::function<int()> totalCount;
        std::function<void(int count)> add;
    };

    LegacyStarterDealProductConsumer(GameState& gameState, Cranes cranes)
        : Givens(gameState), _cranes(std::move(cranes)) {}

    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

private:
    int TotalCraneCount() const { return _cranes.totalCount ? _cranes.totalCount() : 0; }

    Cranes _cranes;
};

}  // namespace Korv
