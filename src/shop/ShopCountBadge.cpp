/*
 * Keeps a badge's number in step with a source given as two functions, one to subscribe and one to
 * count. The subscription lives only while shown, and each showing recounts, which catches changes
 * missed while hidden.
 */
#include "shop/ShopCountBadge.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/KitWidgets.h"

namespace Korv {

void ShopCountBadge::Bind(Subscriber subscribe, std::function<int()> count) {
    // ShowInternal keeps an active subscription, so the old source must be dropped first.
    if (IsShowing()) Hide();
    _subscribe = std::move(subscribe);
    _count = _subscribe ? std::move(count) : nullptr;
    Show();
}

void ShopCountBadge::UpdateBadge() {
    if (BadgeView* badge = _badge.Get()) badge->SetAmount(_count ? _count() : 0);
}

BadgeView* ShopCountBadge::AddBadge(GameObject* button, Vector2 buttonSize) {
    // Offsets run from the button's centre: a 100 by 60 button puts the badge at (44, 26).
    GameObject* object =
        Kit::Icon(button, "Badge", {34, 34}, {buttonSize.x / 2 - 6, buttonSize.y / 2 - 4}, Kit::PackagedArt("HUD/Badge"))
            ->GetGameObject();
    auto* badge = object->AddComponent<BadgeView>();
    badge->SetText(Kit::Text(object, "Count", {30, 30}, {0, 1}, TextStyleType::WhiteHeaderSh, 20));
    object->SetActive(false);
    return badge;
}

void ShopCountBadge::ShowInternal() {
    if (_subscribe && !_subscription.Active()) _subscription = _subscribe([this] { UpdateBadge(); });
    UpdateBadge();
}

void ShopCountBadge::HideInternal() { _subscription.Reset(); }

void ShopCountBadge::OnDestroy() {
    HideInternal();
    _subscribe = nullptr;
    _count = nullptr;
    ActivatableComponent::OnDestroy();
}

}  // namespace Korv
