#pragma once
// The VIP trial's two announcements. The start one lists the benefits and
// the two subscriptions and claims the trial; its question mark leads to the
// VIP popup. The end one thanks the player and leads to the VIP popup.
#include <string>

#include "engine/WeakRef.h"
#include "liveops/AnnouncementPopups.h"

namespace Korv {

class IAPStore;
class KorvButton;
class PopupManager;
class VIPBenefits;
class VIPGameManager;
class VIPTrialEventPopupSubscriptionsView;
class VIPTrialLiveOpsEvent;

class VIPTrialEventStartAnnouncementPopup : public BaseLiveOpsEventAnnouncementWithTimerPopup {
public:
    static constexpr const char* ScreenName = "vip_trial_event_start";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static VIPTrialEventStartAnnouncementPopup* Create(GameObject* parent);
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void OnDestroy() override;

    void Update() override;
    void LateUpdate() override;

    void OnClaimClicked();
    void OnQuestionMarkClicked();

    KorvButton* ClaimButton() const { return _claim.Get(); }
    KorvButton* QuestionMarkButton() const { return _questionMark.Get(); }
    VIPBenefits* Benefits() const { return _benefits.Get(); }
    VIPTrialEventPopupSubscriptionsView* SubscriptionsView() const { return _subscriptionsView.Get(); }

private:
    VIPGameManager* _vipGameManager = nullptr;
    PopupManager* _popupManager = nullptr;
    void ShowSubscriptions();
    void LayTimerLine();
    std::string _laidTimerLine;  // the texts the timer line was last laid for

    PopupViewModel* _popupViewModel = nullptr;
    bool _subscriptionsHaveStore = false;
    VIPTrialLiveOpsEvent* _event = nullptr;
    WeakRef<KorvButton> _claim;
    WeakRef<KorvButton> _questionMark;
    WeakRef<VIPBenefits> _benefits;
    WeakRef<VIPTrialEventPopupSubscriptionsView> _subscriptionsView;
};

class VIPTrialEventEndAnnouncementPopup : public BaseLiveOpsEventAnnouncementPopup {
public:
    static constexpr const char* ScreenName = "vip_trial_event_end";
    std::string AnalyticsScreenName() const override { return ScreenName; }
    static VIPTrialEventEndAnnouncementPopup* Create(GameObject* parent);
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void OnContinueClicked();
    KorvButton* ContinueButton() const { return _continue.Get(); }

protected:
    // The asset's description with its title as the one argument.
    Translation::ILocalizedStringPtr GetDescriptionText(TextStyleType& style) override;

private:
    PopupManager* _popupManager = nullptr;
    WeakRef<KorvButton> _continue;
};

}  // namespace Korv
