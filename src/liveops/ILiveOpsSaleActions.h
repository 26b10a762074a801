#pragma once
// What the sale popups ask of features above live-ops (the purchase flow,
// the islands, the shop, VIP). The game provides one to the popups through
// the popup view model.
#include <functional>
#include <memory>

#include "buildings/types/BuildingType.h"
#include "engine/Routine.h"
#include "island/types/IslandId.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class IQuestActionWorld;
class Korv5StoreProduct;

class ILiveOpsSaleActions {
public:
    virtual ~ILiveOpsSaleActions() = default;
    // Buys a store product; collected runs once it has been granted.
    virtual void InitiatePurchase(const std::shared_ptr<Korv5StoreProduct>& product, std::function<void()> collected) = 0;
    // The last island the player opened; None before the first.
    virtual IslandId LastOpenedIsland() const = 0;
    // The world the open-island routine moves through.
    virtual IQuestActionWorld& World() = 0;
    // The shop, first in its queue, on the tab of a building type.
    virtual PopupRequestPtr ShopOnTabOf(BuildingType buildingType) const = 0;
    // The VIP popup, first in its queue.
    virtual PopupRequestPtr VIPPopup() const = 0;
    // Runs a routine on the game's routine runner; it is not stopped with
    // the popup that started it.
    virtual void StartRoutine(Routine routine) = 0;
};

}  // namespace Korv
