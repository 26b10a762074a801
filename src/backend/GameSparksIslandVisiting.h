#pragma once
// The backend's island visiting: the player's islands pushed as the file
// "islandsData" with its metadata, and another player's islands pulled, as
// an address to that player's latest file or inline. Everything a pull
// brings is another player's and untrusted: the address must be the
// backend's own host (https, or http on this machine), the file at most
// 4 MB and 16 MB inflated, and the record is checked before anyone reads
// it. Each pull ends in exactly one callback.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/GameSparksException.h"
#include "backend/types/GSData.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class GameSparksUploadProcess;
class GameSparksDownloadProcess;
class KorvGameSparksInstance;
class RoutineRunner;

class GameSparksIslandVisiting {
public:
    static constexpr const char* PushAction = "PushIslandData";
    static constexpr const char* PullAction = "PullIslandData";
    static constexpr const char* PullEventAction = "IslandVisitingPullMetadata";
    static constexpr const char* ParseAction = "GameSparksIslandVisiting.ParseNewPullResponse";
    static constexpr const char* RecordAction = "IslandsVisitingDataFromScriptData";
    static constexpr const char* FileName = "islandsData";
    static constexpr const char* FileType = "IslandsData";
    static constexpr std::size_t MaxDownloadBytes = 4 * 1024 * 1024;
    static constexpr std::size_t MaxInflatedBytes = 16 * 1024 * 1024;

    // The visiting record, checked: "Islands" (an object), "Likes",
    // "DisplayName", "Level", "LevelProgress", the five figures and
    // "AvatarIdentifier", each of its type.
    using PullSuccess = std::function<void(const GSData& record)>;
    using Failure = std::function<void(const GameSparksException&)>;

    GameSparksIslandVisiting(KorvGameSparksInstance& instance, RoutineRunner& routineRunner);
    ~GameSparksIslandVisiting();
    GameSparksIslandVisiting(const GameSparksIslandVisiting&) = delete;
    GameSparksIslandVisiting& operator=(const GameSparksIslandVisiting&) = delete;

    // A newer push stops an older one still running (its islands are in
    // the newer file too).
    void PushIslandData(const StorageDictionary& islandsData, std::function<void()> onSuccess, Failure onError);
    // A newer pull stops an older download: only the latest visit is wanted.
    void PullIslandData(const std::string& userId, PullSuccess onSuccess, Failure onError);
    void Release();
    // An upload of the islands is on its way.
    bool IsPushing() const;

    // Empty when the record has every field of its type, else the failure.
    static std::string CheckRecord(const GSData& record);
    // The address is on the "backend.host" setting's scheme, host and port,
    // and that is https or http on this machine.
    static bool IsBackendAddress(const std::string& url);
    // The decoded export as the record the answer completes; none when the
    // text is no storage text.
    static bool RecordFromExportText(const std::string& text, GSData& record);
    // A downloaded export completed by the answer's "Likes", "DisplayName"
    // and "AvatarIdentifier" (they win over the file's) and checked; the
    // failure, or none.
    static std::optional<GameSparksException> RecordFromDownload(const std::string& text, const GSData& answer,
                                                                 GSData& record);

private:
    void OnPulled(const GSData& islandsData, const PullSuccess& onSuccess, const Failure& onError);

    KorvGameSparksInstance& _instance;
    RoutineRunner& _routineRunner;
    std::unique_ptr<GameSparksUploadProcess> _upload;
    std::unique_ptr<GameSparksDownloadProcess> _download;
};

}  // namespace Korv
