#pragma once
// The tutorial that hands a new player the starting gift: on beginning it
// requests the starting-currencies popup and finishes once the gift has been
// collected; begun after collection, it finishes silently. It has no steps
// of its own and cannot be quit.
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "quests/Tutorial.h"

namespace Korv {

class GameStats;
class IslandsManager;
class PopupManager;
class StartingCurrenciesManager;
class TutorialManager;
class WorldMap;

class StartingCurrenciesTutorial : public Tutorial {
public:
    StartingCurrenciesTutorial(StorageDictionary storage, TutorialManager* tutorialManager,
                               IslandsManager* islandsManager, PopupManager& popupManager, GameStats* gameStats,
                               WorldMap* worldMap, StartingCurrenciesManager& startingCurrenciesManager);

    void Begin();
    bool IsFinished() const { return _finished; }
    // True when it ended without showing anything (the gift was collected).
    bool FinishedSilently() const { return _finishedSilently; }

private:
    void Finish(bool silently);

    StorageDictionary _storage;
    PopupManager& _popupManager;
    StartingCurrenciesManager& _startingCurrenciesManager;
    Subscription _awarded;
    bool _finished = false;
    bool _finishedSilently = false;
};

}  // namespace Korv
