/*
 * Runs the starting gift tutorial on an event: Begin subscribes to the award, requests the popup
 * and returns, and the award later leads to Finish. If everything is collected already, Begin
 * calls Finish directly and no popup is requested.
 */
#include "quests/StartingCurrenciesTutorial.h"

#include <memory>
#include <utility>

#include "economy/StartingCurrenciesManager.h"
#include "economy/StartingCurrenciesPopup.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

StartingCurrenciesTutorial::StartingCurrenciesTutorial(StorageDictionary storage, TutorialManager*, IslandsManager*,
                                                       PopupManager& popupManager, GameStats*, WorldMap*,
                                                       StartingCurrenciesManager& startingCurrenciesManager)
    : Tutorial(TutorialType::StartingCurrencies),
      _storage(std::move(storage)),
      _popupManager(popupManager),
      _startingCurrenciesManager(startingCurrenciesManager) {}

void StartingCurrenciesTutorial::Begin() {
    if (_finished) return;
    if (_startingCurrenciesManager.HasCollectedAllCurrencies()) {
        Finish(true);
        return;
    }
    // Subscribes before requesting the popup, so an award made while the request is being handled
    // is not missed.
    _awarded = _startingCurrenciesManager.AwardedAllCurrenciesEvent.Subscribe([this] { Finish(false); });
    _popupManager.RequestSinglePopup(std::make_shared<StartingCurrenciesPopupRequest>(&_startingCurrenciesManager));
}

void StartingCurrenciesTutorial::Finish(bool silently) {
    // Drops the subscription so that a later award cannot finish the tutorial again; on the silent
    // path there is none to drop.
    _awarded.Reset();
    _finished = true;
    _finishedSilently = silently;
}

}  // namespace Korv
