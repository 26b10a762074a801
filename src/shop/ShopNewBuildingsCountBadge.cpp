/*
 * Keeps a badge's number equal to a count callback's result, read when the badge is shown and
 * again at each firing of the bound event until it is hidden.
 */
#include "shop/ShopNewBuildingsCountBadge.h"

#include "ui/widgets/BadgeView.h"

namespace Korv {

void ShopNewBuildingsCountBadge::Bind(Event<>* historyChanged, std::function<int()> count) {
    // Initialising again rebinds a badge already shown.
    if (IsShowing()) Hide();
    _historyChanged = historyChanged;
    // Without an event the callback is dropped too, and the badge gets 0.
    _count = historyChanged ? std::move(count) : nullptr;
    Show();
}

void ShopNewBuildingsCountBadge::UpdateBadge() {
    if (BadgeView* badge = _badge.Get()) badge->SetAmount(_count ? _count() : 0);
}

void ShopNewBuildingsCountBadge::ShowInternal() {
    // The Active check prevents a second subscription.
    if (_historyChanged && !_subscription.Active()) _subscription = _historyChanged->Subscribe([this] { UpdateBadge(); });
    UpdateBadge();
}

void ShopNewBuildingsCountBadge::HideInternal() {
    _subscription.Reset();
}

void ShopNewBuildingsCountBadge::OnDestroy() {
    HideInternal();
    _historyChanged = nullptr;
    _count = nullptr;
    ActivatableComponent::OnDestroy();
}

}  // namespace Korv
