/*
 * Carries the sale popups' requests to the game, the purchase handler or a newly built popup
 * request, holding the first two as plain pointers that must outlive it and owning only the quest
 * action world.
 */
#include "game/LiveOpsSaleActions.h"

#include "core/services/RoutineRunner.h"
#include "game/Game.h"
#include "game/QuestActionWorld.h"
#include "island/IslandsManager.h"
#include "shop/PurchaseHandler.h"
#include "shop/ShopEnumExtensions.h"
#include "shop/ShopPopupRequest.h"
#include "shop/VIPPopupRequest.h"

namespace Korv {

LiveOpsSaleActions::LiveOpsSaleActions(Game& game, PurchaseHandler* purchaseHandler)
    : _game(&game), _purchaseHandler(purchaseHandler), _world(std::make_unique<QuestActionWorld>(game)) {}

// Defined here because the header only declares IQuestActionWorld, and unique_ptr needs the
// complete type to delete it.
LiveOpsSaleActions::~LiveOpsSaleActions() = default;

void LiveOpsSaleActions::InitiatePurchase(const std::shared_ptr<Korv5StoreProduct>& product,
                                          std::function<void()> collected) {
    // Without a purchase handler nothing is bought and collected is not called.
    if (_purchaseHandler) _purchaseHandler->InitiatePurchase(product, std::move(collected), nullptr);
}

IslandId LiveOpsSaleActions::LastOpenedIsland() const { return _game->IslandsManager().LastOpenedIsland(); }

PopupRequestPtr LiveOpsSaleActions::ShopOnTabOf(BuildingType buildingType) const {
    return std::make_shared<ShopPopupRequest>(EnumExtensions::ToShopMenuTab(buildingType), true);
}

PopupRequestPtr LiveOpsSaleActions::VIPPopup() const { return std::make_shared<VIPPopupRequest>(true, true, nullptr); }

void LiveOpsSaleActions::StartRoutine(Routine routine) { _game->GameRoutineRunner().StartRoutine(std::move(routine)); }

}  // namespace Korv
