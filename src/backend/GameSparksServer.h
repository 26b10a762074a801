#pragma once
// The backend connection. Until it exists the sign-in never happens: sync
// ends at once, and the cloud save has nothing to pull or push. The
// "GameSparksServer" entry stays as saved. The services it owns are there
// for the session's managers to be handed; none of them sends anything.
#include "backend/CloudStorage.h"
#include "backend/GameCenterService.h"
#include "backend/GameSparksAuthenticationController.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GooglePlayGamesService.h"
#include "core/storage/UntouchedEntry.h"
#include "engine/Routine.h"
#include "social/GameSparksFriends.h"
#include "social/GameSparksIslandVisiting.h"
#include "social/GameSparksLeaderboards.h"
#include "social/GameSparksLikes.h"

namespace Korv {

class GameSparksServer : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;

    Routine SyncWithServer() { co_return; }
    bool IsSignedIn() const { return false; }
    Korv::GooglePlayGamesService& GooglePlayGamesService() { return _googlePlayGamesService; }
    Korv::GameCenterService& GameCenterService() { return _gameCenterService; }
    GameSparksAuthenticator& Authenticator() { return _authenticator; }
    GameSparksAuthenticationController& AuthenticationController() { return _authenticationController; }
    Korv::CloudStorage& CloudStorage() { return _cloudStorage; }
    GameSparksLeaderboards& Leaderboards() { return _leaderboards; }
    GameSparksFriends& Friends() { return _friends; }
    GameSparksIslandVisiting& IslandVisiting() { return _islandVisiting; }
    GameSparksLikes& Likes() { return _likes; }
    void ApplicationPaused(bool) {}

private:
    Korv::GooglePlayGamesService _googlePlayGamesService;
    Korv::GameCenterService _gameCenterService;
    GameSparksAuthenticator _authenticator;
    GameSparksAuthenticationController _authenticationController;
    Korv::CloudStorage _cloudStorage;
    GameSparksLeaderboards _leaderboards;
    GameSparksFriends _friends;
    GameSparksIslandVisiting _islandVisiting;
    GameSparksLikes _likes;
};

}  // namespace Korv
