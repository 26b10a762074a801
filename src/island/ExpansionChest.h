#pragma once
// The chest left on a newly bought expansion block. Its tap and reward come
// with the expansion blocks.
#include <memory>

#include "island/ExpansionChestProperties.h"
#include "island/GridTile.h"

namespace Korv {

class ExpansionManager;
class GameEventSequenceManager;
class GameState;
class PopupManager;

class ExpansionChest : public GridTile {
public:
    ExpansionChest(StorageDictionary storage, std::shared_ptr<const ExpansionChestProperties> properties,
                   IsometricGrid& isometricGrid, GridIndex index, PopupManager* popupManager, GameState* gameState,
                   ExpansionManager* expansionManager, GameEventSequenceManager* gameEventSequenceManager)
        : GridTile(std::move(storage), std::move(properties), isometricGrid, index),
          _popupManager(popupManager),
          _gameState(gameState),
          _expansionManager(expansionManager),
          _gameEventSequenceManager(gameEventSequenceManager) {}

private:
    PopupManager* _popupManager;
    GameState* _gameState;
    ExpansionManager* _expansionManager;
    GameEventSequenceManager* _gameEventSequenceManager;
};

}  // namespace Korv
