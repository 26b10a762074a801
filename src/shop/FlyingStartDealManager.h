#pragma once
// The flying start deal: a pack of gold and cash offered once per city for
// an hour, starting a few seconds of real time after the initial tutorial.
// The manager also grants the deal's product when it is bought.
#include <memory>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"
#include "shop/types/IProductConsumer.h"

namespace Korv {

class FlyingStartDealProperties;
class GameState;
class IAPStore;
class Korv5StoreProduct;
class RoutineRunner;
class Tutorial;
class TutorialIntermediary;
template <typename T>
class StoredFields;

class FlyingStartDealManager
    : public IProductConsumer,
      public Givens<TutorialIntermediary, GameState, RoutineRunner, IAPStore, FlyingStartDealProperties> {
public:
    static constexpr const char* IAPGameProductName = "flying_start_deal";
    static constexpr const char* AlternativeIAPGameProductName = "flying_start_deal_alternative";
    static constexpr const char* HasActivatedKey = "HasActivated";
    static constexpr const char* IsActiveKey = "IsActive";
    static constexpr const char* ExpireTimeKey = "ExpireTime";

    FlyingStartDealManager(StorageDictionary storage, TutorialIntermediary& tutorialIntermediary, GameState& gameState,
                           RoutineRunner& routineRunner, IAPStore& iapStore, FlyingStartDealProperties& properties);
    // Built outside a session (tests of its readers): given nothing.
    FlyingStartDealManager() = default;
    virtual ~FlyingStartDealManager();

    virtual bool IsActive() const { return _isActive; }
    // None while the store has no deal product.
    virtual std::shared_ptr<const Korv5StoreProduct> StoreProduct() const { return _storeProduct; }
    // Only a comparison price (it may be unavailable).
    virtual std::shared_ptr<const Korv5StoreProduct> AlternativeStoreProduct() const {
        return _alternativeStoreProduct;
    }
    virtual DateTime ExpireTime() const { return _expireTime; }
    TimeSpan TimeLeft() const;
    bool HasActivated() const { return _hasActivated; }
    bool IsStartPending() const { return _delayedStart.IsValid(); }
    Event<bool> ActiveChangedEvent;

    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

    void Serialize() const;
    void Release();

private:
    static const StoredFields<FlyingStartDealManager>& Fields();
    void OnTutorialFinished(Tutorial* tutorial);
    void TryStart();
    void StartDelay();
    void Start();
    void Stop();
    void StartExpiry(DateTime at);
    static Routine DelayedStart(FlyingStartDealManager* manager, double seconds);
    static Routine Expiry(FlyingStartDealManager* manager, DateTime at);

    StorageDictionary _storage;
    bool _hasActivated = false;
    bool _isActive = false;
    DateTime _expireTime = DateTime::MinValue;
    std::shared_ptr<Korv5StoreProduct> _storeProduct;
    std::shared_ptr<Korv5StoreProduct> _alternativeStoreProduct;
    Routine _delayedStart;
    Routine _expiry;
    Subscription _tutorialFinished;
    Subscription _intermediaryInitialized;
};

}  // namespace Korv
