#pragma once
// The cloud copy of the player's cloud storage root. After every allowed
// save the whole root goes up compressed as "saveData" with a metadata
// record; the latest record is pulled at start-up, after an account change
// and after a link, resolved against the local save, and the decision is
// announced. A scene resolver may then load the cloud copy in place.
//
// The bookkeeping keys live in the cloud storage root itself, so they travel
// with every push and come back with every cloud copy.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/ConflictResolver.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksGameVersion.h"
#include "backend/types/GSData.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"

namespace Korv {

class GameSparksAuthenticator;
class GameSparksDownloadProcess;
class GameSparksUploadProcess;
class GameSparksUser;
class KorvGameSparksInstance;
class KorvGameSparksPlatform;
class RoutineRunner;
template <typename T>
class StoredFields;

// One pulled cloud record.
class CloudGameState {
public:
    std::optional<std::string> SaveGame;
    std::optional<std::string> UserId;
    std::optional<std::string> SaveGuid;
    std::optional<std::string> DeviceLastPushedSaveStateGuid;
    std::optional<std::string> SaveStateGuid;
    std::optional<DateTime> UTCSaveTime;
    int PlayerLevel = 1;
    std::optional<std::string> DisplayName;
    GameSparksGameVersion GameVersion;
    std::optional<std::string> DownloadUrl;
    bool IsCompressed = false;

    bool HasCloudData() const {
        return (SaveGame && !SaveGame->empty()) || (DownloadUrl && !DownloadUrl->empty());
    }
};

// The local side of a resolution.
class LocalGameState {
public:
    GameSparksGameVersion GameVersion;
    std::optional<std::string> SignedUserId;
    std::string LocalSaveGuid;
    std::optional<std::string> LocalSaveStateGuid;
    DateTime LastUTCPushTime;
};

class CloudStorage {
public:
    using ConflictSolution = ConflictResolver::ConflictSolution;
    using Clock = std::function<DateTime()>;

    static constexpr const char* SaveGuidKey = "SaveGuid";
    static constexpr const char* SaveStateGuidKey = "SaveStateGuid";
    static constexpr const char* SaveTimeTicksKey = "SaveTimeTicks";
    static constexpr const char* LastUTCPushTimeKey = "LastUTCPushTime";
    static constexpr const char* LastSaveGuidSendToFirebaseKey = "LastSaveGuidSendToFirebase";
    static constexpr const char* UserIdKey = "UserId";
    static constexpr const char* FileName = "saveData";
    static constexpr const char* BackupFileName = "BeforeCloudLoad.backup";
    static constexpr const char* PushAction = "PushCloudStorage";
    static constexpr const char* PullAction = "PullCloudStorage";
    static constexpr const char* PullErrorAction = "Cloud Pull";
    static constexpr const char* GameVersionText = "3.6.0";
    static constexpr std::int64_t PullTimeoutMilliseconds = 10'000;

    // Without an instance (tests of the callers) nothing is pulled or pushed.
    CloudStorage() = default;
    CloudStorage(KorvGameSparksInstance& instance, KorvGameSparksPlatform& platform,
                 GameSparksAuthenticator& authenticator, GameSparksUser& user, RoutineRunner& runner,
                 Clock clock = {});
    ~CloudStorage();
    CloudStorage(const CloudStorage&) = delete;
    CloudStorage& operator=(const CloudStorage&) = delete;

    Routine SyncWithServer();
    void TryPush(std::int64_t playerLevel);
    void Pull();
    void ForcePull(std::function<void()> successCallback, std::function<void(const GameSparksException&)> errorCallback);
    void LoadLastCloudSaveGame(const std::function<void()>& onSuccess, const std::function<void()>& onError);
    void ConflictResolved() { _lastResolutionResult = ConflictSolution::None; }
    bool TryPushPushBlockingObject(const void* owner);
    void PopPushBlockingObject(const void* owner);
    void EnablePullOnAuthenticationChange() { _pullOnAuthenticationChange = true; }
    void DisablePullOnAuthenticationChange() { _pullOnAuthenticationChange = false; }
    void Serialize();
    void Release();

    bool IsAllowedToPush() const;
    bool IsAllowedToPull() const;
    Korv::LocalGameState LocalGameState() const;
    const std::shared_ptr<const CloudGameState>& LastCloudGameState() const { return _lastCloudGameState; }
    ConflictSolution LastResolutionResult() const { return _lastResolutionResult; }
    DateTime UTCSaveTime() const { return _utcSaveTime; }
    const std::string& SaveGuid() const { return _saveGuid; }
    std::string DeviceId() const;

    Event<ConflictSolution> ConflictResolutionCompleteEvent;
    Event<> PushCompletedEvent;

    // The decision a pull's check reached: kept and announced.
    void CompleteResolution(ConflictSolution result) {
        _lastResolutionResult = result;
        ConflictResolutionCompleteEvent.Fire(result);
    }
    // A pull answer's script data as a record; null when it is not one.
    static std::shared_ptr<const CloudGameState> ConvertPullResponse(const GSData* scriptData);
    // The push metadata of a save.
    GSData PushMetaData(std::int64_t playerLevel) const;

    // How often a push was asked for, and with which level last (tests).
    int PushRequests() const { return _pushRequests; }
    std::int64_t LastPushRequestLevel() const { return _lastPushRequestLevel; }

private:
    friend class StoredFields<CloudStorage>;
    static const StoredFields<CloudStorage>& Fields();
    StorageDictionary Root() const;
    DateTime Now() const;
    void LoadKeys();
    void ReportSaveGuid();
    void Sign();
    void OnPullAnswer(const GSData* scriptData);
    void CommonPull(std::function<void(const GSData*)> onSuccess, std::function<void(const GameSparksException&)> onError);
    void OnAuthenticationChanged();

    KorvGameSparksInstance* _instance = nullptr;
    KorvGameSparksPlatform* _platform = nullptr;
    GameSparksAuthenticator* _authenticator = nullptr;
    RoutineRunner* _runner = nullptr;
    Clock _clock;
    StorageDictionary _detachedRoot;  // the root while no store is loaded

    std::string _saveGuid;
    std::optional<std::string> _saveStateGuid;
    DateTime _utcSaveTime;
    DateTime _lastPushTime;
    std::optional<std::string> _signedUserId;
    std::string _lastReportedSaveGuid;

    std::shared_ptr<const CloudGameState> _lastCloudGameState;
    ConflictSolution _lastResolutionResult = ConflictSolution::None;
    std::vector<const void*> _pushBlockingObjects;
    bool _pulling = false;
    bool _pushing = false;
    bool _unlinked = false;
    bool _pullOnAuthenticationChange = false;
    // The latest transfers (a finished one is dropped when the next starts:
    // not from inside its own callback).
    std::unique_ptr<GameSparksUploadProcess> _upload;
    std::unique_ptr<GameSparksDownloadProcess> _download;
    EventToken _authenticationToken{};
    EventToken _unlinkToken{};
    // Callbacks that answer after this object went find it ended.
    LifeToken _life;

    int _pushRequests = 0;
    std::int64_t _lastPushRequestLevel = 0;
};

}  // namespace Korv
