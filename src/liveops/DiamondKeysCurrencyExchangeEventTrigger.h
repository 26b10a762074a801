#pragma once
// Starts the diamond-key exchange event. Until live-ops exist it never does.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class DiamondKeysCurrencyExchangeEventTriggerProperties;
class GameState;
class GameStateProperties;
class LiveOpsEventsManager;
class PopupManager;
class RequestableAssets;
class RoutineRunner;
class TutorialIntermediary;

class DiamondKeysCurrencyExchangeEventTrigger
    : public UntouchedEntry,
      public Givens<LiveOpsEventsManager, GameState, RequestableAssets, PopupManager, RoutineRunner,
                    DiamondKeysCurrencyExchangeEventTriggerProperties, GameStateProperties, TutorialIntermediary> {
public:
    DiamondKeysCurrencyExchangeEventTrigger(StorageDictionary storage, LiveOpsEventsManager& liveOpsEventsManager,
                                            GameState& gameState, RequestableAssets& requestableAssets,
                                            PopupManager& popupManager, RoutineRunner& routineRunner,
                                            DiamondKeysCurrencyExchangeEventTriggerProperties& properties,
                                            GameStateProperties& gameStateProperties,
                                            TutorialIntermediary& tutorialIntermediary)
        : UntouchedEntry(std::move(storage)),
          Givens(liveOpsEventsManager, gameState, requestableAssets, popupManager, routineRunner, properties,
                 gameStateProperties, tutorialIntermediary) {}
};

}  // namespace Korv
