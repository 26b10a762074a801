#include "platform/LocalLiveOpsService.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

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

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::int64_t DaysToSeconds(const JsonValue* v) {
    if (!v) return 0;
    if (const auto* i = v->Get<std::int64_t>()) return *i * SecondsPerDay;
    if (const auto* d = v->Get<double>()) return static_cast<std::int64_t>(*d * SecondsPerDay);
    return 0;
}

}  // namespace

LocalLiveOpsService::LocalLiveOpsService(std::string scheduleFile, std::string stateFolder,
                                         std::int64_t (*nowSeconds)())
    : _scheduleFile(std::move(scheduleFile)),
      _stateFolder(std::move(stateFolder)),
      _nowSeconds(nowSeconds ? nowSeconds : &DeviceNow) {}

LocalLiveOpsService::~LocalLiveOpsService() { Stop(); }

bool LocalLiveOpsService::Start() {
    if (_server) return _port > 0;
    _server = std::make_unique<httplib::Server>();
    _server->Post("/", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string installId = req.has_param("installId") ? req.get_param_value("installId") : "";
        res.set_content(Answer(installId), "application/json");
    });
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        Log::Warning("[LocalLiveOpsService] no loopback port could be opened; no live-ops events this session");
        _port = 0;
        return false;
    }
    _listenEnded = false;
    _thread = std::thread([this] {
        _server->listen_after_bind();
        _listenEnded = true;
    });
    // A stop before the listening starts would be missed, and the join hang.
    while (!_server->is_running() && !_listenEnded) std::this_thread::yield();
    return true;
}

void LocalLiveOpsService::Stop() {
    if (_server) _server->stop();
    if (_thread.joinable()) _thread.join();
}

std::string LocalLiveOpsService::BaseUrl() const {
    return _port > 0 ? "http://127.0.0.1:" + std::to_string(_port) : std::string();
}

std::int64_t LocalLiveOpsService::FirstRequest(const std::string& installId, std::int64_t now) {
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

LocalLiveOpsService* LocalLiveOpsService::Shared(const std::string& scheduleFile, const std::string& stateFolder) {
    static std::unique_ptr<LocalLiveOpsService> shared;
    static bool tried = false;
    if (!tried) {
        tried = true;
        shared = std::make_unique<LocalLiveOpsService>(scheduleFile, stateFolder);
        if (!shared->Start()) shared.reset();
    }
    return shared.get();
}

}  // namespace Korv::Platform
