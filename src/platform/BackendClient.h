#pragma once
// The game's own client of the backend service, over loopback HTTP: one
// signed JSON request per POST, a bearer token after sign-in, pushed messages
// by a long poll. Single-threaded: Update() (main thread, once a frame)
// advances the transport, and every answer goes out through the dispatcher,
// so the callers see it on the main thread in the frame's callback pump.
//
// A request waits while the service is unavailable and is sent when it
// returns; 30 s after it was made it is answered {"error":{"error":"timeout"}}
// (a late answer is dropped). A connection failure makes the service
// unavailable; it is looked for again every 5 s until it answers. A long
// poll that ends unanswered is followed by a ping at once, and only a ping
// that fails makes the service unavailable.
//
// The session token stays inside this object: it is taken out of every
// reply before the reply is handed on, so no caller can log or save it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Json.h"

namespace Korv::Http {
class HttpClient;
}

namespace Korv::Backend {

inline constexpr const char* RequestPath = "/backend/v1/request";
inline constexpr const char* PollPath = "/backend/v1/poll";
inline constexpr const char* PingPath = "/backend/v1/ping";
// A poll's answer numbers the batch of messages it carries; the next poll
// sends back the last number read, and the service sends again what was
// handed to a poll the client never read.
inline constexpr const char* PollReadKey = "read";
// The pushed message that ends the session (the operator ended it, or it
// lay idle too long); a request with an ended token is answered with it too.
inline constexpr const char* SessionTerminatedMessage = "SessionTerminatedMessage";
inline constexpr const char* MessageClassKey = "@class";
// Reply entries the client reads.
inline constexpr const char* AuthTokenKey = "authToken";
inline constexpr const char* UserIdKey = "userId";

struct TransportReply {
    bool connected = false;  // false: no answer at all (refused, unreachable)
    long status = 0;
    std::string body;
};

// How the client's requests travel: HTTP in the game, scripted in tests.
class ITransport {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Done = std::function<void(const TransportReply&)>;
    virtual ~ITransport() = default;
    // Starts a POST of the body; `done` runs from a later Poll(), once,
    // unless the request is cancelled first.
    virtual std::uint64_t Post(const std::string& path, const Headers& headers, const std::string& body,
                               Done done) = 0;
    virtual void Cancel(std::uint64_t id) = 0;
    virtual void Poll() = 0;
};

// The engine's HTTP client under the transport (the current engine's when
// none is given). `host` is the service's address, e.g. http://127.0.0.1:8787.
std::unique_ptr<ITransport> MakeHttpTransport(std::string host, Http::HttpClient* client = nullptr);

struct ClientConfig {
    std::string apiKey;
    std::string apiSecret;
    double requestTimeoutSeconds = 30.0;
    double availabilityRetrySeconds = 5.0;
};

class BackendClient {
public:
    using Reply = std::function<void(const JsonObject& reply)>;
    using Clock = std::function<double()>;               // seconds, for time-outs and retries
    using WallClock = std::function<std::int64_t()>;     // Unix seconds, for the signatures
    using Dispatcher = std::function<void(std::function<void()>)>;

    BackendClient(std::unique_ptr<ITransport> transport, ClientConfig config, Clock clock, WallClock wallClock,
                  Dispatcher dispatcher);
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // Called through the dispatcher.
    std::function<void(bool available)> OnAvailable;
    std::function<void(const JsonObject& message)> OnMessage;

    // Sends one request object; `reply` gets the answer (or the time-out).
    void Send(JsonObject request, Reply reply);
    // Main thread, once a frame.
    void Update();

    bool Available() const { return _available; }
    bool HasSession() const { return _token.has_value(); }
    const std::optional<std::string>& UserId() const { return _userId; }
    // Forgets the session (sign-out); the connection stays.
    void Reset();
    // Pause: no requests, no poll; waiting requests keep their time-outs.
    void Disconnect();
    void Reconnect();
    // Disconnects for good; `done` goes through the dispatcher. Requests
    // still waiting are dropped unanswered: nobody is left to read them.
    void Shutdown(std::function<void()> done);

private:
    struct Pending {
        std::string body;
        Reply reply;
        double deadline = 0;
        std::optional<std::uint64_t> inFlight;
    };

    void Start(std::uint64_t key);
    void Finish(std::uint64_t key, const TransportReply& answer);
    void Deliver(Reply reply, JsonObject answer);
    void SetAvailable(bool available);
    void Ping();
    void StartPoll();
    ITransport::Headers SignedHeaders(const std::string& path, const std::string& body) const;
    // Reads a reply, keeps the session it names and takes the token out;
    // true when the session was ended by the service.
    bool ReadReply(const TransportReply& answer, JsonObject& reply);

    std::unique_ptr<ITransport> _transport;
    ClientConfig _config;
    Clock _clock;
    WallClock _wallClock;
    Dispatcher _dispatcher;
    bool _connected = true;
    bool _shutDown = false;
    bool _available = false;
    bool _warnedUnconfigured = false;
    std::optional<std::uint64_t> _ping;
    double _nextPing = 0;
    std::optional<std::uint64_t> _poll;
    std::int64_t _pollRead = 0;
    std::optional<std::string> _token;
    std::optional<std::string> _userId;
    std::uint64_t _nextKey = 1;
    std::map<std::uint64_t, Pending> _pending;
};

}  // namespace Korv::Backend
