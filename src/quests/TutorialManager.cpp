/*
 * Runs at most one tutorial, the starting-currencies one, from construction to its end. The long
 * constructor builds and begins it, raises the started event if it is still unfinished, then waits
 * for the currencies award to raise the finished event. The saved entry is only handed on to
 * UntouchedEntry; nothing here writes to it.
 */
#include "quests/TutorialManager.h"

#include <utility>

#include "economy/StartingCurrenciesManager.h"
#include "quests/StartingCurrenciesTutorial.h"

namespace Korv {

TutorialManager::TutorialManager() = default;
TutorialManager::TutorialManager(StorageDictionary storage) : UntouchedEntry(std::move(storage)) {}
TutorialManager::~TutorialManager() = default;

TutorialManager::TutorialManager(StorageDictionary storage, GameState*, GameStats* gameStats, WorldMap* worldMap,
                                 PopupManager* popupManager, IslandsManager* islandsManager, CraneManager*,
                                 BuildingWarehouseManager*, TreasureChestManager*, CurrencyConversionManager*,
                                 FishingEvent*, AboutYouData*, const FeatureFlagProperties*, const AboutYouProperties*,
                                 WheelOfFortune*, StartingCurrenciesManager* startingCurrenciesManager,
                                 PresentsEventManager*, OngoingQuestsManager*, InterstitialAdsManager*,
                                 const LegacyFeatureFlags*, FacebookManager*, WeeklyChallengesEventManager*,
                                 BuildingsManager*, AppleATTManager*)
    : UntouchedEntry(std::move(storage)) {
    // Without popups or the currencies manager no tutorial is built, and HasActiveTutorial then
    // answers false.
    if (!popupManager || !startingCurrenciesManager) return;
    // The entry stays as saved: whether the gift is collected is the
    // gift's own to keep.
    _startingCurrencies = std::make_unique<StartingCurrenciesTutorial>(
        StorageDictionary(), this, islandsManager, *popupManager, gameStats, worldMap,
        *startingCurrenciesManager);
    _startingCurrencies->Begin();
    // A tutorial already over after Begin raises neither event and waits for no award.
    if (_startingCurrencies->IsFinished()) return;
    TutorialStartedEvent.Fire(_startingCurrencies.get());
    _awarded = startingCurrenciesManager->AwardedAllCurrenciesEvent.Subscribe([this] {
        // The wait ends before the event fires, so a second award raises no second finish.
        _awarded.Reset();
        TutorialFinishedEvent.Fire(_startingCurrencies.get());
    });
}

bool TutorialManager::HasActiveTutorial() const { return _startingCurrencies && !_startingCurrencies->IsFinished(); }

}  // namespace Korv
