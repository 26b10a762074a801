#pragma once
// The player's VIP state. Until the shop's trial and subscription exist,
// nothing sets it and the player is not VIP. Kept with the store's types
// because live-ops events, below the shop, read it.
#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FeatureFlagProperties;
class GameState;
class RoutineRunner;
class Timing;
class VIPSubscriptionManager;

class VIPGameManager
    : public UntouchedEntry,
      public Givens<VIPSubscriptionManager, Timing, FeatureFlagProperties, RoutineRunner, GameState> {
public:
    // Outside a session (tests): following no subscription.
    explicit VIPGameManager(StorageDictionary storage) : UntouchedEntry(std::move(storage)) {}
    VIPGameManager(StorageDictionary storage, VIPSubscriptionManager& vipSubscriptionManager, Timing& timing,
                   FeatureFlagProperties& featureFlagProperties, RoutineRunner& routineRunner, GameState& gameState)
        : UntouchedEntry(std::move(storage)),
          Givens(vipSubscriptionManager, timing, featureFlagProperties, routineRunner, gameState) {}
    bool IsVIP() const { return _isVIP; }
    // Whether the VIP feature is offered to this player, and whether the player
    // holds a store subscription (a trial is VIP without one). Nothing in the
    // game sets them until the subscription flow exists; tests do.
    bool VIPEnabled() const { return _vipEnabled; }
    bool IsSubscribed() const { return _isSubscribed; }
    void SetVIPEnabled(bool enabled) { _vipEnabled = enabled; }
    void SetIsSubscribed(bool subscribed) { _isSubscribed = subscribed; }
    // What a started or ended trial or subscription will set; raises
    // IsVIPChangedEvent only on a change.
    void SetIsVIP(bool isVIP) {
        if (isVIP == _isVIP) return;
        _isVIP = isVIP;
        IsVIPChangedEvent.Fire(isVIP);
    }
    Event<bool> IsVIPChangedEvent;

private:
    bool _isVIP = false;
    bool _vipEnabled = false;
    bool _isSubscribed = false;
};

}  // namespace Korv
