/*
 * Turns a tap on the chest into one of two outcomes, chosen by the state of the block it stands
 * on. The constructor looks that block up once and OnPressed asks it anew at each tap. A locked
 * block leads to a popup whose buy button passes the tap on to the block; an unlocked one leads to
 * a random payout, the collected event and the removal, in that order. The only state saved here
 * beyond the base tile's is whether the chest has been shown.
 */
#include "island/ExpansionChest.h"

#include <utility>

#include "analytics/GameEventSequenceManager.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Random.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/IsometricGrid.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSequence.h"

namespace Korv {

// The base is built first, so Storage() and Area() can be used in the member initialisers; the
// storage parameter itself has been moved from by then. Without an expansion manager the block
// stays null and taps do nothing.
ExpansionChest::ExpansionChest(StorageDictionary storage, std::shared_ptr<const ExpansionChestProperties> properties,
                               IsometricGrid& isometricGrid, GridIndex index, PopupManager* popupManager,
                               GameState* gameState, ExpansionManager* expansionManager,
                               GameEventSequenceManager* gameEventSequenceManager)
    : GridTile(std::move(storage), properties, isometricGrid, index),
      _expansionChestProperties(std::move(properties)),
      _popupManager(popupManager),
      _gameState(gameState),
      _gameEventSequenceManager(gameEventSequenceManager),
      _expansionBlock(expansionManager ? expansionManager->GetBlockForIndex(Area().Index) : nullptr),
      _hasBeenShown(Storage().Get<bool>(HasBeenShownKey, false)) {}

StorageDictionary ExpansionChest::Serialize() const {
    StorageDictionary storage = GridTile::Serialize();
    storage.Set(HasBeenShownKey, _hasBeenShown);
    return storage;
}

void ExpansionChest::OnPressed() {
    // A collected chest is off the grid and pays nothing.
    if (!Grid().ContainsGridObject(*this) || _expansionBlock == nullptr) return;
    if (!_expansionBlock->Unlocked()) {
        // Without a buy sign there is nothing to offer, so the tap is dropped.
        if (_expansionBlock->BuySign() == nullptr || _popupManager == nullptr) return;
        PopupSequencePtr sequence = PopupSequence::Create();
        ExpansionBlock* block = _expansionBlock;
        // The sequence receives the request and the request holds the button's callback, so a
        // strong pointer in the callback would close an ownership ring. If the sequence is gone
        // when the button is pressed, lock() yields null and the block is pressed with that.
        std::weak_ptr<PopupSequence> weakSequence = sequence;
        UISpriteAssetCollection* uiSprites = UISpriteAssetCollection::Instance();
        auto request = GenericPopupRequest::Create("expansion_chest_locked", false);
        request->SetTexts(Translation::Localization::Key("locked"), Translation::Localization::Key("expansion_chest_locked"))
            .SetGreenButton(Translation::Localization::Key("buy"), nullptr,
                            [block, weakSequence] { block->OnPressed(weakSequence.lock()); })
            .SetRedCancelButton()
            .SetIcon(uiSprites ? uiSprites->GetAsset(UISpriteType::ExpansionChest) : nullptr, nullptr, true, true);
        sequence->AddRequest(request);
        _popupManager->RequestSequence(sequence);
        return;
    }
    // The upper bound is passed one higher to bring in the maximum itself: the default properties
    // 5 and 10 give Range(5, 11).
    const int tokens =
        Random::Range(_expansionChestProperties->MinTokens(), _expansionChestProperties->MaxTokens() + 1);
    const Currency reward = Currency::TokenCurrency(tokens);
    if (_gameState) {
        _gameState->EarnCurrencies(reward, CurrenciesEarnedReason::ExpansionChest, FlyingCurrenciesData(this, 1, 1.0f));
    }
    if (_gameEventSequenceManager) _gameEventSequenceManager->LogEvent("expansion_chest_open", {});
    // Fired before Destroy, because the view gives up its subscription once the removal reaches it
    // and would miss the reward.
    FireCollectedEvent(reward, Decimal(1));
    // Held while the grid announces the removal.
    auto keep = shared_from_this();
    Destroy();
}

}  // namespace Korv
