/*
 * Keeps the end date of the VIP trial and combines it with the subscription manager's state.
 * Whether a trial runs is worked out from the clock on demand, while a routine waits for the end
 * date to announce the change. Starting a trial, its expiry and a subscription change all refresh
 * the VIP time scale before they fire IsVIPChangedEvent, so listeners find the game speed already
 * updated. Services may be absent, and the steps that need them are then skipped.
 */
#include "shop/types/VIPGameManager.h"

#include <limits>

#include "content/FeatureFlagProperties.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "engine/Routine.h"
#include "shop/VIPSubscriptionManager.h"

namespace Korv {

// One table serves both reading and writing, so the two can't drift apart. DateTime::MinValue
// stands for a trial that was never started.
const StoredFields<VIPGameManager>& VIPGameManager::Fields() {
    static const StoredFields<VIPGameManager> fields{
        Stored(TrialExpirationDateKey, &VIPGameManager::_trialExpirationDate, DateTime::MinValue),
    };
    return fields;
}

// Builds the manager without timing, routine runner or game state: the trial date still works, but
// no time scale is set and no expiry is announced.
VIPGameManager::VIPGameManager(StorageDictionary storage, VIPSubscriptionManager* vipSubscriptionManager,
                               FeatureFlagProperties* featureFlagProperties)
    : Givens(Partly{}, vipSubscriptionManager, nullptr, featureFlagProperties, nullptr, nullptr), _storage(std::move(storage)) {
    Restore();
}

VIPGameManager::VIPGameManager(StorageDictionary storage, VIPSubscriptionManager& vipSubscriptionManager,
                               Timing& timing, FeatureFlagProperties& featureFlagProperties,
                               RoutineRunner& routineRunner, GameState& gameState)
    : Givens(vipSubscriptionManager, timing, featureFlagProperties, routineRunner, gameState),
      _storage(std::move(storage)) {
    Restore();
}

VIPGameManager::~VIPGameManager() = default;

// The stored date must be read first, as the routine and the time scale both depend on it. No
// event is fired from here.
void VIPGameManager::Restore() {
    Fields().Read(*this, _storage);
    // A trial that ended while the game was closed still ends through the
    // routine, which raises the change once the game runs.
    if (_trialExpirationDate > DateTime::MinValue) StartExpiryRoutine();
    UpdateTimeScale();
    if (VIPSubscriptionManager* subscriptions = Given<VIPSubscriptionManager>())
        _subscriptionChanged = subscriptions->IsSubscribedChangedEvent.Subscribe([this](bool) { OnSubscriptionChanged(); });
}

// Strictly later than now, so a trial is over at the very instant of its end date.
bool VIPGameManager::IsTrialActive() const { return _trialExpirationDate > AntiCheatDateTime::UtcNow(); }

bool VIPGameManager::IsSubscribed() const {
    const VIPSubscriptionManager* subscriptions = Given<VIPSubscriptionManager>();
    return subscriptions && subscriptions->IsSubscribed();
}

// VIP stays available to current VIPs and to former subscribers even when the feature flag is off.
bool VIPGameManager::VIPEnabled() const {
    if (IsVIP()) return true;
    const VIPSubscriptionManager* subscriptions = Given<VIPSubscriptionManager>();
    if (subscriptions && subscriptions->HasBeenSubscribed()) return true;
    const FeatureFlagProperties* flags = Given<FeatureFlagProperties>();
    return flags && flags->VIPEnabled();
}

// Gives the largest double when no trial was started or one is still running, so a test for "ended
// less than N days ago" fails for both. A trial that ended 36 hours ago gives 1.5.
double VIPGameManager::DaysSinceTrialExpired() const {
    const DateTime now = AntiCheatDateTime::UtcNow();
    if (!(_trialExpirationDate > DateTime::MinValue) || !(_trialExpirationDate < now))
        return std::numeric_limits<double>::max();
    return (now - _trialExpirationDate).TotalDays();
}

void VIPGameManager::UpdateTimeScale() {
    if (Timing* timing = Given<Timing>())
        timing->SetTimeScale(DeltaTimeType::VIPGame, IsVIP() ? TimeScaleWhenVIP : TimeScaleWhenNotVIP);
}

// Stops a waiting routine before starting the next one; otherwise the old end date would raise a
// change too.
void VIPGameManager::StartExpiryRoutine() {
    RoutineRunner* runner = Given<RoutineRunner>();
    if (!runner) return;
    if (_expireTrialRoutine) runner->StopRoutine(*_expireTrialRoutine);
    Routine routine = ExpireTrial();
    _expireTrialRoutine = std::make_unique<Routine>(routine);
    runner->StartRoutine(std::move(routine));
}

Routine VIPGameManager::ExpireTrial() {
    // A frame first: a routine runs to its first wait at once, and a trial
    // restored already ended would end inside the constructor, unheard.
    co_yield nullptr;
    // The date is read when this wait begins, so a later change of the end date needs a restarted
    // routine.
    co_yield WaitUntilUTCDateTime(_trialExpirationDate);
    // Cleared before the event, so a listener that starts a new trial doesn't make
    // StartExpiryRoutine stop the routine it is being called from.
    _expireTrialRoutine.reset();
    UpdateTimeScale();
    IsVIPChangedEvent.Fire(IsVIP());
}

// Counts from now, not from the old end: with two days left, a call with 1 leaves one day. The new
// date reaches the storage with the next Serialize.
void VIPGameManager::StartTrial(double durationDays) {
    // A new trial replaces the end of a running one.
    _trialExpirationDate = AntiCheatDateTime::UtcNow() + TimeSpan::FromDays(durationDays);
    UpdateTimeScale();
    IsVIPChangedEvent.Fire(IsVIP());
    StartExpiryRoutine();
}

void VIPGameManager::OnSubscriptionChanged() {
    UpdateTimeScale();
    IsVIPChangedEvent.Fire(IsVIP());
}

// Grants the chests of the subscription type, two silver or one platinum; it neither takes payment
// nor changes the subscription state. Without a game state nothing is granted.
void VIPGameManager::BuySubscription(VIPSubscriptionType type) {
    GameState* state = Given<GameState>();
    if (!state) return;
    const FlyingCurrenciesData flying(nullptr, 0, 1.0f);
    switch (type) {
        case VIPSubscriptionType::VIPMonthly:
            state->EarnCurrencies(Currency(SilverChestCurrency, 2), CurrenciesEarnedReason::VIP, flying);
            break;
        case VIPSubscriptionType::VIPYearly:
            state->EarnCurrencies(Currency(PlatinumChestCurrency, 1), CurrenciesEarnedReason::VIP, flying);
            break;
    }
}

void VIPGameManager::Serialize() const { Fields().Write(*this, _storage); }

// Drops the subscription listener, whose callback holds a plain pointer to this manager.
void VIPGameManager::Release() { _subscriptionChanged = Subscription(); }

}  // namespace Korv
