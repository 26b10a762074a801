#pragma once
// The social features' periodic sync: every 30 minutes of the trusted clock
// while the player is signed in it raises SyncEvent; while signed out it
// looks again every 5 minutes and raises nothing. The due date is saved,
// so one that passed while the game was closed fires on the first check.
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"

namespace Korv {

template <typename Model>
class StoredFields;
class GameSparksAuthenticator;
class GameSparksProperties;
class RoutineRunner;

class GameSparksAutoSyncer : public Givens<RoutineRunner, GameSparksAuthenticator, GameSparksProperties> {
public:
    static constexpr const char* NextSyncDateKey = "NextSyncDate";

    GameSparksAutoSyncer(StorageDictionary storage, RoutineRunner& routineRunner,
                         GameSparksAuthenticator& authenticator, GameSparksProperties& properties);

    Event<> SyncEvent;
    DateTime NextSyncDate() const { return _nextSyncDate; }
    void Serialize();
    void Release() {}

private:
    friend class StoredFields<GameSparksAutoSyncer>;
    static const StoredFields<GameSparksAutoSyncer>& Fields();
    Routine SyncRoutine();

    StorageDictionary _storage;
    GameSparksAuthenticator& _authenticator;
    GameSparksProperties& _properties;
    DateTime _nextSyncDate;
};

}  // namespace Korv
