#pragma once
// The player's VIP state: VIP while a trial runs or a store subscription is
// active; while VIP the VIP game clock runs at double speed. Declared with
// the store's types because live-ops events, below the shop, read it; the
// shop implements it.
#include <memory>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class FeatureFlagProperties;
class Routine;
class GameState;
class RoutineRunner;
class Timing;
class VIPSubscriptionManager;

template <typename Model>
class StoredFields;

enum class VIPSubscriptionType { VIPYearly = 0, VIPMonthly = 1 };

class VIPGameManager
    : public Givens<VIPSubscriptionManager, Timing, FeatureFlagProperties, RoutineRunner, GameState> {
public:
    static constexpr double TimeScaleWhenVIP = 2.0;
    static constexpr double TimeScaleWhenNotVIP = 1.0;
    static constexpr const char* TrialExpirationDateKey = "TrialExpirationDate";
    static constexpr const char* SilverChestCurrency = "VIPSilverTreasureChest";
    static constexpr const char* PlatinumChestCurrency = "VIPPlatinumTreasureChest";

    // Outside a session (tests of readers): no clock, no switch, no routine,
    // and, without a subscription manager, never subscribed.
    explicit VIPGameManager(StorageDictionary storage, VIPSubscriptionManager* vipSubscriptionManager = nullptr,
                            FeatureFlagProperties* featureFlagProperties = nullptr);
    VIPGameManager(StorageDictionary storage, VIPSubscriptionManager& vipSubscriptionManager, Timing& timing,
                   FeatureFlagProperties& featureFlagProperties, RoutineRunner& routineRunner, GameState& gameState);
    ~VIPGameManager();
    VIPGameManager(const VIPGameManager&) = delete;
    VIPGameManager& operator=(const VIPGameManager&) = delete;

    bool IsVIP() const { return IsTrialActive() || IsSubscribed(); }
    bool IsTrialActive() const;
    // The store subscription alone; a trial does not count.
    bool IsSubscribed() const;
    // Offered to this player: VIP now, ever subscribed, or switched on.
    bool VIPEnabled() const;
    DateTime TrialExpirationDate() const { return _trialExpirationDate; }
    // Days since the last trial ended, with fractions; the largest double
    // when no trial ever ran or one still runs.
    double DaysSinceTrialExpired() const;

    void StartTrial(double durationDays);
    // Grants the chests of a bought subscription.
    void BuySubscription(VIPSubscriptionType type);

    void Serialize() const;
    void Release();

    // Raised with the current IsVIP at every trial start, trial end and
    // subscription change, also when the value stayed: read the state again.
    Event<bool> IsVIPChangedEvent;

private:
    static const StoredFields<VIPGameManager>& Fields();
    void Restore();
    void UpdateTimeScale();
    void StartExpiryRoutine();
    Routine ExpireTrial();
    void OnSubscriptionChanged();

    StorageDictionary _storage;
    DateTime _trialExpirationDate = DateTime::MinValue;
    std::unique_ptr<Routine> _expireTrialRoutine;  // the running expiry, if any
    Subscription _subscriptionChanged;
};

}  // namespace Korv
