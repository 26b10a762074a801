#include "backend/GameSparksServer.h"

#include <memory>

#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "engine/Time.h"

namespace Korv {

namespace {

// The client is set up before the sign-in objects are made on it. Without a
// service address there is nothing to run it against: it stays
// uninitialised, and every request answers as offline.
KorvGameSparksInstance& Initialised(KorvGameSparksInstance& instance, KorvGameSparksPlatform& platform,
                                    std::unique_ptr<Backend::ITransport>& transport, Backend::BackendClient::Clock& clock) {
    if (transport || !DeploymentSettings::Get(KorvGameSparksPlatform::HostSetting, "").empty())
        instance.Initialise(platform, std::move(transport), std::move(clock));
    return instance;
}

}  // namespace

GameSparksServer::GameSparksServer(StorageDictionary storage, Settings* settings,
                                   std::unique_ptr<Backend::ITransport> transport, Backend::BackendClient::Clock clock)
    : UntouchedEntry(std::move(storage)),
      _routineRunner(std::make_unique<RoutineRunner>(RoutineRunnerName)),
      _authenticator(&Initialised(_instance, _platform, transport, clock), settings),
      _gameSparksUser(_instance, _authenticator),
      _authenticationController(_storage.GetStorageDict(AuthenticationControllerKey), settings, _authenticator,
                                &_googlePlayGamesService, &_gameCenterService),
      _cloudStorage(_instance, _platform, _authenticator, _gameSparksUser, *_routineRunner),
      _leaderboards(_instance),
      _friends(_instance),
      _islandVisiting(_instance, *_routineRunner),
      _likes(_instance),
      _pushNotifications(_instance, _authenticator, settings),
      _assetBundles(_storage.GetStorageDict(AssetBundlesKey), _instance, _authenticator, *_routineRunner) {
    _availableToken = _instance.GameSparksAvailable.Add([this](bool available) { OnGameSparksAvailable(available); });
    _terminatedToken = _instance.SessionTerminatedMessage.Add(
        [this](const GSData& message) { OnSessionTerminatedMessageReceived(message); });
    _routineRunner->StartRoutine(UpdateRoutine());
}

GameSparksServer::~GameSparksServer() {
    _instance.GameSparksAvailable.Remove(_availableToken);
    _instance.SessionTerminatedMessage.Remove(_terminatedToken);
    _routineRunner->Release();
}

Routine GameSparksServer::UpdateRoutine() {
    while (!_released) {
        _instance.Update();
        _platform.UpdateFromMainThread();
        co_yield nullptr;
    }
}

Routine GameSparksServer::SyncWithServer() {
    // Shared with the callbacks, which may answer after this routine ended.
    auto received = std::make_shared<bool>(false);
    _authenticationController.AutoAuthenticate(
        [received](const GameSparksAuthenticator::Authentication&) { *received = true; }, [received] { *received = true; });
    const double deadline = Time::TimeSinceStart() + SyncedWaitLimitSeconds;
    while (!*received && Time::TimeSinceStart() < deadline) co_yield nullptr;
    _synced = true;
}

void GameSparksServer::OnGameSparksAvailable(bool available) {
    Log::Info(available ? "[GameSparksServer] The backend is available" : "[GameSparksServer] The backend is unavailable");
    // Before the start-up sync has ended its own sign-in is still running.
    if (_synced && available) _authenticationController.AutoAuthenticate(nullptr, nullptr);
}

void GameSparksServer::OnSessionTerminatedMessageReceived(const GSData&) {
    _authenticationController.AutoAuthenticate(nullptr, nullptr);
}

void GameSparksServer::ApplicationPaused(bool paused) {
    if (paused)
        _instance.Disconnect();
    else
        _instance.Reconnect();
}

void GameSparksServer::Release() {
    _instance.GameSparksAvailable.Remove(_availableToken);
    _instance.SessionTerminatedMessage.Remove(_terminatedToken);
    _friends.Release();
    _islandVisiting.Release();
    // The pump keeps running until the client has shut down; then it ends
    // and the destructor lets the runner go.
    _instance.Release([this] { _released = true; });
    _assetBundles.Release();
    _cloudStorage.Release();
    ShutdownEvent.Fire();
}

}  // namespace Korv
