#pragma once
// The count of new shop buildings the player has not looked at yet, on a
// badge: all residential, commercial and community kinds (the HUD's shop
// button) or one building type (a shop tab). It follows the buildings
// manager's viewed-building history while shown.
//
// The shop sits below the buildings, so the manager is taken as any type
// with the buildings manager's count and history event.
#include <functional>

#include "buildings/types/BuildingType.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "ui/widgets/ActivatableComponent.h"
#include "ui/widgets/BadgeView.h"

namespace Korv {


class ShopNewBuildingsCountBadge : public ActivatableComponent {
public:
    template <typename BuildingsManager>
    void Initialize(BuildingsManager* buildingsManager) {
        Bind(buildingsManager ? &buildingsManager->ViewedBuildingHistoryChangedEvent : nullptr,
             [buildingsManager] { return buildingsManager->GetNewBuildingCount(); });
    }
    template <typename BuildingsManager>
    void Initialize(BuildingsManager* buildingsManager, BuildingType buildingType) {
        Bind(buildingsManager ? &buildingsManager->ViewedBuildingHistoryChangedEvent : nullptr,
             [buildingsManager, buildingType] { return buildingsManager->GetNewBuildingCount(buildingType); });
    }

    // Design data: the badge sits on an object of its own, which it hides at
    // 0, so this view lives beside it and keeps listening.
    void SetBadge(BadgeView* badge) { _badge = badge; }
    BadgeView* Badge() const { return _badge.Get(); }
    void UpdateBadge();

protected:
    void ShowInternal() override;
    void HideInternal() override;
    void OnDestroy() override;

private:
    void Bind(Event<>* historyChanged, std::function<int()> count);

    WeakRef<BadgeView> _badge;
    Event<>* _historyChanged = nullptr;
    std::function<int()> _count;
    Subscription _subscription;
};

}  // namespace Korv
