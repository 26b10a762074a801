#pragma once
// A number on a badge that follows a model's event while shown: the shop
// button's and the building tabs' new buildings, the chest tab's openable
// chests. Shown, it subscribes and updates at once; hidden, it stops
// listening; destroyed, it forgets its source.
//
// The shop sits below the buildings and the chests, so a source comes as
// a way to subscribe to its change event and a way to count.
#include <functional>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "ui/widgets/ActivatableComponent.h"
#include "ui/widgets/BadgeView.h"

namespace Korv {

class GameObject;

class ShopCountBadge : public ActivatableComponent {
public:
    // Design data: the badge sits on an object of its own, which it hides at
    // 0, so this view lives beside it and keeps listening.
    void SetBadge(BadgeView* badge) { _badge = badge; }
    BadgeView* Badge() const { return _badge.Get(); }
    void UpdateBadge();
    // A round count badge on the top right corner of a tab button of that
    // size, hidden until it counts something.
    static BadgeView* AddBadge(GameObject* button, Vector2 buttonSize);

protected:
    using Subscriber = std::function<Subscription(std::function<void()>)>;
    // Binds a source and shows the badge; binding again rebinds a shown one.
    void Bind(Subscriber subscribe, std::function<int()> count);

    void ShowInternal() override;
    void HideInternal() override;
    void OnDestroy() override;

private:
    WeakRef<BadgeView> _badge;
    Subscriber _subscribe;
    std::function<int()> _count;
    Subscription _subscription;
};

// The chests that can be opened now (affordable paid ones and the wooden
// one when ready), on the shop's Chests tab.
class ShopChestCountBadge : public ShopCountBadge {
public:
    template <typename TreasureChestManager>
    void Initialize(TreasureChestManager* treasureChestManager) {
        if (!treasureChestManager) return Bind(nullptr, nullptr);
        Bind(
            [treasureChestManager](std::function<void()> update) {
                return treasureChestManager->ChestOpenableChangedEvent.Subscribe(
                    [update = std::move(update)](auto&&...) { update(); });
            },
            [treasureChestManager] { return treasureChestManager->OpenableChestCount(); });
    }
};

// The same count, set only when its owner asks (UpdateBadge).
class ChestTabBadge : public Component {
public:
    template <typename TreasureChestManager>
    void Initialize(TreasureChestManager* treasureChestManager) {
        _count = treasureChestManager ? std::function<int()>([treasureChestManager] {
            return treasureChestManager->OpenableChestCount();
        })
                                      : nullptr;
    }
    void UpdateBadge() {
        if (BadgeView* badge = _badge.Get()) badge->SetAmount(_count ? _count() : 0);
    }
    void SetBadge(BadgeView* badge) { _badge = badge; }

protected:
    void OnDestroy() override {
        _count = nullptr;
        Component::OnDestroy();
    }

private:
    WeakRef<BadgeView> _badge;
    std::function<int()> _count;
};

}  // namespace Korv
