#pragma once
// The HUD's VIP button: the VIP look, or the VIP-trial event's look with its
// countdown while a trial event runs; a badge while a lapsed subscription
// wants the player's attention; a tap offers the trial's announcement or
// else the VIP popup. A player who was never VIP, with VIP switched off,
// loses the button a week after the trial; a running trial brings it back.
// It shows only once a feature has registered the VIP popup.
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "game/hud/HUDOfferButtons.h"
#include "liveops/LiveOpsEvent.h"
#include "ui/popups/HUDRegionElement.h"

namespace Korv {

class DateTimeTimerView;
class FeatureFlagProperties;
class HUDRegionUpdater;
class IAPSubscription;
class LiveOpsEventQuery;
class LiveOpsEventQueryManager;
class PopupManager;
class VIPGameManager;
class VIPSubscriptionManager;

class HUDVIPButton : public HUDRegionElement, public PopupAvailability {
public:
    static constexpr double ButtonDaysActiveAfterTrial = 7.0;
    static constexpr const char* OnHoldScreenName = "subscription_on_hold_warning";

    struct Parts {
        GameObject* eventRoot = nullptr;
        DateTimeTimerView* eventTimerView = nullptr;
        GameObject* normalRoot = nullptr;
        GameObject* actionRequiredBadge = nullptr;
        SpritePtr warningPopupSprite;
    };
    void SetParts(const Parts& parts);

    void Initialize(VIPSubscriptionManager* vipSubscriptionManager, VIPGameManager* vipGameManager,
                    PopupManager* popupManager, const FeatureFlagProperties* featureFlagProperties,
                    LiveOpsEventQueryManager* liveOpsEventQueryManager, HUDRegionUpdater* hudRegionUpdater);
    void UpdateVisuals();
    void SetLiveOpsEvent(const LiveOpsEventPtr& vipTrialLiveOpsEvent);
    void OnClicked();
    void UpdateVisibility(bool fastDisappear) override;

    const LiveOpsEventPtr& TrackedEvent() const { return _trackedEvent; }
    bool ShowsEventLook() const;
    bool ActionRequiredBadgeShown() const;
    const void* HideVIPButtonRequest() const { return &_hideVIPButtonRequest; }

protected:
    void OnDestroy() override;

private:
    void OnSubscriptionOnHold(IAPSubscription& subscription);
    void Unsubscribe();

    Parts _parts;
    WeakRef<GameObject> _eventRoot, _normalRoot, _actionRequiredBadge;
    WeakRef<DateTimeTimerView> _eventTimerView;
    PopupManager* _popupManager = nullptr;
    VIPGameManager* _vipGameManager = nullptr;
    VIPSubscriptionManager* _vipSubscriptionManager = nullptr;
    HUDRegionUpdater* _hudRegionUpdater = nullptr;
    LiveOpsEventQuery* _vipTrialEventQuery = nullptr;
    LiveOpsEventPtr _trackedEvent;
    const char _hideVIPButtonRequest = 0;
    Subscription _activeChanged, _timingChanged, _isVIPChanged, _subscriptionChanged, _endedPopupShown, _onHold;
};

}  // namespace Korv
