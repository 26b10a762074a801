/*
 * Runs an endless routine that waits for a stored due date, sets the next one and, when signed in,
 * fires SyncEvent.
 */
#include "backend/GameSparksAutoSyncer.h"

#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksProperties.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<GameSparksAutoSyncer>& GameSparksAutoSyncer::Fields() {
    // The table is built once and shared, but its lambda reads the clock at each call, so the time
    // is not frozen at first use.
    static const StoredFields<GameSparksAutoSyncer> fields{
        Stored(NextSyncDateKey, &GameSparksAutoSyncer::_nextSyncDate, [] { return AntiCheatDateTime::UtcNow(); }),
    };
    return fields;
}

GameSparksAutoSyncer::GameSparksAutoSyncer(StorageDictionary storage, RoutineRunner& routineRunner,
                                           GameSparksAuthenticator& authenticator, GameSparksProperties& properties)
    : Givens(routineRunner, authenticator, properties),
      _storage(std::move(storage)),
      _authenticator(authenticator),
      _properties(properties) {
    // The stored date has to be read before the routine starts waiting on it.
    Fields().Read(*this, _storage);
    routineRunner.StartRoutine(SyncRoutine());
}

Routine GameSparksAutoSyncer::SyncRoutine() {
    // Yields once first, so SyncEvent cannot fire from inside the constructor.
    co_yield nullptr;
    while (true) {
        co_yield WaitUntilUTCDateTime(_nextSyncDate);
        const DateTime now = AntiCheatDateTime::UtcNow();
        if (_authenticator.CurrentAuthentication().IsAuthenticated()) {
            // Counted from now, not from the old due date: due at 12:00, seen at 15:10 with a 30
            // minute interval, the next is 15:40, and the missed intervals give one event. It is
            // set before firing, so listeners already read the new date.
            _nextSyncDate = now.AddMinutes(_properties.AuthenticatedSyncIntervalMinutes());
            SyncEvent.Fire();
        } else {
            _nextSyncDate = now.AddMinutes(_properties.NotAuthenticatedSyncIntervalMinutes());
        }
    }
}

void GameSparksAutoSyncer::Serialize() { Fields().Write(*this, _storage); }

}  // namespace Korv
