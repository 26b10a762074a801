#pragma once
// The order of a building tab of the shop: what can be bought before what
// is locked; locked copies by the level that unlocks them; buyable ones on
// sale first, then (decorations) by ground with "any land" last or (other
// kinds) by first unlock level; ties by the translated name in the current
// language.
#include "buildings/BuildingShopList.h"
#include "buildings/types/BuildingType.h"

namespace Korv {

class GameState;

class ShopPopupComparer {
public:
    ShopPopupComparer(const GameState* gameState, BuildingType buildingType)
        : _gameState(gameState), _buildingType(buildingType) {}
    // Whether a goes before b.
    bool operator()(const BuildingShopItemElement& a, const BuildingShopItemElement& b) const;
    // -1, 0 or 1.
    int Compare(const BuildingShopItemElement& a, const BuildingShopItemElement& b) const;

private:
    const GameState* _gameState;
    BuildingType _buildingType;
};

}  // namespace Korv
