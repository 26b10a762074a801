/*
 * Gives the yearly and monthly cards their texts and their link to the store. The base view keeps
 * a borrowed store pointer and weak references to four texts, and leaves the reward wording to two
 * virtual functions that derived views must supply. The popup view also overrides the two per-card
 * show steps and keeps buttons and value texts of its own. A caller hands over the texts and the
 * store before it asks the view to show itself.
 */
#pragma once
// The two VIP subscriptions a VIP screen offers: each one's price and the
// chests it brings. The VIP popup's kind adds the buy buttons and the worth
// of the reward chests bought alone.
#include <memory>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "shop/types/IAPStore.h"

namespace Korv {

class IChestIAPNames;
class KorvButton;
class KorvText;

class VIPSubscriptionsView : public Component {
public:
    static constexpr const char* MonthlySubscriptionProductName = "vip_monthly";
    static constexpr const char* YearlySubscriptionProductName = "vip_yearly";

    // Just stores the pointer, so it can be called again when a store turns up later. The caller
    // keeps ownership, and null is an expected value: the trial announcement passes it while no
    // store is set.
    void Initialize(IAPStore* store) { _store = store; }
    // The available VIP product of that name, or none.
    IAPStore::ProductPtr YearlySubscriptionStoreProduct() const;
    IAPStore::ProductPtr MonthlySubscriptionStoreProduct() const;
    void Show();

    // The four texts are held weakly, so a caller must be ready for null, both before SetTexts and
    // after a widget is gone.
    KorvText* YearlyPriceText() const { return _yearlyPrice.Get(); }
    KorvText* YearlyRewardText() const { return _yearlyReward.Get(); }
    KorvText* MonthlyPriceText() const { return _monthlyPrice.Get(); }
    KorvText* MonthlyRewardText() const { return _monthlyReward.Get(); }
    // Design data.
    void SetTexts(KorvText* yearlyPrice, KorvText* yearlyReward, KorvText* monthlyPrice, KorvText* monthlyReward);

protected:
    // Pure virtual, so each kind of view must bring its own wording while the cards' handling
    // stays shared.
    virtual const char* YearlyRewardLocalizationKey() const = 0;
    virtual const char* MonthlyRewardLocalizationKey() const = 0;
    virtual void ShowYearlySubscription(const IAPStore::ProductPtr& product);
    virtual void ShowMonthlySubscription(const IAPStore::ProductPtr& product);
    IAPStore* _store = nullptr;

private:
    IAPStore::ProductPtr FindVIPProduct(const char* gameProductName) const;

    WeakRef<KorvText> _yearlyPrice;
    WeakRef<KorvText> _yearlyReward;
    WeakRef<KorvText> _monthlyPrice;
    WeakRef<KorvText> _monthlyReward;
};

class VIPPopupSubscriptionsView : public VIPSubscriptionsView {
public:
    // Hides the base Initialize instead of overriding it, as the base one is not virtual. A call
    // through a base pointer would therefore set the store alone and leave _chestNames as it was.
    void Initialize(IAPStore* store, const IChestIAPNames* chestNames);

    KorvButton* YearlyButton() const { return _yearlyButton.Get(); }
    KorvButton* MonthlyButton() const { return _monthlyButton.Get(); }
    KorvText* YearlyRewardValueText() const { return _yearlyValue.Get(); }
    KorvText* MonthlyRewardValueText() const { return _monthlyValue.Get(); }
    // Design data.
    void SetPurchaseParts(KorvButton* yearlyButton, KorvButton* monthlyButton, KorvText* yearlyValue,
                          KorvText* monthlyValue);

protected:
    const char* YearlyRewardLocalizationKey() const override { return "subscribe_reward_single"; }
    const char* MonthlyRewardLocalizationKey() const override { return "subscribe_reward_plural"; }
    void ShowYearlySubscription(const IAPStore::ProductPtr& product) override;
    void ShowMonthlySubscription(const IAPStore::ProductPtr& product) override;

private:
    void ShowPurchase(const IAPStore::ProductPtr& product, KorvButton* button, KorvText* value, bool platinum);

    // Borrowed like the store, and null until the two-argument Initialize has run.
    const IChestIAPNames* _chestNames = nullptr;
    WeakRef<KorvButton> _yearlyButton;
    WeakRef<KorvButton> _monthlyButton;
    WeakRef<KorvText> _yearlyValue;
    WeakRef<KorvText> _monthlyValue;
};

// Inside the VIP trial's start announcement: prices and rewards only.
class VIPTrialEventPopupSubscriptionsView : public VIPSubscriptionsView {
protected:
    const char* YearlyRewardLocalizationKey() const override { return "yearly_subscription_reward"; }
    const char* MonthlyRewardLocalizationKey() const override { return "monthly_subscription_reward"; }
};

}  // namespace Korv
