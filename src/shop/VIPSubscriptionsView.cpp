/*
 * Fills in the yearly and monthly offers of the VIP screens from the store's products. Show looks
 * both products up afresh and hands each, possibly null, to its own step, which sets the price and
 * the reward text. The popup's view builds on those steps, adding the buy button's state and the
 * worth of a chest taken from the chest's own store price. Store and texts have to be set before
 * Show for anything to appear.
 */
#include "shop/VIPSubscriptionsView.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "shop/IChestIAPNames.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {

using Translation::Localization;

namespace {
IAPStore::ProductPtr FindProduct(const IAPStore* store, StoreProductCategory category, const std::string& name) {
    // A missing store or an empty name counts as not found, which lets callers pass on what they
    // have without checks of their own.
    if (!store || name.empty()) return nullptr;
    return store->FindProduct(
        [&](const Korv5StoreProduct& p) { return p.Category() == category && p.GameProductName() == name; }, false);
}
}  // namespace

// Parts may be null: each one is tested when shown, so a layout can leave some out.
void VIPSubscriptionsView::SetTexts(KorvText* yearlyPrice, KorvText* yearlyReward, KorvText* monthlyPrice,
                                    KorvText* monthlyReward) {
    _yearlyPrice = yearlyPrice;
    _yearlyReward = yearlyReward;
    _monthlyPrice = monthlyPrice;
    _monthlyReward = monthlyReward;
}

IAPStore::ProductPtr VIPSubscriptionsView::FindVIPProduct(const char* gameProductName) const {
    return FindProduct(_store, StoreProductCategory::VIP, gameProductName);
}

// Looked up on each call and not kept, so a later Show picks up products or prices the store has
// gained since.
IAPStore::ProductPtr VIPSubscriptionsView::YearlySubscriptionStoreProduct() const {
    return FindVIPProduct(YearlySubscriptionProductName);
}

IAPStore::ProductPtr VIPSubscriptionsView::MonthlySubscriptionStoreProduct() const {
    return FindVIPProduct(MonthlySubscriptionProductName);
}

void VIPSubscriptionsView::Show() {
    ShowYearlySubscription(YearlySubscriptionStoreProduct());
    ShowMonthlySubscription(MonthlySubscriptionStoreProduct());
}

namespace {
void ShowPrice(KorvText* text, const IAPStore::ProductPtr& product, const char* key) {
    if (!text) return;
    // The store's price is already formatted, so it goes in as a literal, not as a key to
    // translate.
    if (product) text->SetLocalizedString(Localization::Format(Localization::Key(key),
                                                               {Localization::Literal(product->FormattedPrice())}));
    // Without a product the price is hidden, and its old text does not matter; a later call with a
    // product shows it again.
    text->GetGameObject()->SetActive(product != nullptr);
}
}  // namespace

void VIPSubscriptionsView::ShowYearlySubscription(const IAPStore::ProductPtr& product) {
    ShowPrice(_yearlyPrice.Get(), product, "subscribe_price_yearly");
    // The reward does not depend on the product, so it stays readable while the price is hidden.
    if (KorvText* reward = _yearlyReward.Get())
        reward->SetLocalizedString(Localization::Format(Localization::Key(YearlyRewardLocalizationKey()),
                                                        {Localization::PluralKey("chest_diamond", 1)}));
}

void VIPSubscriptionsView::ShowMonthlySubscription(const IAPStore::ProductPtr& product) {
    ShowPrice(_monthlyPrice.Get(), product, "subscribe_price_monthly");
    // The number 2 is passed twice, once as the figure shown and once to choose the plural form of
    // the chest's name; change both together.
    if (KorvText* reward = _monthlyReward.Get())
        reward->SetLocalizedString(
            Localization::Format(Localization::Key(MonthlyRewardLocalizationKey()),
                                 {Localization::Integer(2), Localization::PluralKey("chest_silver", 2)}));
}

// The chest names may be null; the chest's worth is then left blank.
void VIPPopupSubscriptionsView::Initialize(IAPStore* store, const IChestIAPNames* chestNames) {
    VIPSubscriptionsView::Initialize(store);
    _chestNames = chestNames;
}

void VIPPopupSubscriptionsView::SetPurchaseParts(KorvButton* yearlyButton, KorvButton* monthlyButton,
                                                 KorvText* yearlyValue, KorvText* monthlyValue) {
    _yearlyButton = yearlyButton;
    _monthlyButton = monthlyButton;
    _yearlyValue = yearlyValue;
    _monthlyValue = monthlyValue;
}

void VIPPopupSubscriptionsView::ShowPurchase(const IAPStore::ProductPtr& product, KorvButton* button,
                                             KorvText* value, bool platinum) {
    // Without a product the button stays in place but cannot be pressed, so no purchase starts for
    // something the store does not offer.
    if (button) button->SetInteractable(product != nullptr);
    if (!value) return;
    // Without chest names the empty string makes FindProduct answer null, so that case ends in the
    // same blank text as a chest the store does not sell.
    const auto chest = FindProduct(_store, StoreProductCategory::Chest,
                                   !_chestNames                ? std::string()
                                   : platinum ? _chestNames->PlatinumChestIAPGameProductName()
                                              : _chestNames->SilverChestIAPGameProductName());
    const auto worth = chest ? Localization::Literal(chest->FormattedPrice()) : nullptr;
    // Blank text is set explicitly, so a worth from an earlier call does not linger once the chest
    // can no longer be found.
    value->SetLocalizedString(worth ? Localization::Format(Localization::Key("subscribe_reward_value"), {worth})
                                    : Localization::Literal(""));
}

void VIPPopupSubscriptionsView::ShowYearlySubscription(const IAPStore::ProductPtr& product) {
    VIPSubscriptionsView::ShowYearlySubscription(product);
    // The last argument picks the chest that is priced: true for platinum here, false for silver
    // in the monthly offer.
    ShowPurchase(product, _yearlyButton.Get(), _yearlyValue.Get(), true);
}

void VIPPopupSubscriptionsView::ShowMonthlySubscription(const IAPStore::ProductPtr& product) {
    VIPSubscriptionsView::ShowMonthlySubscription(product);
    ShowPurchase(product, _monthlyButton.Get(), _monthlyValue.Get(), false);
}

}  // namespace Korv
