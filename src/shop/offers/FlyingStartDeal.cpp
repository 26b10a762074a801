// The flying start deal: it follows the tutorials, so it lives beside the
// other offers' workings.
#include "shop/FlyingStartDealManager.h"

#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "core/storage/StoredFields.h"
#include "quests/TutorialIntermediary.h"
#include "shop/FlyingStartDealProperties.h"
#include "shop/StoreProductGrant.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

// The table is built on the first call and then shared by every manager. The constructor loads
// through it and Serialize saves through it, so a field added here is both read and written.
const StoredFields<FlyingStartDealManager>& FlyingStartDealManager::Fields() {
    static const StoredFields<FlyingStartDealManager> fields{
        Stored(HasActivatedKey, &FlyingStartDealManager::_hasActivated, false),
        Stored(IsActiveKey, &FlyingStartDealManager::_isActive, false),
        Stored(ExpireTimeKey, &FlyingStartDealManager::_expireTime, DateTime::MinValue),
    };
    return fields;
}

namespace {
// Both the category and the name must match, so a product of another category that shares the name
// is passed over.
std::shared_ptr<Korv5StoreProduct> FindDeal(IAPStore& store, const char* name, bool includeUnavailable) {
    return store.FindProduct(
        [name](const Korv5StoreProduct& p) {
            return p.Category() == StoreProductCategory::FlyingStartDeal && p.GameProductName() == name;
        },
        includeUnavailable);
}
}  // namespace

// The two saved flags give four cases. Active but not activated means the start was still pending;
// both set means the deal is running; activated alone means it has been used up; neither means it
// still waits for the initial tutorial.
FlyingStartDealManager::FlyingStartDealManager(StorageDictionary storage, TutorialIntermediary& tutorialIntermediary,
                                               GameState& gameState, RoutineRunner& routineRunner, IAPStore& iapStore,
                                               FlyingStartDealProperties& properties)
    : Givens(tutorialIntermediary, gameState, routineRunner, iapStore, properties), _storage(std::move(storage)) {
    _storeProduct = FindDeal(iapStore, IAPGameProductName, false);
    _alternativeStoreProduct = FindDeal(iapStore, AlternativeIAPGameProductName, true);
    Fields().Read(*this, _storage);
    if (_isActive && !_hasActivated) {
        // Saved while the start was pending: the save holds "active" with no
        // end yet. Ending it now would lose the once-per-city deal, so the
        // delay runs again.
        _isActive = false;
        // StartDelay is called directly instead of TryStart, so the enabled and tutorial checks,
        // passed before the save, are not made again.
        StartDelay();
        return;
    }
    if (_isActive) {
        // The saved end is reused instead of a fresh duration, so time spent away from the game
        // counts against the deal.
        StartExpiry(_expireTime);
        return;
    }
    if (_hasActivated) return;
    _tutorialFinished = tutorialIntermediary.TutorialFinishedEvent.Subscribe(
        [this](Tutorial* tutorial) { OnTutorialFinished(tutorial); });
    // A save left just before the initial tutorial's last step ends it while
    // the tutorials are built, before they are linked and relayed: the deal
    // asks at the link whether that happened, or it would never come.
    _intermediaryInitialized = tutorialIntermediary.WhenInitialTutorialFinishedBeforeLink([this] { TryStart(); });
}

FlyingStartDealManager::~FlyingStartDealManager() = default;

// The span is not clamped: once ExpireTime() has passed, it is negative.
TimeSpan FlyingStartDealManager::TimeLeft() const { return ExpireTime() - AntiCheatDateTime::UtcNow(); }

// The finished tutorial is ignored, since it may be any of them; the intermediary is asked about
// the initial one instead.
void FlyingStartDealManager::OnTutorialFinished(Tutorial*) {
    if (Given<TutorialIntermediary>()->InitialTutorialFinished()) TryStart();
}

// Both the tutorial event and the link callback lead here, and the checks make a second call do
// nothing. The subscription is dropped only after they pass, so a deal found disabled can still be
// tried at the next finished tutorial.
void FlyingStartDealManager::TryStart() {
    if (IsStartPending() || !Given<FlyingStartDealProperties>()->Enabled() || _isActive || _hasActivated ||
        !Given<TutorialIntermediary>()->InitialTutorialFinished())
        return;
    _tutorialFinished.Reset();
    StartDelay();
}

void FlyingStartDealManager::StartDelay() {
    _delayedStart = DelayedStart(this, Given<FlyingStartDealProperties>()->StartDelaySeconds());
    Given<RoutineRunner>()->StartRoutine(_delayedStart);
}

// The routine holds a bare pointer to the manager and must be stopped before the manager goes,
// which Release does.
Routine FlyingStartDealManager::DelayedStart(FlyingStartDealManager* manager, double seconds) {
    co_yield WaitForSecondsRealtime{seconds};
    manager->_delayedStart = {};
    manager->Start();
}

// The end time and the activated flag are set before the event fires, so listeners already see
// them. With a duration of 3600 seconds, a start at 12:00 ends at 13:00.
void FlyingStartDealManager::Start() {
    _expireTime = AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(Given<FlyingStartDealProperties>()->DurationSeconds());
    _hasActivated = true;
    if (!_isActive) {
        _isActive = true;
        ActiveChangedEvent.Fire(true);
    }
    StartExpiry(_expireTime);
}

// Reached by expiry and by purchase alike. The event fires only on a real change, and
// _hasActivated stays true, which keeps the deal from coming back after a load.
void FlyingStartDealManager::Stop() {
    if (_isActive) {
        _isActive = false;
        ActiveChangedEvent.Fire(false);
    }
    if (_expiry.IsValid()) Given<RoutineRunner>()->StopRoutine(_expiry);
    _expiry = {};
}

void FlyingStartDealManager::StartExpiry(DateTime at) {
    RoutineRunner& runner = *Given<RoutineRunner>();
    if (_expiry.IsValid()) runner.StopRoutine(_expiry);
    _expiry = Expiry(this, at);
    runner.StartRoutine(_expiry);
}

Routine FlyingStartDealManager::Expiry(FlyingStartDealManager* manager, DateTime at) {
    co_yield WaitUntilUTCDateTime(at);
    // Cleared before Stop, which would otherwise find the handle valid and ask the runner to stop
    // the very routine that is calling it.
    manager->_expiry = {};
    manager->Stop();
}

bool FlyingStartDealManager::CanConsumeProduct(const Korv5StoreProduct& product) const {
    return product.Category() == StoreProductCategory::FlyingStartDeal;
}

Translation::ILocalizedStringPtr FlyingStartDealManager::GetConsumeSuccessPopupBodyText(
    const Korv5StoreProduct& product) const {
    return StoreProductReceivedText(product);
}

bool FlyingStartDealManager::ConsumeProduct(const Korv5StoreProduct& product) {
    // A failed grant leaves the deal running, so only a purchase that was paid out ends it early.
    if (!GrantStoreProductCurrencies(Given<GameState>(), product, CurrenciesEarnedReason::FlyingStartDeal)) return false;
    Stop();
    return true;
}

void FlyingStartDealManager::Serialize() const {
    // The table must be written first, because it stores the plain _isActive. During the delay
    // that is false, and the Set below replaces it with true.
    Fields().Write(*this, _storage);
    // A pending start is stored as active (with no end yet); the load runs
    // the delay again.
    _storage.Set(IsActiveKey, _isActive || IsStartPending());
}

void FlyingStartDealManager::Release() {
    // Subscriptions go first, so they are dropped even when there is no runner left to stop the
    // routines.
    _tutorialFinished.Reset();
    _intermediaryInitialized.Reset();
    RoutineRunner* runner = Given<RoutineRunner>();
    if (!runner) return;
    if (_delayedStart.IsValid()) runner->StopRoutine(_delayedStart);
    if (_expiry.IsValid()) runner->StopRoutine(_expiry);
    _delayedStart = {};
    _expiry = {};
}

}  // namespace Korv
