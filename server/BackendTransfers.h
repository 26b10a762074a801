#pragma once
// The backend stand-in's files: one-time upload addresses, each bound to the
// signed-in player and the metadata it was asked with; the uploaded files
// (up to 16 MB, the latest per account and kind kept), each behind an
// unguessable download address; and the downloadables, the files of one
// folder named by their short code.
//
// An address is the key to its file, as the service's own addresses are, so
// the upload and download routes take no signature or session: only the
// request that hands the address out does.
#include <httplib.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/Json.h"
#include "server/BackendStore.h"
#include "server/WebApiServer.h"

struct sqlite3;

namespace Korv::Server {

inline constexpr const char* UploadPath = "/backend/v1/upload/";
inline constexpr const char* DownloadPath = "/backend/v1/download/";
inline constexpr const char* DownloadablePath = "/backend/v1/downloadable/";
// The cloud save's file and the record it replaced.
inline constexpr const char* CloudSaveKind = "saveData";
inline constexpr const char* CloudSaveBackupKind = "saveData.backup";
// The islands other players visit.
inline constexpr const char* IslandsKind = "IslandsData";

struct TransferSettings {
    static constexpr const char* DownloadablesKey = "server.backend_downloadables";
    // The folder whose files are the downloadables; empty: none.
    std::string downloadables;

    static TransferSettings FromTable(const std::map<std::string, std::string>& table, const std::string& baseDir);
};

struct UploadAddress {
    std::string playerId;
    std::string userId;
    std::string metaData;  // the JSON object it was asked with
};

struct UploadRecord {
    std::string downloadId;
    std::string fileName;
    std::string metaData;
    std::int64_t uploaded = 0;
};

// The files' tables, beside the accounts in the backend's database.
class TransferStore {
public:
    static constexpr std::int64_t AddressSeconds = 60 * 60;

    explicit TransferStore(const std::string& path);
    ~TransferStore();
    TransferStore(const TransferStore&) = delete;
    TransferStore& operator=(const TransferStore&) = delete;

    // A one-time address token (answered once, kept hashed).
    std::string NewAddress(const UploadAddress& address, std::int64_t now);
    // Uses the address up: the upload it was for is the only one it takes.
    std::optional<UploadAddress> TakeAddress(const std::string& token, std::int64_t now);
    // Keeps the file as the account's latest of the metadata's "Type"; its
    // download id.
    std::string Save(const UploadAddress& address, const std::string& fileName, const std::string& bytes,
                     std::int64_t now);
    std::optional<std::string> File(const std::string& downloadId);
    std::optional<UploadRecord> Latest(const std::string& userId, const std::string& kind);
    // The "PlayerLevel" of the account's latest file that names one (the
    // cloud save's metadata does).
    std::optional<std::int64_t> LatestLevel(const std::string& userId);
    // The cloud save state the device last pushed for the account.
    std::optional<std::string> DeviceLastPush(const std::string& deviceId, const std::string& userId);

private:
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

class BackendTransfers {
public:
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;
    // A multipart body carries the file and a little framing.
    static constexpr std::size_t MaxUploadBodyBytes = MaxFileBytes + 64 * 1024;

    BackendTransfers(TransferStore& store, TransferSettings settings, Clock clock);
    // The upload, download and downloadable routes; lets the upload route's
    // bodies past the server's small limit.
    void Register(HttpServer& server);

    using Answer = std::pair<int, JsonObject>;
    // "GetUploadUrlRequest": an address for the player's next file, bound to
    // "uploadData". `base` is the address the service was reached at.
    Answer UploadUrl(const BackendPlayer& player, const JsonObject& request, const std::string& base);
    // "GetDownloadableRequest": the address and last-modified time (ms) of
    // the downloadable "shortCode".
    Answer Downloadable(const JsonObject& request, const std::string& base);
    // The address of the account's latest file of the kind, for the answers
    // that hand files out.
    std::optional<std::string> LatestUrl(const std::string& userId, const std::string& kind, const std::string& base);
    // "CloudStoragePullMetadata": the account's latest cloud save record
    // (empty before its first push), with what the asking device pushed last.
    JsonObject CloudPull(const BackendPlayer& player, const JsonObject& request, const std::string& base);
    TransferStore& Store() { return store_; }

    // "http://" and the request's Host.
    static std::string BaseOf(const httplib::Request& req);

private:
    void Upload(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader);
    std::optional<std::string> DownloadableFile(const std::string& shortCode) const;

    TransferStore& store_;
    TransferSettings settings_;
    Clock clock_;
};

}  // namespace Korv::Server
