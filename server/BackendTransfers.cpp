/*
 * Runs the file transfers: UploadUrl stores the request's metadata behind a one-time token, Upload
 * spends that token on a posted file, and Save files the bytes by account and kind. The download
 * route then serves them by the id Save drew, which clients learn from the addresses CloudPull and
 * LatestUrl build. TransferStore keeps all of this in SQLite, its connection shared by the request
 * handlers and guarded by one mutex. Downloadables take a separate path, read straight from a
 * folder with no database record. Upload must check the whole body before it takes the address,
 * because taking it cannot be undone.
 */
#include "server/BackendTransfers.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/RequestSignature.h"
#include "server/Random.h"
#include "server/SqliteStatement.h"
#include "server/BackendReplies.h"

namespace Korv::Server {

namespace {

namespace fs = std::filesystem;

// An address is keyed by its token's hash, so the table never holds a usable token. The index
// serves the lookups by account and kind. A device used with two accounts has one push row for
// each, since both columns form the key.
const char* const Schema = R"sql(
CREATE TABLE IF NOT EXISTS upload_addresses(
    token_hash TEXT PRIMARY KEY,
    player_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    meta_data TEXT NOT NULL,
    expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS uploads(
    download_id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    player_id TEXT NOT NULL,
    kind TEXT NOT NULL,
    file_name TEXT NOT NULL,
    meta_data TEXT NOT NULL,
    data BLOB NOT NULL,
    uploaded INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS uploads_by_kind ON uploads(user_id, kind);
CREATE TABLE IF NOT EXISTS cloud_device_pushes(
    device_id TEXT NOT NULL,
    user_id TEXT NOT NULL,
    save_state_guid TEXT NOT NULL,
    PRIMARY KEY(device_id, user_id));
)sql";

// The cloud save's upload metadata: {"CloudStorage":{"DeviceId","Metadata":{...}}}.
const JsonObject* CloudObject(const JsonObject& metaData, const char* key) {
    // A null key asks for the CloudStorage object itself, any other key for an object inside it; a
    // missing or non-object step gives null. The result points into metaData, so the caller has to
    // keep the parsed value alive while using it.
    const JsonValue* cloud = metaData.Find("CloudStorage");
    const JsonObject* object = cloud ? cloud->Get<JsonObject>() : nullptr;
    if (!object || !key) return object;
    const JsonValue* inner = object->Find(key);
    return inner ? inner->Get<JsonObject>() : nullptr;
}

// The metadata's "Type", else the file's name (the cloud save's "saveData").
std::string KindOf(const std::string& metaData, const std::string& fileName) {
    // Metadata {"Type":"IslandsData"} gives "IslandsData" whatever the file is called, while {}
    // with a file named "saveData" gives "saveData", which Save treats as a cloud save.
    JsonValue parsed = Json::Deserialize(metaData);
    const JsonObject* object = parsed.Get<JsonObject>();
    const std::string type = object ? Text(*object, "Type") : std::string();
    return type.empty() ? fileName : type;
}

// Short codes name a file of the folder and nothing outside it.
bool IsShortCode(const std::string& code) {
    // Dots and slashes are refused, so joining the code to the folder cannot climb out: "map_01"
    // passes, ".." and "a/b" do not. The check is needed beside the route's pattern because
    // Downloadable takes its code from a request body, which no pattern has filtered.
    if (code.empty() || code.size() > 64) return false;
    for (char c : code)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// Upper and lower case digits both pass. The download route's pattern already limits the
// characters, so what this adds there is the length limit, applied before the database is asked.
bool IsHexId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Answers with raw bytes of no stated type; no-store tells the client and proxies not to keep a
// copy.
void Bytes(httplib::Response& res, std::string bytes) {
    res.status = 200;
    res.set_header("Cache-Control", "no-store");
    res.set_content(std::move(bytes), "application/octet-stream");
}

}  // namespace

// A relative folder is taken from baseDir, so "files" under "/srv/korv" becomes "/srv/korv/files";
// an absolute one stands as written. A missing or empty setting leaves the folder empty, which
// DownloadableFile reads as no downloadables.
TransferSettings TransferSettings::FromTable(const std::map<std::string, std::string>& table,
                                             const std::string& baseDir) {
    TransferSettings settings;
    if (auto it = table.find(DownloadablesKey); it != table.end() && !it->second.empty()) {
        fs::path folder(it->second);
        settings.downloadables = folder.is_absolute() ? folder.string() : (fs::path(baseDir) / folder).string();
    }
    return settings;
}

// The store owns this connection and closes it in the destructor; copying is deleted in the
// header, so it cannot be closed twice.
TransferStore::TransferStore(const std::string& path) : db_(OpenStoreDatabase(path, Schema)) {}

TransferStore::~TransferStore() {
    if (db_) sqlite3_close(db_);
}

// The plain token exists only in the return value, as the row holds its hash. `now` is in seconds:
// an address made at 1000 expires at 4600.
std::string TransferStore::NewAddress(const UploadAddress& address, std::int64_t now) {
    const std::string token = RandomHex(32);
    SqliteTransaction tx(mutex_, db_);
    // Expired addresses are cleared whenever a new one is made, as nothing else removes an unused
    // one. The `<=` here and the `>` in TakeAddress agree on the boundary: at 4600 an address
    // expiring at 4600 is already dead to both.
    SqliteStatement drop(db_, "DELETE FROM upload_addresses WHERE expires <= ?1");
    drop.Bind(1, now).Run();
    SqliteStatement insert(db_,
                           "INSERT INTO upload_addresses(token_hash, player_id, user_id, meta_data, expires) "
                           "VALUES(?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, RequestSignature::Sha256Hex(token))
        .Bind(2, address.playerId)
        .Bind(3, address.userId)
        .Bind(4, address.metaData)
        .Bind(5, now + AddressSeconds)
        .Run();
    tx.Commit();
    return token;
}

// Lookup and deletion share one transaction, so two uploads racing with the same token cannot both
// receive the address.
std::optional<UploadAddress> TransferStore::TakeAddress(const std::string& token, std::int64_t now) {
    const std::string hash = RequestSignature::Sha256Hex(token);
    SqliteTransaction tx(mutex_, db_);
    UploadAddress address;
    {
        SqliteStatement s(db_,
                          "SELECT player_id, user_id, meta_data FROM upload_addresses "
                          "WHERE token_hash = ?1 AND expires > ?2");
        s.Bind(1, hash).Bind(2, now);
        // Unknown, used and expired tokens look the same to the caller. Nothing has been written
        // yet, so there is nothing to commit.
        if (!s.Step()) return std::nullopt;
        address = UploadAddress{s.Text(0), s.Text(1), s.Text(2)};
    }
    SqliteStatement used(db_, "DELETE FROM upload_addresses WHERE token_hash = ?1");
    used.Bind(1, hash).Run();
    tx.Commit();
    return address;
}

// Replacing the old record and inserting the new one happen in one transaction, so a reader finds
// either the earlier file or the new one. Each call draws a new download id, even for the same
// kind.
std::string TransferStore::Save(const UploadAddress& address, const std::string& fileName, const std::string& bytes,
                                std::int64_t now) {
    const std::string downloadId = RandomHex(32);
    const std::string kind = KindOf(address.metaData, fileName);
    SqliteTransaction tx(mutex_, db_);
    if (kind == CloudSaveKind) {
        // The cloud save's previous record stays as its backup.
        SqliteStatement dropBackup(db_, "DELETE FROM uploads WHERE user_id = ?1 AND kind = ?2");
        dropBackup.Bind(1, address.userId).Bind(2, std::string(CloudSaveBackupKind)).Run();
        SqliteStatement keep(db_, "UPDATE uploads SET kind = ?3 WHERE user_id = ?1 AND kind = ?2");
        keep.Bind(1, address.userId).Bind(2, kind).Bind(3, std::string(CloudSaveBackupKind)).Run();
        JsonValue parsed = Json::Deserialize(address.metaData);
        const JsonObject* object = parsed.Get<JsonObject>();
        const JsonObject* cloud = object ? CloudObject(*object, nullptr) : nullptr;
        const JsonObject* meta = object ? CloudObject(*object, "Metadata") : nullptr;
        // The push is noted only if the metadata has both objects and a device id; without them
        // the save is still stored. REPLACE keeps one row per device and account, which CloudPull
        // later reports as DeviceLastPushGuid.
        if (cloud && meta && !Text(*cloud, "DeviceId").empty()) {
            SqliteStatement device(db_,
                                   "INSERT OR REPLACE INTO cloud_device_pushes(device_id, user_id, save_state_guid) "
                                   "VALUES(?1, ?2, ?3)");
            device.Bind(1, Text(*cloud, "DeviceId")).Bind(2, address.userId).Bind(3, Text(*meta, "SaveStateGuid")).Run();
        }
    } else {
        // Other kinds keep no backup: the account's earlier file of the kind is deleted and its
        // download id stops working.
        SqliteStatement older(db_, "DELETE FROM uploads WHERE user_id = ?1 AND kind = ?2");
        older.Bind(1, address.userId).Bind(2, kind).Run();
    }
    SqliteStatement insert(db_,
                           "INSERT INTO uploads(download_id, user_id, player_id, kind, file_name, meta_data, data, "
                           "uploaded) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // The metadata is stored beside the bytes, so LatestLevel and CloudPull can answer from it
    // without opening the file.
    insert.Bind(1, downloadId)
        .Bind(2, address.userId)
        .Bind(3, address.playerId)
        .Bind(4, kind)
        .Bind(5, fileName)
        .Bind(6, address.metaData)
        .BindBlob(7, bytes)
        .Bind(8, now)
        .Run();
    tx.Commit();
    return downloadId;
}

// An id is good for as long as its row exists. A cloud save's id survives the next save, as the
// row only changes kind, and ends with the one after.
std::optional<std::string> TransferStore::File(const std::string& downloadId) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT data FROM uploads WHERE download_id = ?1");
    s.Bind(1, downloadId);
    if (!s.Step()) return std::nullopt;
    return s.Blob(0);
}

// Walks the account's files from newest to oldest, the cloud save's backup included, until one
// yields an integer level.
std::optional<std::int64_t> TransferStore::LatestLevel(const std::string& userId) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT meta_data FROM uploads WHERE user_id = ?1 ORDER BY uploaded DESC");
    s.Bind(1, userId);
    while (s.Step()) {
        JsonValue parsed = Json::Deserialize(s.Text(0));
        const JsonObject* object = parsed.Get<JsonObject>();
        const JsonObject* meta = object ? CloudObject(*object, "Metadata") : nullptr;
        const JsonValue* level = object ? object->Find("PlayerLevel") : nullptr;
        // A top-level PlayerLevel wins over the one in the cloud metadata. If the top-level value
        // is there but not an integer, the nested one is not tried and the search moves on to the
        // next older file.
        if (!level && meta) level = meta->Find("PlayerLevel");
        if (level && level->Get<std::int64_t>()) return *level->Get<std::int64_t>();
    }
    return std::nullopt;
}

std::optional<std::string> TransferStore::DeviceLastPush(const std::string& deviceId, const std::string& userId) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_, "SELECT save_state_guid FROM cloud_device_pushes WHERE device_id = ?1 AND user_id = ?2");
    s.Bind(1, deviceId).Bind(2, userId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// Leaves the data column out, so asking for a record does not load a file of up to 16 MB.
std::optional<UploadRecord> TransferStore::Latest(const std::string& userId, const std::string& kind) {
    std::lock_guard lock(mutex_);
    SqliteStatement s(db_,
                      "SELECT download_id, file_name, meta_data, uploaded FROM uploads "
                      "WHERE user_id = ?1 AND kind = ?2 ORDER BY uploaded DESC LIMIT 1");
    s.Bind(1, userId).Bind(2, kind);
    if (!s.Step()) return std::nullopt;
    return UploadRecord{s.Text(0), s.Text(1), s.Text(2), s.Int(3)};
}

// The clock has to count seconds, because NewAddress adds AddressSeconds to its value.
BackendTransfers::BackendTransfers(TransferStore& store, TransferSettings settings, Clock clock)
    : store_(store), settings_(std::move(settings)), clock_(std::move(clock)) {}

// The Host header carries any port with it, so the addresses built from this lead back to where
// the client connected. There is no trailing slash, as the path constants begin with one.
std::string BackendTransfers::BaseOf(const httplib::Request& req) {
    const std::string host = req.get_header_value("Host");
    return "http://" + (host.empty() ? std::string("127.0.0.1") : host);
}

// The handlers capture `this`, so this object must outlive the server's use of the routes.
void BackendTransfers::Register(HttpServer& server) {
    server.AllowLargeBodies(UploadPath, MaxUploadBodyBytes);
    httplib::Server& raw = server.Raw();
    // The overload with a ContentReader hands the body over in pieces, which lets Upload enforce
    // its own file limit while reading.
    raw.Post(std::string(UploadPath) + "([0-9a-f]+)",
             [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                 Upload(req, res, reader);
             });
    raw.Get(std::string(DownloadPath) + "([0-9a-f]+)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string id = req.matches[1];
        auto file = IsHexId(id) ? store_.File(id) : std::nullopt;
        if (!file) {
            res.status = 404;
            return;
        }
        Bytes(res, std::move(*file));
    });
    raw.Get(std::string(DownloadablePath) + "([A-Za-z0-9_-]+)", [this](const httplib::Request& req,
                                                                     httplib::Response& res) {
        auto path = DownloadableFile(req.matches[1]);
        std::ifstream in(path ? *path : std::string(), std::ios::binary);
        // The stream is tested as well as the path, since the file can disappear or be unreadable
        // after DownloadableFile found it.
        if (!path || !in) {
            res.status = 404;
            return;
        }
        Bytes(res, std::string(std::istreambuf_iterator<char>(in), {}));
    });
}

// Checks run in a fixed order: not multipart 400, file too large 413, no "file" part 400, address
// not accepted 403. Only the last step touches the store.
void BackendTransfers::Upload(const httplib::Request& req, httplib::Response& res,
                              const httplib::ContentReader& reader) {
    if (!req.is_multipart_form_data()) {
        res.status = 400;
        return;
    }
    std::string section, fileName, bytes;
    bool sawFile = false, tooLarge = false;
    // The reader calls the first callback at the start of each part and the second for each piece
    // of its content, so `section` tells the second whose bytes it has. Returning false from
    // either would stop the read.
    reader(
        [&](const httplib::MultipartFormData& header) {
            section = header.name;
            if (section == "file") {
                sawFile = true;
                fileName = header.filename;
            }
            return true;
        },
        [&](const char* data, std::size_t length) {
            if (section != "file" || tooLarge) return true;
            // Tested before appending, so the buffer never exceeds the limit: exactly 16,777,216
            // bytes are accepted and one more gives 413. The route allows bodies 64 KB larger,
            // which is what lets a slightly oversized file reach this test.
            if (bytes.size() + length > MaxFileBytes) {
                // The rest is read and dropped, so the sender gets the
                // answer rather than a reset connection.
                tooLarge = true;
                bytes.clear();
                return true;
            }
            bytes.append(data, length);
            return true;
        });
    if (tooLarge) {
        res.status = 413;
        return;
    }
    if (!sawFile) {
        res.status = 400;
        return;
    }
    // Only now is the address used: a refused body leaves it for a retry.
    auto address = store_.TakeAddress(req.matches[1], clock_());
    if (!address) {
        res.status = 403;
        return;
    }
    // The download id is not sent back to the uploader; it appears later in the addresses from
    // CloudPull or LatestUrl.
    store_.Save(*address, fileName, bytes, clock_());
    res.status = 200;
    res.set_content("{}", "application/json");
}

// Without an "uploadData" object the metadata becomes {}, and the kind will then come from the
// uploaded file's name.
BackendTransfers::Answer BackendTransfers::UploadUrl(const BackendPlayer& player, const JsonObject& request,
                                                     const std::string& base) {
    const JsonValue* data = request.Find("uploadData");
    JsonObject metaData;
    if (data && data->Get<JsonObject>()) metaData = *data->Get<JsonObject>();
    const std::string serialised = Json::Serialize(JsonValue(metaData));
    // The limit applies to the serialised text, 16,384 bytes at most, and is checked before
    // NewAddress so that a refused request leaves no row.
    if (serialised.size() > 16 * 1024) return {400, Error("uploadData", "TOO_LARGE")};
    const std::string token =
        store_.NewAddress(UploadAddress{player.playerId, player.userId, serialised}, clock_());
    JsonObject reply;
    reply.Set("url", base + UploadPath + token);
    return {200, reply};
}

// Both the "GetDownloadableRequest" answer and the download route resolve codes here, so they
// accept the same ones. A directory of that name is refused, and the error_code overload turns a
// file system failure into "not found" instead of an exception.
std::optional<std::string> BackendTransfers::DownloadableFile(const std::string& shortCode) const {
    if (settings_.downloadables.empty() || !IsShortCode(shortCode)) return std::nullopt;
    const fs::path path = fs::path(settings_.downloadables) / shortCode;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    return path.string();
}

BackendTransfers::Answer BackendTransfers::Downloadable(const JsonObject& request, const std::string& base) {
    const std::string shortCode = Text(request, "shortCode");
    auto path = DownloadableFile(shortCode);
    if (!path) return {400, Error("shortCode", "INVALID")};
    std::error_code error;
    const auto written = fs::last_write_time(*path, error);
    JsonObject reply;
    reply.Set("shortCode", shortCode);
    reply.Set("url", base + DownloadablePath + shortCode);
    // If the time cannot be read, the answer still carries the address and just omits
    // lastModified.
    if (!error) {
        // The file clock's epoch depends on the platform, so the time is moved to the system clock
        // before its milliseconds are counted; two seconds after the Unix epoch gives 2000.
        const auto system = std::chrono::file_clock::to_sys(written);
        reply.Set("lastModified", static_cast<std::int64_t>(
                                      std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch())
                                          .count()));
    }
    return {200, reply};
}

// Builds the answer from the newest save's metadata, copying only the listed keys and skipping
// those it lacks. The account's id and name come from the signed-in player, not from the metadata.
JsonObject BackendTransfers::CloudPull(const BackendPlayer& player, const JsonObject& request, const std::string& base) {
    JsonObject answer;
    auto latest = store_.Latest(player.userId, CloudSaveKind);
    if (!latest) return answer;
    JsonValue parsed = Json::Deserialize(latest->metaData);
    const JsonObject* object = parsed.Get<JsonObject>();
    const JsonObject* meta = object ? CloudObject(*object, "Metadata") : nullptr;
    if (meta) {
        for (const char* key : {"SaveGuid", "SaveStateGuid", "SaveTimeTicks", "PlayerLevel", "GameVersion", "IsCompressed"})
            if (const JsonValue* value = meta->Find(key)) answer.Set(key, *value);
    }
    answer.Set("UserId", player.userId);
    answer.Set("DisplayName", player.displayName);
    answer.Set("DownloadUrl", base + DownloadPath + latest->downloadId);
    // Save writes this guid from the same metadata as SaveStateGuid, so the two match when the
    // asking device made the latest push. The key is left out for a device that has not pushed for
    // this account.
    if (auto pushed = store_.DeviceLastPush(Text(request, "DeviceId"), player.userId))
        answer.Set("DeviceLastPushGuid", *pushed);
    return answer;
}

// Gives no address when the account has no file of the kind, so the caller decides how to answer
// that.
std::optional<std::string> BackendTransfers::LatestUrl(const std::string& userId, const std::string& kind,
                                                       const std::string& base) {
    auto latest = store_.Latest(userId, kind);
    if (!latest) return std::nullopt;
    return base + DownloadPath + latest->downloadId;
}

}  // namespace Korv::Server
