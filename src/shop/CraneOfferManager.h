#pragma once
// Timed crane offers. Until the shop exists none runs; the HUD reads the
// current offer and its start and end.
#include <memory>

#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class CraneManager;
class CraneOffer;
class CraneOfferManagerProperties;
class IAPStore;
class PopupManager;
class RoutineRunner;

class CraneOfferManager
    : public UntouchedEntry,
      public IProductConsumer,
      public Givens<CraneManager, PopupManager, RoutineRunner, IAPStore, CraneOfferManagerProperties> {
public:
    CraneOfferManager(StorageDictionary storage, CraneManager& craneManager, PopupManager& popupManager,
                      RoutineRunner& routineRunner, IAPStore& iapStore, CraneOfferManagerProperties& properties)
        : UntouchedEntry(std::move(storage)), Givens(craneManager, popupManager, routineRunner, iapStore, properties) {}
    // Built outside a session (tests of its readers): given nothing.
    CraneOfferManager() = default;
    virtual bool HasCraneOffer() const { return false; }
    virtual std::shared_ptr<Korv::CraneOffer> CraneOffer() const { return nullptr; }
    Event<Korv::CraneOffer&> OfferStartedEvent;
    Event<> OfferEndedEvent;
    bool CanConsumeProduct(const Korv5StoreProduct&) const override { return false; }
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct&) const override {
        return nullptr;
    }
    bool ConsumeProduct(const Korv5StoreProduct&) override { return false; }
};

}  // namespace Korv
