/*
 * Ties a one-time currency exchange to the saved game. The constructor reads the saved flag,
 * decides whether to start the event and hands it to the events manager, and Serialize then puts
 * the flag back into the save. Nothing has to be called after construction except Serialize when
 * saving.
 */
#pragma once
// In the first session with diamond keys, starts a one-day exchange of gold
// keys for diamond keys, once per save.
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class DiamondKeysCurrencyExchangeEventTriggerProperties;
class GameState;
class GameStateProperties;
class LiveOpsEventsManager;
class PopupManager;
class RequestableAssets;
class RoutineRunner;
class TutorialIntermediary;
template <typename T>
class StoredFields;

class DiamondKeysCurrencyExchangeEventTrigger
    : public IStorable,
      public Givens<LiveOpsEventsManager, GameState, RequestableAssets, PopupManager, RoutineRunner,
                    DiamondKeysCurrencyExchangeEventTriggerProperties, GameStateProperties, TutorialIntermediary> {
public:
    // A fixed id given to the event this trigger starts.
    static constexpr std::int64_t DefaultDiamondKeysCurrencyExchangeEventTriggerID = 12;
    static constexpr const char* DidStartEventKey = "DidStartEvent";

    // Does all its work here.
    DiamondKeysCurrencyExchangeEventTrigger(StorageDictionary storage, LiveOpsEventsManager& liveOpsEventsManager,
                                            GameState& gameState, RequestableAssets& requestableAssets,
                                            PopupManager& popupManager, RoutineRunner& routineRunner,
                                            DiamondKeysCurrencyExchangeEventTriggerProperties& properties,
                                            GameStateProperties& gameStateProperties,
                                            TutorialIntermediary& tutorialIntermediary);
    bool DidStartEvent() const { return _didStartEvent; }
    StorageDictionary Serialize() const override;
    void Release() {}

private:
    static const StoredFields<DiamondKeysCurrencyExchangeEventTrigger>& Fields();
    // The dictionary the object was loaded from. Serialize writes the flag into it and returns it.
    StorageDictionary _storage;
    // Turns true only after the event has been added. Once saved as true, it makes later
    // constructions return early.
    bool _didStartEvent = false;
};

}  // namespace Korv
