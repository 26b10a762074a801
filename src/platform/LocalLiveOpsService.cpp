/*
 * Runs an HTTP server on the loopback address that answers requests for live-ops events and their
 * content packages from local files. A POST to the root returns the schedule with its day offsets
 * turned into timestamps, counted from the install's first request. The GET routes list the
 * packages and build a zip for one package and language on demand. The files are read anew for
 * each request, so edits show without a restart. Handlers run on the server's threads while the
 * game may change the paths, so both sides go through _mutex.
 */
#include "platform/LocalLiveOpsService.h"

#include <httplib.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "core/DateTime.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "core/Log.h"

namespace Korv::Platform {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// The device's clock, as the game reads it: headless runs step it, so a
// schedule's times follow the run's own clock and a repeated run gets the
// same ones whatever the wall clock did meanwhile.
std::int64_t DeviceNow() { return DateTime::UtcNow().ToUnixTimeSeconds(); }

// A file that cannot be opened gives an empty text, not an error; Package relies on this to leave
// out missing pictures.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Days may be fractions or negative: 0.5 gives 43200 and -1 gives -86400. A missing or non-numeric
// value counts as 0, which puts the event's time at the origin itself.
std::int64_t DaysToSeconds(const JsonValue* v) {
    if (!v) return 0;
    if (const auto* i = v->Get<std::int64_t>()) return *i * SecondsPerDay;
    if (const auto* d = v->Get<double>()) return static_cast<std::int64_t>(*d * SecondsPerDay);
    return 0;
}

// Keys and language codes name folders: nothing but [A-Za-z0-9_-].
bool PlainName(const std::string& name) {
    // As dots and slashes are refused below, a name cannot be ".." or hold a path of its own.
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

// A picture's name in the art folder: plain names joined by '/'.
bool PlainPicture(const std::string& name) {
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        // Each piece between slashes must pass by itself: "a/b" is checked as "a" and "b", while
        // "/a", "a//b" and "a/" fail on an empty piece.
        if (!PlainName(name.substr(start, slash == std::string::npos ? std::string::npos : slash - start))) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// Builds the archive in memory. An empty result means failure, which the route answers with 404.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    std::string bytes;
    if (!buffer) return bytes;
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        // The archive takes over the buffer only when it opens, so after a failure it must be
        // freed here.
        zip_source_free(buffer);
        return bytes;
    }
    // Closing the archive gives up its reference to the buffer; this extra one keeps the finished
    // bytes readable afterwards.
    zip_source_keep(buffer);
    for (const auto& [name, data] : entries) {
        // The source points at the entry's data without copying it, and libzip reads it only in
        // zip_close, so entries must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
        // A successful add hands the source to the archive; after a failed one it is still ours to
        // free.
        if (source && zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(source);
    }
    // The archive's bytes are written into the buffer by the close, so the size can be asked for
    // only after it.
    if (zip_close(archive) == 0 && zip_source_open(buffer) == 0) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_source_stat(buffer, &stat) == 0) {
            bytes.resize(static_cast<std::size_t>(stat.size));
            zip_source_read(buffer, bytes.data(), stat.size);
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

}  // namespace

void LocalLiveOpsService::SetPackages(std::string packagesFolder, std::string artFolder) {
    std::lock_guard lock(_mutex);
    _packagesFolder = std::move(packagesFolder);
    _artFolder = std::move(artFolder);
}

void LocalLiveOpsService::PointAt(std::string scheduleFile, std::string stateFolder, std::string packagesFolder,
                                  std::string artFolder) {
    std::lock_guard lock(_mutex);
    _scheduleFile = std::move(scheduleFile);
    _stateFolder = std::move(stateFolder);
    _packagesFolder = std::move(packagesFolder);
    _artFolder = std::move(artFolder);
}

std::string LocalLiveOpsService::AssetList() const {
    std::string packagesFolder;
    {
        // Only the path is copied under the lock, so a slow disk does not hold up a caller of
        // PointAt.
        std::lock_guard lock(_mutex);
        packagesFolder = _packagesFolder;
    }
    JsonArray keys;
    std::error_code ec;
    if (!packagesFolder.empty()) {
        std::vector<std::string> names;
        // With ec, a folder that cannot be opened gives an empty list and no exception.
        for (const auto& entry : std::filesystem::directory_iterator(packagesFolder, ec))
            if (entry.is_directory() && PlainName(entry.path().filename().string()))
                names.push_back(entry.path().filename().string());
        // Directory order is unspecified; sorting gives the same list for the same folders.
        std::sort(names.begin(), names.end());
        for (auto& name : names) keys.push_back(JsonValue(std::move(name)));
    }
    JsonObject list;
    list.Set("_assets", JsonValue(std::move(keys)));
    return Json::Serialize(JsonValue(std::move(list)));
}

std::string LocalLiveOpsService::Package(const std::string& key, const std::string& languageISOCode) const {
    std::string packagesFolder, artFolder;
    {
        std::lock_guard lock(_mutex);
        packagesFolder = _packagesFolder;
        artFolder = _artFolder;
    }
    // An empty result stands for "no such package" throughout this method, and the route turns it
    // into 404.
    if (packagesFolder.empty() || !PlainName(key) || !PlainName(languageISOCode)) return {};
    const JsonValue package = Json::Deserialize(ReadFile(packagesFolder + "/" + key + "/texts.json"));
    const JsonObject* root = package.Get<JsonObject>();
    if (!root) return {};
    JsonObject texts;
    if (const JsonValue* all = root->Find("Texts"); all && all->Get<JsonObject>()) {
        for (const auto& [name, perLanguage] : *all->Get<JsonObject>()) {
            const JsonObject* languages = perLanguage.Get<JsonObject>();
            const JsonValue* text = languages ? languages->Find(languageISOCode) : nullptr;
            if (!text || !text->Get<std::string>()) continue;
            JsonObject entry;
            entry.Set("Text", *text);
            // The style sits beside the language codes in the same object, so it applies to the
            // text in whichever language was asked for.
            if (const JsonValue* style = languages->Find("style")) entry.Set("TextStyleType", *style);
            texts.Set(name, JsonValue(std::move(entry)));
        }
    }
    // A language the package has no text in is not offered.
    if (texts.empty()) return {};
    std::vector<std::pair<std::string, std::string>> entries;
    JsonObject images;
    if (const JsonValue* all = root->Find("Images"); all && all->Get<JsonObject>()) {
        for (const auto& [name, picture] : *all->Get<JsonObject>()) {
            // A picture's name, or {"Picture": name, "SpriteSheet": {"Columns", "Rows"}}.
            const JsonObject* described = picture.Get<JsonObject>();
            const JsonValue* named = described ? described->Find("Picture") : &picture;
            const std::string* path = named ? named->Get<std::string>() : nullptr;
            // A picture with an unfit name or path is skipped, and the rest of the package is
            // still delivered.
            if (!path || !PlainName(name) || !PlainPicture(*path)) continue;
            std::string bytes = ReadFile(artFolder + "/" + *path + ".png");
            // Skipped before the manifest entry is made, so the manifest does not name a picture
            // that could not be read.
            if (bytes.empty()) continue;
            JsonObject entry;
            entry.Set("ImagePath", JsonValue(name + ".png"));
            if (const JsonValue* sheet = described ? described->Find("SpriteSheet") : nullptr) entry.Set("SpriteSheet", *sheet);
            images.Set(name, JsonValue(std::move(entry)));
            entries.emplace_back(name + ".png", std::move(bytes));
        }
    }
    JsonObject manifest;
    manifest.Set("Texts", JsonValue(std::move(texts)));
    manifest.Set("Images", JsonValue(std::move(images)));
    // The manifest can be written only once the usable pictures are known, but it goes in as the
    // first entry.
    entries.insert(entries.begin(), {"manifest.json", Json::Serialize(JsonValue(std::move(manifest)))});
    return ZipOf(entries);
}

// A null clock selects the device's own; another function can supply the time instead.
LocalLiveOpsService::LocalLiveOpsService(std::string scheduleFile, std::string stateFolder,
                                         std::int64_t (*nowSeconds)())
    : _scheduleFile(std::move(scheduleFile)),
      _stateFolder(std::move(stateFolder)),
      _nowSeconds(nowSeconds ? nowSeconds : &DeviceNow) {}

LocalLiveOpsService::~LocalLiveOpsService() { Stop(); }

bool LocalLiveOpsService::Start() {
    // A repeated call does not bind again but reports how the first one went, as a failed bind
    // leaves _port at 0.
    if (_server) return _port > 0;
    _server = std::make_unique<httplib::Server>();
    _server->Post("/", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string installId = req.has_param("installId") ? req.get_param_value("installId") : "";
        res.set_content(Answer(installId), "application/json");
    });
    _server->Get(std::string(ContentPath) + "/manifest.json",
                 [this](const httplib::Request&, httplib::Response& res) { res.set_content(AssetList(), "application/json"); });
    // Below ContentPath, "/spring/en.zip" asks for Package("spring", "en").
    _server->Get(std::string(ContentPath) + R"(/([A-Za-z0-9_-]+)/([A-Za-z0-9_-]+)\.zip)",
                 [this](const httplib::Request& req, httplib::Response& res) {
                     std::string bytes = Package(req.matches[1], req.matches[2]);
                     if (bytes.empty()) {
                         res.status = 404;
                         return;
                     }
                     res.set_content(std::move(bytes), "application/zip");
                 });
    // The system picks a free port. Binding here and not in the thread means that the port is
    // known when Start returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        Log::Warning("[LocalLiveOpsService] no loopback port could be opened; no live-ops events this session");
        _port = 0;
        return false;
    }
    _listenEnded = false;
    _thread = std::thread([this] {
        _server->listen_after_bind();
        // Lets the wait below end even when listening fails at once and is_running never turns
        // true.
        _listenEnded = true;
    });
    // A stop before the listening starts would be missed, and the join hang.
    while (!_server->is_running() && !_listenEnded) std::this_thread::yield();
    return true;
}

// Stopping the server makes listen_after_bind return, so the join can finish. After a failed Start
// there is no thread, and joinable skips the join.
void LocalLiveOpsService::Stop() {
    if (_server) _server->stop();
    if (_thread.joinable()) _thread.join();
}

std::string LocalLiveOpsService::BaseUrl() const {
    return _port > 0 ? "http://127.0.0.1:" + std::to_string(_port) : std::string();
}

// Gives the time from which an install's schedule counts. The first request stores it and later
// ones read it back, so event times do not shift between requests. It reads and rewrites a file,
// so the caller must hold _mutex, as Answer does.
std::int64_t LocalLiveOpsService::FirstRequest(const std::string& installId, std::int64_t now) {
    // Without an id there is nothing to remember, so such a request counts from the present each
    // time.
    if (installId.empty()) return now;
    const std::string path = _stateFolder + "/" + FirstRequestsFileName;
    JsonValue stored = Json::Deserialize(ReadFile(path));
    JsonObject known = stored.Get<JsonObject>() ? *stored.Get<JsonObject>() : JsonObject();
    if (const JsonValue* first = known.Find(installId))
        if (const auto* seconds = first->Get<std::int64_t>()) return *seconds;
    known.Set(installId, JsonValue(now));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Json::Serialize(JsonValue(std::move(known)));
    return now;
}

std::string LocalLiveOpsService::Answer(const std::string& installId) {
    // Held for the whole answer, so two requests cannot both read the first-request file and then
    // overwrite each other's entry.
    std::lock_guard lock(_mutex);
    const std::int64_t origin = FirstRequest(installId, _nowSeconds());
    const JsonValue schedule = Json::Deserialize(ReadFile(_scheduleFile));
    JsonArray events;
    if (const JsonObject* root = schedule.Get<JsonObject>()) {
        if (const JsonValue* list = root->Find("events"); list && list->Get<JsonArray>()) {
            for (const JsonValue& e : *list->Get<JsonArray>()) {
                const JsonObject* entry = e.Get<JsonObject>();
                if (!entry) continue;
                JsonObject out;
                for (const auto& [name, value] : *entry)
                    if (name != "start_day" && name != "end_day") out.Set(name, value);
                // With an origin of 1000000, a start_day of 2 gives 1000000 + 2 * 86400 = 1172800.
                // The day fields themselves are left out of the copy above.
                out.Set("start_timestamp", JsonValue(origin + DaysToSeconds(entry->Find("start_day"))));
                out.Set("end_timestamp", JsonValue(origin + DaysToSeconds(entry->Find("end_day"))));
                events.push_back(JsonValue(std::move(out)));
            }
        }
    }
    JsonObject answer;
    answer.Set("events", JsonValue(std::move(events)));
    return Json::Serialize(JsonValue(std::move(answer)));
}

LocalLiveOpsService* LocalLiveOpsService::Shared(const std::string& scheduleFile, const std::string& stateFolder,
                                                 const std::string& packagesFolder, const std::string& artFolder) {
    static std::unique_ptr<LocalLiveOpsService> shared;
    static bool tried = false;
    // The server is started at most once per process; after a failure this and later calls return
    // null.
    if (!tried) {
        tried = true;
        shared = std::make_unique<LocalLiveOpsService>(scheduleFile, stateFolder);
        if (!shared->Start()) shared.reset();
    }
    // Runs on every call, the first included, because the constructor does not take the package
    // and art folders and a running server must follow changed paths.
    if (shared) shared->PointAt(scheduleFile, stateFolder, packagesFolder, artFolder);
    return shared.get();
}

}  // namespace Korv::Platform
