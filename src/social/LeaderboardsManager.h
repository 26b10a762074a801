#pragma once
// The leaderboards. Until the backend exists there is none; the model the
// game root stores under "LeaderboardsManager" is the entry as saved.
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class GameSparksAutoSyncer;
class GameSparksLeaderboards;
class GameState;
class IslandsManager;
class LikeRegistrar;

class LeaderboardsManager
    : public UntouchedEntry,
      public IStorable,
      public Givens<GameState, GameSparksLeaderboards, LikeRegistrar, GameSparksAutoSyncer, IslandsManager> {
public:
    LeaderboardsManager(StorageDictionary storage, GameState& gameState, GameSparksLeaderboards& gameSparksLeaderboards,
                        LikeRegistrar& likeRegistrar, GameSparksAutoSyncer& gameSparksAutoSyncer,
                        IslandsManager& islandsManager)
        : UntouchedEntry(std::move(storage)),
          Givens(gameState, gameSparksLeaderboards, likeRegistrar, gameSparksAutoSyncer, islandsManager) {}
    // The entry as it was loaded.
    StorageDictionary Serialize() const override { return _storage; }
};

}  // namespace Korv
