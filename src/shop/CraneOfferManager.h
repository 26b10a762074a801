#pragma once
// Timed crane offers. Refusals of the crane-hire popup are counted; after
// enough of them the next offer of the balancing's order starts (after a
// delay) and runs for a set time, one at a time, each at most once. The
// manager also grants the cranes of a bought crane-offer product.
#include <memory>
#include <string>

#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class CraneManager;
class CraneOffer;
class CraneOfferManagerProperties;
class IAPStore;
class PopupManager;
class RoutineRunner;
template <typename T>
class StoredFields;

class CraneOfferManager
    : public IProductConsumer,
      public Givens<CraneManager, PopupManager, RoutineRunner, IAPStore, CraneOfferManagerProperties> {
public:
    static constexpr const char* HireCraneCloseCountKey = "HireCraneCloseCount";
    static constexpr const char* OfferShowCountKey = "OfferShowCount";
    static constexpr const char* CurrentOfferIndexKey = "CurrentOfferIndex";
    static constexpr const char* ActiveCraneOfferKey = "ActiveCraneOffer";

    CraneOfferManager(StorageDictionary storage, CraneManager& craneManager, PopupManager& popupManager,
                      RoutineRunner& routineRunner, IAPStore& iapStore, CraneOfferManagerProperties& properties);
    // Built outside a session (tests of its readers): given nothing.
    CraneOfferManager() = default;
    virtual ~CraneOfferManager();

    virtual bool HasCraneOffer() const { return _craneOffer != nullptr; }
    virtual std::shared_ptr<Korv::CraneOffer> CraneOffer() const { return _craneOffer; }
    int HireCraneCloseCount() const { return _hireCraneCloseCount; }
    int OfferShowCount() const { return _offerShowCount; }
    int CurrentOfferIndex() const { return _currentOfferIndex; }

    Event<Korv::CraneOffer&> OfferStartedEvent;
    Event<> OfferEndedEvent;

    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

    void Serialize() const;
    // Stops the running offer's routine.
    void Release();

private:
    static const StoredFields<CraneOfferManager>& Fields();
    void OnHireCanceled();
    void TryStartOffer();
    // The offer for the index, or null (with an error for a missing definition).
    std::shared_ptr<Korv::CraneOffer> CreateOffer(int index, const StorageDictionary* restored);
    void OnOfferStarted(Korv::CraneOffer& offer);
    void OnOfferEnded();

    StorageDictionary _storage;
    int _hireCraneCloseCount = 0;
    int _offerShowCount = 0;
    int _currentOfferIndex = 0;
    std::shared_ptr<Korv::CraneOffer> _craneOffer;
    Subscription _hireCanceled;
};

}  // namespace Korv
