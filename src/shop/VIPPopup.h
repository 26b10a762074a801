/*
 * Declares the popup and the state it keeps between calls. Create fills the weak references to the
 * widgets, Initialize the plain pointers to the services, and Open relies on both. _buying and
 * _deferred exist for a running purchase: Buy sets them, and the answer or the deferral clears
 * them.
 */
#pragma once
// The player's one screen about VIP: whether the player is VIP, the
// benefits, the two subscriptions with their prices and reward chests, and
// the store's subscription management. A lapsed subscription not yet told
// brings a notice after the popup.
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "shop/IAPPopup.h"
#include "shop/types/IAPStore.h"

namespace Korv {

class GameObject;
class KorvButton;
class KorvText;
class PopupManager;
class VIPBenefits;
class VIPGameManager;
class VIPPopupSubscriptionsView;
class VIPSequenceManager;
class VIPSubscriptionManager;
// Declared without its values, which works because a scoped enum has int as its underlying type by
// default; the definition must keep that type.
enum class VIPSubscriptionType;

class VIPPopup : public IAPPopup {
public:
    std::string AnalyticsScreenName() const override { return "vip"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Close(bool instant) override;
    void Closed() override;
    void OnDestroy() override;

    void OnYearlySubscriptionClicked();
    void OnMonthlySubscriptionClicked();
    void OnMySubscriptionClicked();

    // These accessors return null once the widget is destroyed, or before Create has set it.
    KorvText* TitleText() const { return _title.Get(); }
    KorvText* SubtitleText() const { return _subtitle.Get(); }
    GameObject* VIPGroup() const { return _vipGroup.Get(); }
    GameObject* NoVIPGroup() const { return _noVipGroup.Get(); }
    GameObject* BenefitsGroup() const { return _benefitsGroup.Get(); }
    GameObject* AutoRenewalNotice() const { return _autoRenewal.Get(); }
    KorvButton* MySubscriptionButton() const { return _mySubscription.Get(); }
    VIPPopupSubscriptionsView* SubscriptionsView() const { return _subscriptionsView.Get(); }
    VIPBenefits* Benefits() const { return _benefits.Get(); }
    // The pictures of the chests each subscription card brings.
    GameObject* YearlyChests() const { return _yearlyChests.Get(); }
    GameObject* MonthlyChests() const { return _monthlyChests.Get(); }
    static VIPPopup* Create(GameObject* parent);

private:
    // Ignores the call unless the popup is open and interactable and has a product, a store and a
    // purchase handler.
    void Buy(const IAPStore::ProductPtr& product, VIPSubscriptionType type);
    void RequestEndedNotice();
    // May run more than once for a popup, from Close and again from OnDestroy.
    void HideBackdrop();

    // Borrowed services that the popup never deletes; each may be null.
    IAPStore* _store = nullptr;
    VIPSubscriptionManager* _subscriptionManager = nullptr;
    VIPGameManager* _vipGameManager = nullptr;
    VIPSequenceManager* _sequenceManager = nullptr;
    PopupManager* _popupManager = nullptr;
    // The product being bought, or null when no answer is awaited.
    IAPStore::ProductPtr _buying;
    // Listens for the store deferring the current purchase; reset on unlocking and in Closed.
    Subscription _deferred;
    // Weak, because the widgets belong to the popup's object tree and can be destroyed before this
    // component.
    WeakRef<KorvText> _title;
    WeakRef<KorvText> _subtitle;
    WeakRef<GameObject> _vipGroup;
    WeakRef<GameObject> _noVipGroup;
    WeakRef<GameObject> _benefitsGroup;
    WeakRef<GameObject> _autoRenewal;
    WeakRef<KorvButton> _mySubscription;
    WeakRef<VIPPopupSubscriptionsView> _subscriptionsView;
    WeakRef<VIPBenefits> _benefits;
    WeakRef<GameObject> _yearlyChests;
    WeakRef<GameObject> _monthlyChests;
};

}  // namespace Korv
