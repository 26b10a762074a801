#pragma once
// The game's side of the backend service: it owns the client instance and
// the adapter it runs on, builds the backend features in a fixed order,
// signs in at start-up (waiting at most 10 s of game time), signs in again
// when the service returns or ends the session, pumps the client's answers
// onto the main thread every frame and disconnects while paused.
//
// The features the sign-in kinds, cloud save and the social clients will
// fill in are still their least forms; the "GameSparksServer" entry stays
// as saved until they write theirs.
#include <functional>
#include <memory>

#include "backend/CloudStorage.h"
#include "backend/GameSparksAssetBundle.h"
#include "backend/GameCenterService.h"
#include "backend/GameSparksAuthenticationController.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksPushNotifications.h"
#include "backend/GameSparksUser.h"
#include "backend/GooglePlayGamesService.h"
#include "backend/KorvGameSparksInstance.h"
#include "backend/KorvGameSparksPlatform.h"
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"
#include "engine/Routine.h"
#include "backend/GameSparksFriends.h"
#include "backend/GameSparksIslandVisiting.h"
#include "backend/GameSparksLeaderboards.h"
#include "backend/GameSparksLikes.h"

namespace Korv {

class RoutineRunner;
class Settings;

class GameSparksServer : public UntouchedEntry {
public:
    static constexpr const char* RoutineRunnerName = "GameSparksRoutineRunner";
    static constexpr double SyncedWaitLimitSeconds = 10.0;

    // Over HTTP to the "backend.host" setting (no client when it is empty:
    // the game stays signed out), or over the given transport (tests).
    static constexpr const char* AuthenticationControllerKey = "AuthenticationController";
    static constexpr const char* AssetBundlesKey = "GameSparksAssetBundles";

    // `settings` (the player's) may be none: social sign-in then stays off.
    explicit GameSparksServer(StorageDictionary storage = {}, Settings* settings = nullptr,
                              std::unique_ptr<Backend::ITransport> transport = nullptr,
                              Backend::BackendClient::Clock clock = {});
    ~GameSparksServer();
    GameSparksServer(const GameSparksServer&) = delete;
    GameSparksServer& operator=(const GameSparksServer&) = delete;

    // The start-up sign-in: ends when it answers or after 10 s of game time.
    Routine SyncWithServer();
    bool IsSynced() const { return _synced; }
    bool IsSignedIn() const { return _authenticator.CurrentAuthentication().IsAuthenticated(); }
    // The sign-in controller's and the asset bundles' entries; the rest of
    // the node stays as saved.
    void Serialize() {
        _authenticationController.Serialize();
        _cloudStorage.Serialize();
        _storage.Set(AssetBundlesKey, _assetBundles.Serialize());
    }
    void ApplicationPaused(bool paused);
    void Release();

    Event<> ShutdownEvent;
    void FireShutdownEvent() { ShutdownEvent.Fire(); }

    KorvGameSparksInstance& GameSparksInstance() { return _instance; }
    KorvGameSparksPlatform& GameSparksPlatform() { return _platform; }
    Korv::GooglePlayGamesService& GooglePlayGamesService() { return _googlePlayGamesService; }
    Korv::GameCenterService& GameCenterService() { return _gameCenterService; }
    GameSparksAuthenticator& Authenticator() { return _authenticator; }
    Korv::GameSparksUser& GameSparksUser() { return _gameSparksUser; }
    GameSparksAuthenticationController& AuthenticationController() { return _authenticationController; }
    Korv::CloudStorage& CloudStorage() { return _cloudStorage; }
    GameSparksLeaderboards& Leaderboards() { return _leaderboards; }
    GameSparksFriends& Friends() { return _friends; }
    GameSparksIslandVisiting& IslandVisiting() { return _islandVisiting; }
    GameSparksLikes& Likes() { return _likes; }
    GameSparksPushNotifications& PushNotifications() { return _pushNotifications; }
    Korv::GameSparksAssetBundles& GameSparksAssetBundles() { return _assetBundles; }

private:
    Routine UpdateRoutine();
    void OnGameSparksAvailable(bool available);
    void OnSessionTerminatedMessageReceived(const GSData& message);

    std::unique_ptr<RoutineRunner> _routineRunner;
    bool _synced = false;
    Korv::GooglePlayGamesService _googlePlayGamesService;
    Korv::GameCenterService _gameCenterService;
    KorvGameSparksPlatform _platform;
    KorvGameSparksInstance _instance;
    GameSparksAuthenticator _authenticator;
    Korv::GameSparksUser _gameSparksUser;
    GameSparksAuthenticationController _authenticationController;
    Korv::CloudStorage _cloudStorage;
    GameSparksLeaderboards _leaderboards;
    GameSparksFriends _friends;
    GameSparksIslandVisiting _islandVisiting;
    GameSparksLikes _likes;
    GameSparksPushNotifications _pushNotifications;
    Korv::GameSparksAssetBundles _assetBundles;
    EventToken _availableToken{};
    EventToken _terminatedToken{};
    bool _released = false;
};

}  // namespace Korv
