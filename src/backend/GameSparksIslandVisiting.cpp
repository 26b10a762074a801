/*
 * Uploads the player's islands and fetches another player's for a visit. A push serialises the
 * storage dictionary and hands it, with metadata, to an upload process. A pull sends a metadata
 * request first; the reply either is the record itself or names a file to download, and both
 * routes pass the same record check before the success callback sees anything. One upload and one
 * download are held at a time, and replacing or resetting the pointer destroys the earlier
 * process.
 */
#include "backend/GameSparksIslandVisiting.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "backend/GSResponse.h"
#include "backend/GameSparksException.h"
#include "backend/GameSparksFriends.h"
#include "backend/GameSparksJsonSchema.h"
#include "backend/GameSparksTransferProcess.h"
#include "backend/KorvGameSparksPlatform.h"
#include "core/DeploymentSettings.h"
#include "core/GameVersion.h"
#include "core/LoopbackUrl.h"
#include "core/services/StorageController.h"

namespace Korv {

namespace {

// Shape of a pull answer that points at a file. OnPulled reads DownloadUrl and IsCompressed
// through unchecked pointers after this has passed, so both fields must stay listed here.
const GameSparksJsonSchema& CurrentFormSchema() {
    static const GameSparksJsonSchema schema = GameSparksJsonSchema()
                                                   .Field<std::string>("DownloadUrl")
                                                   .Field<std::string>("DisplayName")
                                                   .Field<std::int64_t>("Likes")
                                                   .Field<std::string>("AvatarIdentifier")
                                                   .Field<bool>("IsCompressed");
    return schema;
}

// Shape of a finished record, whichever route brought it. Islands need only be an object: what its
// entries hold is not checked here. LevelProgress uses the float rule, which takes whole numbers
// too, so a value of 0 or 1 passes.
const GameSparksJsonSchema& RecordSchema() {
    static const GameSparksJsonSchema schema = GameSparksJsonSchema()
                                                   .Field<GSData>("Islands")
                                                   .Field<std::int64_t>("Likes")
                                                   .Field<std::string>("DisplayName")
                                                   .Field<std::int64_t>("Level")
                                                   .Field<float>("LevelProgress")
                                                   .Field<std::int64_t>("Happiness")
                                                   .Field<std::int64_t>("Population")
                                                   .Field<std::int64_t>("Housing")
                                                   .Field<std::int64_t>("Employees")
                                                   .Field<std::int64_t>("Jobs")
                                                   .Field<std::string>("AvatarIdentifier");
    return schema;
}

// "scheme://host[:port]" of an address, lower-cased; empty without "://".
std::string Origin(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const std::size_t end = url.find_first_of("/?#", scheme + 3);
    std::string origin = url.substr(0, end);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(origin.begin(), origin.end(), origin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return origin;
}

// A stored number, text or flag as the backend's data; none for anything else.
std::optional<JsonValue> Scalar(const StoredValue& value) {
    // The branch is picked at compile time for each type the variant can hold. bool has to be
    // caught before the integral branch, as it is an integral type too and would otherwise become
    // a number. std::uint64_t is left out because its upper half doesn't fit the signed 64-bit
    // integer used here.
    return std::visit(
        [](const auto& v) -> std::optional<JsonValue> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, StoredText>)
                return JsonValue(v.Str());
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double>)
                return JsonValue(v);
            else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char16_t> &&
                               !std::is_same_v<T, std::uint64_t>)
                return JsonValue(static_cast<std::int64_t>(v));
            else
                return std::nullopt;
        },
        value.Raw());
}

}  // namespace

GameSparksIslandVisiting::GameSparksIslandVisiting(KorvGameSparksInstance& instance, RoutineRunner& routineRunner)
    : _instance(instance), _routineRunner(routineRunner) {}

// Defined here because unique_ptr needs the complete process types to delete them, and the header
// only forward-declares them.
GameSparksIslandVisiting::~GameSparksIslandVisiting() = default;

// Either pointer may already be null. The object stays usable: the next push or download creates a
// new process.
void GameSparksIslandVisiting::Release() {
    _upload.reset();
    _download.reset();
}

bool GameSparksIslandVisiting::IsPushing() const { return _upload && _upload->IsRunning(); }

std::string GameSparksIslandVisiting::CheckRecord(const GSData& record) { return RecordSchema().Validate(&record); }

// A setting that is empty or lacks "://" gives an empty host, and then no address is accepted.
// Whole origins are compared, not prefixes, so a longer host name that merely begins with the
// backend's doesn't match. As both origins are equal by then, testing the scheme rule on host
// covers the url as well.
bool GameSparksIslandVisiting::IsBackendAddress(const std::string& url) {
    const std::string host = Origin(DeploymentSettings::Get(KorvGameSparksPlatform::HostSetting, ""));
    return !host.empty() && Origin(url) == host && IsHttpsOrLoopbackHttp(host);
}

bool GameSparksIslandVisiting::RecordFromExportText(const std::string& text, GSData& record) {
    StorageDictionary export_;
    if (!StorageController::StringToStorage(text, export_)) return false;
    // Cleared only once the text has parsed, so a failed parse leaves the caller's record
    // untouched.
    record = GSData();
    for (const auto& [key, value] : *export_.InternalDictionary()) {
        // Islands needs its own branch because Scalar gives nothing for a map. Island entries that
        // aren't text are dropped, as are top-level values Scalar can't convert. No error is
        // raised here for them; a required field lost this way makes CheckRecord fail later.
        if (const MapPtr* islands = value.AsMap(); islands && *islands && key == "Islands") {
            GSData texts;
            for (const auto& [name, island] : **islands)
                if (const StoredText* grid = island.AsText()) texts.Set(name, grid->Str());
            record.Set(key, std::move(texts));
        } else if (auto scalar = Scalar(value)) {
            record.Set(key, std::move(*scalar));
        }
    }
    return true;
}

std::optional<GameSparksException> GameSparksIslandVisiting::RecordFromDownload(const std::string& text,
                                                                              const GSData& answer, GSData& record) {
    if (!RecordFromExportText(text, record)) return GameSparksException(ParseAction, "", GSError::SchemaValidationError);
    // Merged before the check because the record schema requires these three fields and the file
    // may lack them. With Likes 3 in the file and 10 in the answer, the record ends up with 10.
    for (const char* key : {"Likes", "DisplayName", "AvatarIdentifier"})
        if (const JsonValue* value = answer.Find(key)) record.Set(key, *value);
    const std::string failure = CheckRecord(record);
    if (!failure.empty()) return GameSparksException(RecordAction, failure, GSError::SchemaValidationError);
    return std::nullopt;
}

void GameSparksIslandVisiting::PushIslandData(const StorageDictionary& islandsData, std::function<void()> onSuccess,
                                              Failure onError) {
    GSData metaData;
    metaData.Set("Type", FileType);
    metaData.Set("IsCompressed", true);
    metaData.Set("GameVersion", KorvGameVersion::BuildVersion);
    // Destroys the old upload before the new one is built; the assignment alone would construct
    // the new process first and have both alive for a moment.
    _upload.reset();
    _upload = std::make_unique<GameSparksUploadProcess>(
        _instance, _routineRunner, PushAction, std::move(metaData), StorageController::StorageToString(islandsData),
        FileName, true, std::move(onSuccess), std::move(onError));
}

void GameSparksIslandVisiting::PullIslandData(const std::string& userId, PullSuccess onSuccess, Failure onError) {
    RequestIslandVisitingPullMetadata(_instance, userId)
        .Send(
            [this, onSuccess, onError](const GSResponse& reply) {
                // Missing script data, a missing IslandsData entry and one that isn't an object
                // all end in the same schema error.
                const GSData* data = reply.ScriptData();
                const JsonValue* value = data ? data->Find("IslandsData") : nullptr;
                const GSData* islandsData = value ? value->Get<GSData>() : nullptr;
                if (!islandsData) {
                    if (onError) onError(GameSparksException(PullEventAction, "", GSError::SchemaValidationError));
                    return;
                }
                OnPulled(*islandsData, onSuccess, onError);
            },
            [onError](const GSResponse& reply) {
                if (onError) onError(GameSparksException(PullEventAction, reply));
            });
}

// The mere presence of DownloadUrl picks the route. Without it the answer is itself the record and
// is checked at once; with it, the answer's shape and then its address must pass before a download
// starts.
void GameSparksIslandVisiting::OnPulled(const GSData& islandsData, const PullSuccess& onSuccess,
                                        const Failure& onError) {
    auto finish = [onSuccess, onError](const GSData& record) {
        const std::string failure = CheckRecord(record);
        if (!failure.empty()) {
            if (onError) onError(GameSparksException(RecordAction, failure, GSError::SchemaValidationError));
        } else if (onSuccess) {
            onSuccess(record);
        }
    };
    if (!islandsData.Contains("DownloadUrl")) return finish(islandsData);
    const std::string failure = CurrentFormSchema().Validate(&islandsData);
    if (!failure.empty()) {
        if (onError) onError(GameSparksException(PullAction, failure, GSError::SchemaValidationError));
        return;
    }
    // Neither this pointer nor the one for IsCompressed below can be null, since CurrentFormSchema
    // has just confirmed both fields and their types.
    const std::string url = *islandsData.Find("DownloadUrl")->Get<std::string>();
    if (!IsBackendAddress(url)) {
        if (onError)
            onError(GameSparksException(PullAction, "The islands' address is not the backend's own: " + url,
                                        GSError::SchemaValidationError));
        return;
    }
    _download.reset();
    _download = std::make_unique<GameSparksDownloadProcess>(
        _routineRunner, url, *islandsData.Find("IsCompressed")->Get<bool>(), PullAction,
        [answer = islandsData, onSuccess, onError](const std::string& text) {
            GSData record;
            if (auto failure = RecordFromDownload(text, answer, record)) {
                if (onError) onError(*failure);
            } else if (onSuccess) {
                onSuccess(record);
            }
        },
        onError, GameSparksDownloadProcess::Limits{MaxDownloadBytes, MaxInflatedBytes});
}

}  // namespace Korv
