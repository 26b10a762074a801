#pragma once
// The game's answer to what the sale popups ask of the features above
// live-ops: buying through the purchase handler, the islands, the shop on a
// building type's tab, the VIP popup and the game's routine runner.
#include <memory>

#include "liveops/ILiveOpsSaleActions.h"

namespace Korv {

class Game;
class IQuestActionWorld;
class PurchaseHandler;

class LiveOpsSaleActions final : public ILiveOpsSaleActions {
public:
    LiveOpsSaleActions(Game& game, PurchaseHandler* purchaseHandler);
    ~LiveOpsSaleActions() override;

    void InitiatePurchase(const std::shared_ptr<Korv5StoreProduct>& product, std::function<void()> collected) override;
    IslandId LastOpenedIsland() const override;
    IQuestActionWorld& World() override { return *_world; }
    PopupRequestPtr ShopOnTabOf(BuildingType buildingType) const override;
    PopupRequestPtr VIPPopup() const override;
    void StartRoutine(Routine routine) override;

private:
    Game* _game;
    PurchaseHandler* _purchaseHandler;
    std::unique_ptr<IQuestActionWorld> _world;
};

}  // namespace Korv
