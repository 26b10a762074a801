#pragma once
// The treasure chest on an expansion block: while the block is locked a tap
// offers to buy the land; once it is unlocked a tap pays out a few tokens
// and the chest leaves the grid.
#include <memory>

#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "island/ExpansionChestProperties.h"
#include "island/GridTile.h"

namespace Korv {

class ExpansionBlock;
class ExpansionManager;
class GameEventSequenceManager;
class GameState;
class PopupManager;

class ExpansionChest : public GridTile {
public:
    static constexpr const char* HasBeenShownKey = "HasBeenShown";

    ExpansionChest(StorageDictionary storage, std::shared_ptr<const ExpansionChestProperties> properties,
                   IsometricGrid& isometricGrid, GridIndex index, PopupManager* popupManager, GameState* gameState,
                   ExpansionManager* expansionManager, GameEventSequenceManager* gameEventSequenceManager);

    void OnPressed() override;
    StorageDictionary Serialize() const override;

    void Shown() { _hasBeenShown = true; }
    bool HasBeenShown() const { return _hasBeenShown; }
    void SetHasBeenShown(bool shown) { _hasBeenShown = shown; }
    ExpansionBlock* Block() const { return _expansionBlock; }

    Event<Currency, Decimal> CollectedEvent;
    void FireCollectedEvent(const Currency& reward, const Decimal& multiplier) { CollectedEvent.Fire(reward, multiplier); }

private:
    std::shared_ptr<const ExpansionChestProperties> _expansionChestProperties;
    PopupManager* _popupManager;
    GameState* _gameState;
    GameEventSequenceManager* _gameEventSequenceManager;
    ExpansionBlock* _expansionBlock;
    bool _hasBeenShown;
};

}  // namespace Korv
