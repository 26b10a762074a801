#pragma once
// The count of new shop buildings the player has not looked at yet, on a
// badge: all residential, commercial and community kinds (the HUD's shop
// button) or one building type (a shop tab). It follows the buildings
// manager's viewed-building history while shown.
#include "buildings/types/BuildingType.h"
#include "shop/ShopCountBadge.h"

namespace Korv {

class ShopNewBuildingsCountBadge : public ShopCountBadge {
public:
    template <typename BuildingsManager>
    void Initialize(BuildingsManager* buildingsManager) {
        Bind(HistoryOf(buildingsManager), [buildingsManager] { return buildingsManager->GetNewBuildingCount(); });
    }
    template <typename BuildingsManager>
    void Initialize(BuildingsManager* buildingsManager, BuildingType buildingType) {
        Bind(HistoryOf(buildingsManager),
             [buildingsManager, buildingType] { return buildingsManager->GetNewBuildingCount(buildingType); });
    }

private:
    template <typename BuildingsManager>
    static Subscriber HistoryOf(BuildingsManager* buildingsManager) {
        if (!buildingsManager) return nullptr;
        return [buildingsManager](std::function<void()> update) {
            return buildingsManager->ViewedBuildingHistoryChangedEvent.Subscribe(std::move(update));
        };
    }
};

}  // namespace Korv
