#pragma once
// The flying-start deal offered after the initial tutorial. Until the shop
// exists it never starts; the HUD reads whether it runs, its product and
// its end.
#include <memory>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class FlyingStartDealProperties;
class GameState;
class IAPStore;
class Korv5StoreProduct;
class RoutineRunner;
class TutorialIntermediary;

class FlyingStartDealManager
    : public UntouchedEntry,
      public IProductConsumer,
      public Givens<TutorialIntermediary, GameState, RoutineRunner, IAPStore, FlyingStartDealProperties> {
public:
    FlyingStartDealManager(StorageDictionary storage, TutorialIntermediary& tutorialIntermediary, GameState& gameState,
                           RoutineRunner& routineRunner, IAPStore& iapStore, FlyingStartDealProperties& properties)
        : UntouchedEntry(std::move(storage)),
          Givens(tutorialIntermediary, gameState, routineRunner, iapStore, properties) {}
    // Built outside a session (tests of its readers): given nothing.
    FlyingStartDealManager() = default;
    virtual bool IsActive() const { return false; }
    // None until the deal's product is in the store.
    virtual std::shared_ptr<const Korv5StoreProduct> StoreProduct() const { return nullptr; }
    virtual DateTime ExpireTime() const { return DateTime::MinValue; }
    Event<bool> ActiveChangedEvent;
    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
