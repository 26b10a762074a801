#pragma once
// Likes given to other players' islands. Until the backend exists none can
// be given.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FriendsManager;
class GameEventSequenceManager;
class GameSparksLikes;
class GameStats;

class LikeRegistrar : public UntouchedEntry,
                      public Givens<GameSparksLikes, FriendsManager, GameStats, GameEventSequenceManager> {
public:
    LikeRegistrar(StorageDictionary storage, GameSparksLikes& gameSparksLikes, FriendsManager& friendsManager,
                  GameStats& gameStats, GameEventSequenceManager& gameEventSequenceManager)
        : UntouchedEntry(std::move(storage)),
          Givens(gameSparksLikes, friendsManager, gameStats, gameEventSequenceManager) {}
    int AvailableLikes() const { return 0; }
};

}  // namespace Korv
