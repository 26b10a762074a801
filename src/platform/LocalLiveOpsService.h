#pragma once
// The live-ops service's local stand-in, for a build with no "liveops.host":
// cpp-httplib on 127.0.0.1 at a free port, answering the schedule POST with
// the live-ops JSON made from a schedule file. The file's times are day
// offsets ("start_day", "end_day") from the first request of the asking
// install id, remembered in a file of the save folder as a server would, or
// from now for a request without one; every other member of an entry is
// passed on as written. A maintainer edits the file and restarts the game.
//
// It also serves the announcement packages, as the content host would
// (requestableassets/korv5/v3/manifest.json and <key>/<language>.zip): one
// folder per key under the packages folder, whose "texts.json" holds each
// text per language code and names each image by its picture in the art
// folder ("Images": {"Background": "LiveOps/<key>/Background"}, or an object
// {"Picture": ..., "SpriteSheet": {"Columns": 8, "Rows": 1}} for a sheet).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib { class Server; }

namespace Korv::Platform {

class LocalLiveOpsService {
public:
    static constexpr const char* FirstRequestsFileName = "LocalLiveOpsFirstRequests.json";

    // scheduleFile: the schedule; stateFolder: where first requests are kept.
    // nowSeconds: the clock, seconds since 1970 (injectable for tests).
    LocalLiveOpsService(std::string scheduleFile, std::string stateFolder, std::int64_t (*nowSeconds)() = nullptr);
    // With packages: packagesFolder holds a folder per asset key, artFolder the pictures.
    void SetPackages(std::string packagesFolder, std::string artFolder);
    ~LocalLiveOpsService();
    LocalLiveOpsService(const LocalLiveOpsService&) = delete;
    LocalLiveOpsService& operator=(const LocalLiveOpsService&) = delete;

    // False when no port could be opened.
    bool Start();
    void Stop();
    // "http://127.0.0.1:<port>"; empty before Start.
    std::string BaseUrl() const;

    // The answer to one request of installId, as served.
    std::string Answer(const std::string& installId);

    // The content host's list of keys, and one package as an archive; empty
    // for a key or language the packages do not have.
    std::string AssetList() const;
    std::string Package(const std::string& key, const std::string& languageISOCode) const;
    // The path prefix the content paths live under.
    static constexpr const char* ContentPath = "/requestableassets/korv5/v3";

    // The game's one instance, started on first use; null when it cannot
    // start. Each call points it at the folders given, so a second game in
    // the process (a test's, with a save folder of its own) keeps its
    // first requests in its own folder, not in one that may be gone.
    static LocalLiveOpsService* Shared(const std::string& scheduleFile, const std::string& stateFolder,
                                       const std::string& packagesFolder = {}, const std::string& artFolder = {});

private:
    std::int64_t FirstRequest(const std::string& installId, std::int64_t now);
    void PointAt(std::string scheduleFile, std::string stateFolder, std::string packagesFolder, std::string artFolder);

    std::string _scheduleFile;
    std::string _stateFolder;
    std::string _packagesFolder;
    std::string _artFolder;
    std::int64_t (*_nowSeconds)();
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<bool> _listenEnded{false};
    mutable std::mutex _mutex;  // the folders, and the first-requests file
};

}  // namespace Korv::Platform
