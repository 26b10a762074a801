/*
 * Keeps the local save and its cloud copy in step. Serialize stamps and signs the local state, and
 * TryPush uploads it if IsAllowedToPush agrees. Pulls fetch the cloud record, turn it into a
 * CloudGameState and settle on a solution, by comparing both sides or, when forced, by picking the
 * cloud; LoadLastCloudSaveGame then replaces the local game from the kept record. The pulling,
 * pushing and unlinked flags, the last resolution result and the blocking owners together decide
 * whether a push may start.
 */
#include "backend/CloudStorage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "analytics/Analytics.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksJsonSchema.h"
#include "backend/GameSparksRequests.h"
#include "backend/GameSparksTransferProcess.h"
#include "backend/GameSparksUser.h"
#include "backend/GameSparksUtils.h"
#include "backend/KorvGameSparksInstance.h"
#include "backend/KorvGameSparksPlatform.h"
#include "core/Guid.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/StorageController.h"
#include "core/storage/StoredFields.h"

namespace Korv {

namespace {

const GameSparksJsonSchema& PullSchema() {
    // Only the enclosing object is demanded. The fields inside it may be absent and are read one
    // by one.
    static const GameSparksJsonSchema schema = GameSparksJsonSchema().Field<GSData>("CloudStorage");
    return schema;
}

// A missing key and a value of another type both give no value, which stays distinct from an empty
// text.
std::optional<std::string> TextOf(const GSData& data, const char* key) {
    const JsonValue* value = data.Find(key);
    const std::string* text = value ? value->Get<std::string>() : nullptr;
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<std::int64_t> IntOf(const GSData& data, const char* key) {
    const JsonValue* value = data.Find(key);
    const std::int64_t* number = value ? value->Get<std::int64_t>() : nullptr;
    return number ? std::optional<std::int64_t>(*number) : std::nullopt;
}

// The whole store as it was before a cloud copy replaced the city, beside
// the save files (a name they never take), so a wrong choice can be undone.
void WriteBackup() {
    // A store without a path gets no backup and no error, so the replacement goes ahead.
    if (!StorageController::Store() || !StorageController::Store()->Path()) return;
    const std::string text = StorageController::StorageToString(StorageController::Store()->Root());
    const std::filesystem::path path = std::filesystem::path(*StorageController::Store()->Path()) / CloudStorage::BackupFileName;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // The throw is caught in LoadLastCloudSaveGame before the local game is replaced, so a failed
    // backup stops the load.
    if (!out) throw std::runtime_error("the backup of the local save could not be written");
}

}  // namespace

// The signing user's id is left out of this table on purpose of order: LoadKeys reads it and Sign
// writes it, so Serialize can store the other fields while the signature stays as it was.
const StoredFields<CloudStorage>& CloudStorage::Fields() {
    static const StoredFields<CloudStorage> fields{
        Stored(SaveGuidKey, &CloudStorage::_saveGuid, [] { return Guid::NewGuid(); }),
        Stored(SaveStateGuidKey, &CloudStorage::_saveStateGuid, std::optional<std::string>()),
        Stored(SaveTimeTicksKey, &CloudStorage::_utcSaveTime, [](const CloudStorage& c) { return c.Now(); }),
        Stored(LastUTCPushTimeKey, &CloudStorage::_lastPushTime, [](const CloudStorage& c) { return c.Now(); }),
        Stored(LastSaveGuidSendToFirebaseKey, &CloudStorage::_lastReportedSaveGuid, std::string()),
    };
    return fields;
}

CloudStorage::CloudStorage(KorvGameSparksInstance& instance, KorvGameSparksPlatform& platform,
                           GameSparksAuthenticator& authenticator, GameSparksUser& user, RoutineRunner& runner,
                           Clock clock)
    : _instance(&instance), _platform(&platform), _authenticator(&authenticator), _runner(&runner),
      _clock(std::move(clock)) {
    // Pushes stay off from the unlinking until the next authentication change clears the flag.
    _unlinkToken = user.PlayerUnlinkedEvent.Add([this] { _unlinked = true; });
    _authenticationToken = authenticator.AuthenticationChangedEvent.Add(
        [this](const GameSparksAuthenticator::Authentication&, const GameSparksAuthenticator::Authentication&) {
            OnAuthenticationChanged();
        });
    LoadKeys();
}

CloudStorage::~CloudStorage() {
    // Ended first, so an answer arriving during or after Release finds its watch dead. Pull
    // requests are not cancelled by Release and depend on this alone.
    _life.End();
    Release();
}

StorageDictionary CloudStorage::Root() const {
    // Before the storage is loaded, reads and writes go to a dictionary of this object's own.
    return StorageController::IsLoaded() ? StorageController::CloudStorageRoot() : _detachedRoot;
}

DateTime CloudStorage::Now() const { return _clock ? _clock() : AntiCheatDateTime::UtcNow(); }

std::string CloudStorage::DeviceId() const { return _platform ? _platform->DeviceId() : std::string(); }

void CloudStorage::LoadKeys() {
    const StorageDictionary root = Root();
    Fields().Read(*this, root);
    _signedUserId = root.GetIfPresent<std::string>(UserIdKey);
    ReportSaveGuid();
}

void CloudStorage::ReportSaveGuid() {
    // The guid is remembered as reported only when analytics accepted it; otherwise the report
    // stays due for a later call.
    if (_lastReportedSaveGuid != _saveGuid && Analytics::TrySetSaveGuid(_saveGuid)) _lastReportedSaveGuid = _saveGuid;
}

void CloudStorage::Serialize() {
    // Each save gets a new state guid while the save guid stays, so two states of the same save
    // can be told apart.
    _saveStateGuid = Guid::NewGuid();
    _utcSaveTime = Now();
    Fields().Write(*this, Root());
    Sign();
}

void CloudStorage::Sign() {
    // While a resolution result is standing, the old signature is kept. A save signed by A is thus
    // not claimed for B just because B is now logged in, and IsAllowedToPush keeps refusing it.
    if (_lastResolutionResult != ConflictSolution::None || !_authenticator) return;
    const std::string& userId = _authenticator->CurrentAuthentication().UserId();
    if (userId.empty()) {
        Root().Remove(UserIdKey);
        return;
    }
    _signedUserId = userId;
    Root().Set(UserIdKey, userId);
}

bool CloudStorage::IsAllowedToPull() const {
    return _instance && _authenticator && _authenticator->CurrentAuthentication().IsAuthenticated();
}

bool CloudStorage::IsAllowedToPush() const {
    if (_pulling || _pushing || _unlinked || _lastResolutionResult != ConflictSolution::None) return false;
    // IsAllowedToPull also proves that the authenticator exists, which the last line needs before
    // it reads the current user.
    if (!_pushBlockingObjects.empty() || !IsAllowedToPull()) return false;
    if (StorageController::StorageWarning() != OBRIX::Storage::StorageWarning::None) return false;
    // The save must carry the signature of the account it would go to. A save signed by A is
    // refused under B, and an unsigned one is refused under any account.
    return _signedUserId && *_signedUserId == _authenticator->CurrentAuthentication().UserId();
}

Korv::LocalGameState CloudStorage::LocalGameState() const {
    return Korv::LocalGameState{GameSparksGameVersion(GameVersionText), _signedUserId, _saveGuid, _saveStateGuid,
                                _lastPushTime};
}

GSData CloudStorage::PushMetaData(std::int64_t playerLevel) const {
    GSData metaData;
    metaData.Set("SaveGuid", _saveGuid);
    metaData.Set("SaveStateGuid", _saveStateGuid.value_or(std::string()));
    metaData.Set("SaveTimeTicks", _utcSaveTime.Ticks());
    metaData.Set("PlayerLevel", playerLevel);
    metaData.Set("GameVersion", GameSparksGameVersion(GameVersionText).ToGSData());
    metaData.Set("IsCompressed", true);
    GSData cloud;
    cloud.Set("DeviceId", DeviceId());
    cloud.Set("Metadata", std::move(metaData));
    GSData record;
    record.Set("CloudStorage", std::move(cloud));
    return record;
}

void CloudStorage::TryPush(std::int64_t playerLevel) {
    // The level and the count are recorded even when the push is then refused.
    _lastPushRequestLevel = playerLevel;
    ++_pushRequests;
    if (!IsAllowedToPush()) return;
    _pushing = true;
    // Marks the attempt, not its success: a failed push does not restore the earlier time.
    _lastPushTime = Now();
    const GSData metaData = PushMetaData(playerLevel);
    std::string text;
    try {
        text = StorageController::StorageToString(Root());
    } catch (const std::exception& e) {
        Log::Error(std::string("[CloudStorage] The save could not be encoded for its push: ") + e.what());
        // A save that cannot be encoded still counts as a completed push, because AccountLinker
        // may be waiting for the event.
        _pushing = false;
        PushCompletedEvent.Fire();
        return;
    }
    LifeWatch alive = _life.Watch();
    auto finished = [this, alive] {
        if (!alive.Alive()) return;
        // Success and failure both end here. The flag is cleared before the event, since
        // AccountLinker answers it by asking for a hold, which is refused while a push runs.
        _pushing = false;
        PushCompletedEvent.Fire();
    };
    _upload = std::make_unique<GameSparksUploadProcess>(
        *_instance, *_runner, PushAction, metaData, text, FileName, true,
        [finished] { finished(); },
        [alive, finished](const GameSparksException& e) {
            if (!alive.Alive()) return;
            GameSparksUtils::LogGameSparksError(&e);
            finished();
        });
}

void CloudStorage::CommonPull(std::function<void(const GSData*)> onSuccess,
                              std::function<void(const GameSparksException&)> onError) {
    // Blocks this device's pushes until the answer arrives, so the cloud copy being judged is not
    // replaced from here in the meantime.
    _pulling = true;
    LifeWatch alive = _life.Watch();
    RequestCloudStoragePullMetadata(*_instance, DeviceId())
        .Send(
            [this, alive, onSuccess](const GSResponse& reply) {
                if (!alive.Alive()) return;
                // Cleared first: the answer's handlers may confirm the result
                // with a save, and that save must be allowed to push.
                _pulling = false;
                if (onSuccess) onSuccess(reply.ScriptData());
            },
            [this, alive, onError](const GSResponse& reply) {
                if (!alive.Alive()) return;
                _pulling = false;
                if (onError) onError(GameSparksException(PullErrorAction, reply));
            });
}

// Gives null when the answer does not fit the schema. Past that check, missing fields are
// tolerated and simply stay without a value.
std::shared_ptr<const CloudGameState> CloudStorage::ConvertPullResponse(const GSData* scriptData) {
    const std::string failure = PullSchema().Validate(scriptData);
    if (!failure.empty()) {
        Log::Error("Validation error in ConvertPullResponse: " + failure);
        return nullptr;
    }
    // The unchecked dereferences rest on the validation above.
    const GSData& cloud = *scriptData->Find("CloudStorage")->Get<GSData>();
    auto state = std::make_shared<CloudGameState>();
    state->SaveGame = TextOf(cloud, "SaveData");
    state->UserId = TextOf(cloud, "UserId");
    state->SaveGuid = TextOf(cloud, "SaveGuid");
    state->DeviceLastPushedSaveStateGuid = TextOf(cloud, "DeviceLastPushGuid");
    state->SaveStateGuid = TextOf(cloud, "SaveStateGuid");
    if (auto ticks = IntOf(cloud, "SaveTimeTicks")) {
        // Ticks outside the range of DateTime are ignored and the save time keeps its default.
        if (*ticks >= DateTime::MinTicks && *ticks <= DateTime::MaxTicks) state->UTCSaveTime = DateTime(*ticks);
    }
    if (auto level = IntOf(cloud, "PlayerLevel")) state->PlayerLevel = static_cast<int>(*level);
    state->DisplayName = TextOf(cloud, "DisplayName");
    const JsonValue* version = cloud.Find("GameVersion");
    state->GameVersion = GameSparksGameVersion(version ? version->Get<GSData>() : nullptr);
    state->DownloadUrl = TextOf(cloud, "DownloadUrl");
    const JsonValue* compressed = cloud.Find("IsCompressed");
    // Compressed only when the field is present, is a boolean and is true.
    state->IsCompressed = compressed && compressed->Get<bool>() && *compressed->Get<bool>();
    return state;
}

void CloudStorage::OnPullAnswer(const GSData* scriptData) {
    // An unreadable answer also clears the record kept earlier, so a later load reports an error
    // and does not use an old copy.
    _lastCloudGameState = ConvertPullResponse(scriptData);
    if (!_lastCloudGameState) return;
    CompleteResolution(ConflictResolver::Resolve(LocalGameState(), *_lastCloudGameState));
}

void CloudStorage::Pull() {
    // CommonPull dereferences the instance. Authentication is not checked here;
    // OnAuthenticationChanged does that before calling.
    if (!_instance) return;
    CommonPull([this](const GSData* data) { OnPullAnswer(data); },
               [](const GameSparksException& e) { GameSparksUtils::LogGameSparksError(&e); });
}

Routine CloudStorage::SyncWithServer() {
    if (!IsAllowedToPull()) co_return;
    // Shared with the callbacks, which may answer after this routine ended.
    auto received = std::make_shared<bool>(false);
    CommonPull(
        [this, received](const GSData* data) {
            OnPullAnswer(data);
            *received = true;
        },
        [received](const GameSparksException& e) {
            GameSparksUtils::LogGameSparksError(&e);
            *received = true;
        });
    // The deadline ends only the waiting. The pull itself goes on, and an answer that comes later
    // is still handled by OnPullAnswer.
    const DateTime deadline = Now().AddTicks(PullTimeoutMilliseconds * TimeSpan::TicksPerMillisecond);
    while (!*received && deadline > Now()) co_yield nullptr;
}

// Skips the comparison with the local state and picks the cloud. AccountLinker uses it after a
// link, when the account's save is to win whatever the device holds.
void CloudStorage::ForcePull(std::function<void()> successCallback,
                             std::function<void(const GameSparksException&)> errorCallback) {
    if (!_instance) {
        // Without an instance the error callback runs before this method returns.
        if (errorCallback) errorCallback(GameSparksException(PullErrorAction, "not connected", GSError::UserOrEnvironmentError));
        return;
    }
    CommonPull(
        [this, successCallback, errorCallback](const GSData* data) {
            std::shared_ptr<const CloudGameState> state = ConvertPullResponse(data);
            // An answer that is no record would mark the cloud copy to be
            // loaded with nothing to load: reported as the error it is.
            if (!state) {
                if (errorCallback)
                    errorCallback(GameSparksException(PullErrorAction, "no cloud record in the answer",
                                                      GSError::SchemaValidationError));
                return;
            }
            // Stored before the resolution is completed, because loading works from this member.
            _lastCloudGameState = std::move(state);
            CompleteResolution(ConflictSolution::PickCloud);
            if (successCallback) successCallback();
        },
        [errorCallback](const GameSparksException& e) {
            if (errorCallback) errorCallback(e);
        });
}

void CloudStorage::LoadLastCloudSaveGame(const std::function<void()>& onSuccess, const std::function<void()>& onError) {
    // The local pointer keeps the record alive even if another pull replaces the member while this
    // runs.
    std::shared_ptr<const CloudGameState> state = _lastCloudGameState;
    // A record without cloud data would replace the city with nothing.
    if (!state || !state->HasCloudData() || !_runner) {
        if (onError) onError();
        return;
    }
    // Shared by the downloaded and the inline copy. It reports failure by returning false and
    // leaves the callbacks to its caller.
    auto load = [this](const std::string& text) -> bool {
        try {
            // The city being replaced is kept as a save file of its own first.
            WriteBackup();
            StorageController::ReplaceGameRootFromString(text);
        } catch (const std::exception& e) {
            Log::Error(std::string("[CloudStorage] The cloud copy could not be loaded: ") + e.what());
            return false;
        }
        // The replaced store brings its own guids, times and signing user. Without reading them
        // again, the members would describe the old city and the next Serialize would write them
        // into the new one.
        LoadKeys();
        return true;
    };
    // A download address takes precedence over save data held in the record itself.
    if (state->DownloadUrl && !state->DownloadUrl->empty()) {
        // An earlier download is cancelled, so that two of them do not both replace the city.
        if (_download) _download->Cancel();
        LifeWatch alive = _life.Watch();
        _download = std::make_unique<GameSparksDownloadProcess>(
            *_runner, *state->DownloadUrl, state->IsCompressed, PullAction,
            [alive, load, onSuccess, onError](const std::string& text) {
                if (!alive.Alive()) return;
                if (load(text)) {
                    if (onSuccess) onSuccess();
                } else if (onError) {
                    onError();
                }
            },
            [alive, onError](const GameSparksException& e) {
                if (!alive.Alive()) return;
                GameSparksUtils::LogGameSparksError(&e);
                if (onError) onError();
            });
        return;
    }
    // With no address to download from, the text is taken as present on the strength of
    // HasCloudData above.
    if (load(*state->SaveGame)) {
        if (onSuccess) onSuccess();
    } else if (onError) {
        onError();
    }
}

// Refuses while a push is running, and the caller has to try again after PushCompletedEvent. An
// owner may be listed more than once, and each entry needs its own pop.
bool CloudStorage::TryPushPushBlockingObject(const void* owner) {
    if (_pushing) return false;
    _pushBlockingObjects.push_back(owner);
    return true;
}

void CloudStorage::PopPushBlockingObject(const void* owner) {
    auto found = std::find(_pushBlockingObjects.begin(), _pushBlockingObjects.end(), owner);
    // Removes a single entry; an owner that is not listed is ignored.
    if (found != _pushBlockingObjects.end()) _pushBlockingObjects.erase(found);
}

void CloudStorage::OnAuthenticationChanged() {
    // A changed authentication ends the unlinked state even when no pull follows.
    _unlinked = false;
    if (IsAllowedToPull() && _pullOnAuthenticationChange) Pull();
}

// Can be called again without effect: the token is emptied and both transfers are reset once
// released. The destructor runs it too.
void CloudStorage::Release() {
    if (_authenticator && _authenticationToken) {
        _authenticator->AuthenticationChangedEvent.Remove(_authenticationToken);
        _authenticationToken = {};
    }
    if (_download) {
        _download->Release();
        _download.reset();
    }
    if (_upload) {
        _upload->Release();
        _upload.reset();
    }
}

}  // namespace Korv
