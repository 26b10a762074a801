/*
 * Requests the link reward popup when the state manager has a reward to collect, found either
 * during construction or through its event. The popup's callback then marks the reward as received
 * in the state manager.
 */
#include "backend/FacebookLinkRewarder.h"

#include "backend/FacebookProperties.h"
#include "backend/FacebookStateManager.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "economy/city/Reward.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

FacebookLinkRewarder::FacebookLinkRewarder(FacebookStateManager& facebookStateManager, PopupManager& popupManager,
                                           FacebookProperties& facebookProperties)
    : _stateManager(facebookStateManager), _popupManager(popupManager), _properties(facebookProperties) {
    _subscription = _stateManager.RewardAvailableToCollectEvent.Subscribe([this] { Check(); });
    Check();
}

void FacebookLinkRewarder::Check() {
    // NotAwarded and Received both end here; the subscription stays, so a first connection later
    // runs Check again.
    if (_stateManager.CurrentRewardState() != FacebookStateManager::RewardState::AvailableToCollect) return;
    // Dropped before the request, so a further event cannot ask for a second popup.
    _subscription.Reset();
    // The state manager lives on the forever root, longer than any popup.
    FacebookStateManager* state = &_stateManager;
    _popupManager.RequestSinglePopup(std::make_shared<ReceiveRewardPopupRequest>(
        _properties.AccountLinkReward(), CurrenciesEarnedReason::FacebookLink, WarehouseSource::FacebookReward, true,
        [state](const RewardPtr&) { state->ReceivedReward(); }));
}

void FacebookLinkRewarder::Release() {
    _subscription.Reset();
}

}  // namespace Korv
