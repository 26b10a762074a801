#pragma once
// The flying-start deal offered after the initial tutorial. Until the shop
// exists it never starts.
#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class FlyingStartDealProperties;
class GameState;
class IAPStore;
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
    bool IsActive() const { return false; }
    Event<bool> ActiveChangedEvent;
    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
