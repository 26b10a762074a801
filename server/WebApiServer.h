#pragma once
// The local stand-in for the maker's web API and push service, served by
// cpp-httplib on 127.0.0.1 only. Services register their routes on the one
// HTTP server (AddRoutes), so later stand-ins join the same program.
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/ServerStore.h"

namespace Korv::Server {

// Seconds since 1970-01-01 UTC.
using Clock = std::function<std::int64_t()>;

struct ServerSettings {
    static constexpr const char* PortKey = "server.port";
    static constexpr const char* DatabaseKey = "server.database";
    static constexpr const char* PricePointsKey = "server.pricepoints_file";
    static constexpr const char* GroupsKey = "server.abgroups";
    static constexpr const char* FriendRewardKey = "server.friend_code_reward";
    static constexpr const char* FriendLimitKey = "server.friend_code_limit";
    static constexpr const char* PageGiftDaysKey = "server.page_gift_days";

    int port = 0;  // 0: any free port
    std::string database;
    std::string pricePointsFile;
    std::vector<std::string> groups{"a", "b"};
    FriendCodeRules friendCode{"G5", 10};
    std::int64_t pageGiftDays = 30;

    // From the ini table (DeploymentSettings::Parse); relative file names
    // are taken below `baseDir`.
    static ServerSettings FromTable(const std::map<std::string, std::string>& table, const std::string& baseDir);
};

// The largest request body accepted; a larger form is refused (413).
inline constexpr std::size_t MaxFormBytes = 64 * 1024;

std::string HttpDate(std::int64_t seconds);
// The clock of a running server: `start` (when given) advanced by the real
// time since the call, else the system clock.
Clock StartedClock(std::optional<std::int64_t> start);

class HttpServer {
public:
    explicit HttpServer(Clock clock);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    httplib::Server& Raw() { return server_; }
    const Clock& Now() const { return clock_; }
    void AddRoutes(const std::function<void(httplib::Server&)>& routes) { routes(server_); }
    // Lets bodies of up to `bytes` through to the paths that start with
    // `prefix` (file uploads); every other path keeps MaxFormBytes.
    void AllowLargeBodies(const std::string& prefix, std::size_t bytes);

    // Binds 127.0.0.1 at `port` (0: a free one); false when taken.
    bool Bind(int port);
    int Port() const { return port_; }
    // Serves until Stop(): on this thread (Listen) or on its own (Start).
    void Listen();
    void Start();
    void Stop();

private:
    httplib::Server server_;
    Clock clock_;
    int port_ = 0;
    std::thread thread_;
    std::vector<std::pair<std::string, std::size_t>> largeBodies_;
};

// A POST route whose url-encoded form (at most MaxFormBytes, else 413) is
// handed over with its fields in order.
using FormHandler = std::function<void(const Lines& form, httplib::Response& res)>;
void PostForm(httplib::Server& server, const std::string& path, FormHandler handler);

// The web API's and the push channel's routes.
class WebApiService {
public:
    static constexpr const char* BasePath = "/v2/korv5/";
    static constexpr const char* GiftCodePagePath = "/giftcode";
    static constexpr const char* PushRegisterPath = "/push/register";
    static constexpr const char* PushPollPath = "/push/poll";

    WebApiService(ServerStore& store, ServerSettings settings, Clock clock);
    void Register(httplib::Server& server);

    // The form fields the base form carries (the rest of a sync's form is
    // kept as the player's figures).
    static const std::vector<std::string>& BaseFields();

private:
    void UserProps(const Lines& form, httplib::Response& res);
    void Api(const Lines& form, httplib::Response& res);
    void Error(const Lines& form, httplib::Response& res);
    void GiftCodePage(const httplib::Request& req, httplib::Response& res);
    void PushRegister(const Lines& form, httplib::Response& res);
    void PushPoll(const Lines& form, httplib::Response& res);

    ServerStore& store_;
    ServerSettings settings_;
    Clock clock_;
    std::string pricePoints_;
};

}  // namespace Korv::Server
