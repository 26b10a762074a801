#pragma once
// The fishing event. Until it exists it is never active.
#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FishingEventProperties;
class GameEventSequenceManager;
class GameState;
class LocalNotificationManager;
class PopupManager;
class QuestFactory;
class RoutineRunner;
class Timing;

class FishingEvent : public UntouchedEntry,
                     public Givens<FishingEventProperties, QuestFactory, GameState, GameEventSequenceManager,
                                   LocalNotificationManager, PopupManager, RoutineRunner, Timing> {
public:
    FishingEvent(StorageDictionary storage, FishingEventProperties& properties, QuestFactory& questFactory,
                 GameState& gameState, GameEventSequenceManager& gameEventSequenceManager,
                 LocalNotificationManager& localNotificationManager, PopupManager& popupManager,
                 RoutineRunner& routineRunner, Timing& timing)
        : UntouchedEntry(std::move(storage)),
          Givens(properties, questFactory, gameState, gameEventSequenceManager, localNotificationManager, popupManager,
                 routineRunner, timing) {}

    bool IsActive() const { return false; }
    Event<bool> IsActiveChangedEvent;
};

}  // namespace Korv
