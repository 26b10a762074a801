#pragma once
// Friends, friend requests and gifts. Until the backend exists the player
// has no friends; the "FriendsManager" entry stays as saved.
#include <memory>

#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FriendList;
class FriendsManagerProperties;
class GameEventSequenceManager;
class GameSparksAuthenticator;
class GameSparksFriends;
class GameState;
class GameStats;
class LegacyFeatureFlags;
class RoutineRunner;

class FriendsManager
    : public UntouchedEntry,
      public Givens<GameState, GameSparksFriends, GameSparksAuthenticator, FriendsManagerProperties,
                    GameEventSequenceManager, GameStats, RoutineRunner, LegacyFeatureFlags> {
public:
    FriendsManager(StorageDictionary storage, GameState& gameState, GameSparksFriends& gameSparksFriends,
                   GameSparksAuthenticator& authenticator, FriendsManagerProperties& properties,
                   GameEventSequenceManager& gameEventSequenceManager, GameStats& gameStats,
                   RoutineRunner& routineRunner, LegacyFeatureFlags& legacyFeatureFlags)
        : UntouchedEntry(std::move(storage)),
          Givens(gameState, gameSparksFriends, authenticator, properties, gameEventSequenceManager, gameStats,
                 routineRunner, legacyFeatureFlags) {}
    bool HasPendingGift() const { return false; }
    bool HasFriendRequest() const { return false; }
    void ApplicationPaused(bool) {}
    Event<> GiftsChangedEvent;
    // The friend list is current or changed; null when a fetch failed.
    Event<std::shared_ptr<FriendList>> FriendListChangedEvent;
};

}  // namespace Korv
