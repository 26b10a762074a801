#pragma once
// The temporary gold subscription. Until the shop exists the player has none.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class GameState;
class IAPStore;
class PopupManager;
class TemporaryGoldSubscriptionProperties;

class TemporaryGoldSubscriptionManager
    : public UntouchedEntry,
      public IProductConsumer,
      public Givens<GameState, PopupManager, TemporaryGoldSubscriptionProperties, IAPStore> {
public:
    TemporaryGoldSubscriptionManager(StorageDictionary storage, GameState& gameState, PopupManager& popupManager,
                                     TemporaryGoldSubscriptionProperties& properties, IAPStore& iapStore)
        : UntouchedEntry(std::move(storage)), Givens(gameState, popupManager, properties, iapStore) {}
    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
