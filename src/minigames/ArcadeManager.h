#pragma once
// The minigames: the wheel of fortune. Until it exists it cannot be played;
// the "MinigamesManager" entry stays as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"
#include "minigames/WheelOfFortune.h"

namespace Korv {

class GameEventSequenceManager;
class GameState;
class LiveOpsEventQueryManager;
class PresentsEventManager;
class WebService;
class WheelOfFortuneProperties;

class ArcadeManager : public UntouchedEntry,
                      public Givens<WebService, GameState, GameEventSequenceManager, WheelOfFortuneProperties,
                                    PresentsEventManager, LiveOpsEventQueryManager> {
public:
    ArcadeManager(StorageDictionary storage, WebService& webService, GameState& gameState,
                  GameEventSequenceManager& gameEventSequenceManager, WheelOfFortuneProperties& wheelOfFortuneProperties,
                  PresentsEventManager& presentsEventManager, LiveOpsEventQueryManager& liveOpsEventQueryManager)
        : UntouchedEntry(std::move(storage)),
          Givens(webService, gameState, gameEventSequenceManager, wheelOfFortuneProperties, presentsEventManager,
                 liveOpsEventQueryManager) {}

    Korv::WheelOfFortune& WheelOfFortune() { return _wheelOfFortune; }
    bool CanPlay() const { return false; }

private:
    Korv::WheelOfFortune _wheelOfFortune;
};

}  // namespace Korv
