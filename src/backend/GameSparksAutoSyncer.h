#pragma once
// The backend's automatic re-sync. Until the backend connection exists there is
// no sign-in to keep fresh; its "GameSparksAutoSyncer" entry stays as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class GameSparksAuthenticator;
class GameSparksProperties;
class RoutineRunner;

class GameSparksAutoSyncer : public UntouchedEntry,
                             public Givens<RoutineRunner, GameSparksAuthenticator, GameSparksProperties> {
public:
    GameSparksAutoSyncer(StorageDictionary storage, RoutineRunner& routineRunner,
                         GameSparksAuthenticator& authenticator, GameSparksProperties& properties)
        : UntouchedEntry(std::move(storage)), Givens(routineRunner, authenticator, properties) {}
};

}  // namespace Korv
