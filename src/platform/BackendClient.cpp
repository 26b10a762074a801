/*
 * Runs a signed request queue, an availability ping and a long poll over one transport, all driven
 * by Update(). Send() serializes a request into _pending, where it stays until it is answered,
 * timed out or dropped by Shutdown(), so it can be posted again after a lost connection. A ping
 * answered with 200 makes the service available, which posts the waiting requests and lets the
 * poll start once there is a token. Replies, messages and availability changes leave through the
 * dispatcher, not by direct calls.
 */
#include "platform/BackendClient.h"

#include <algorithm>

#include "core/Log.h"
#include "core/RequestSignature.h"
#include "engine/http/HttpClient.h"
#include "engine/http/WebRequest.h"

namespace Korv::Backend {

namespace {

// Nests the pair under "error", so the key "reply" with the value "unreadable" gives
// {"error":{"reply":"unreadable"}}.
JsonObject ErrorReply(const char* key, const char* value) {
    JsonObject error;
    error.Set(key, value);
    JsonObject reply;
    reply.Set("error", std::move(error));
    return reply;
}

JsonObject TimeoutReply() { return ErrorReply("error", "timeout"); }

class HttpTransport final : public ITransport {
public:
    // Paths begin with a slash, so trailing ones are cut from the host: "host//" becomes "host",
    // and a ping goes to "host/backend/v1/ping".
    HttpTransport(std::string host, Http::HttpClient* client) : _host(std::move(host)), _client(client) {
        while (!_host.empty() && _host.back() == '/') _host.pop_back();
    }
    // Requests still running are disposed without their callbacks being run.
    ~HttpTransport() override {
        for (auto& [id, running] : _running) running.request->Dispose();
    }

    std::uint64_t Post(const std::string& path, const Headers& headers, const std::string& body, Done done) override {
        auto request = Http::WebRequest::PostBody(_host + path, body, "application/json");
        for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
        // The client keeps its own time-outs; the stall limit only ends a
        // transfer that stopped moving, longer than the long poll is held.
        request->SetStallTimeout(60.0);
        if (_client)
            request->Send(*_client);
        else
            request->Send();
        const std::uint64_t id = _nextId++;
        _running.emplace(id, Running{std::move(request), std::move(done)});
        return id;
    }

    void Cancel(std::uint64_t id) override {
        auto it = _running.find(id);
        // An id that is unknown or already finished is ignored.
        if (it == _running.end()) return;
        it->second.request->Dispose();
        _running.erase(it);
    }

    void Poll() override {
        // Callbacks run after the loop because they may post or cancel, which would change
        // _running while it is being walked.
        std::vector<std::pair<Done, TransportReply>> finished;
        for (auto it = _running.begin(); it != _running.end();) {
            Http::WebRequest& request = *it->second.request;
            if (!request.IsDone()) {
                ++it;
                continue;
            }
            TransportReply reply;
            // Any HTTP status is an answer; only no answer at all is a
            // connection failure.
            reply.connected = request.ResponseCode() != 0;
            reply.status = request.ResponseCode();
            reply.body = request.Text();
            finished.emplace_back(std::move(it->second.done), std::move(reply));
            request.Dispose();
            it = _running.erase(it);
        }
        for (auto& [done, reply] : finished) done(reply);
    }

private:
    struct Running {
        std::shared_ptr<Http::WebRequest> request;
        Done done;
    };
    std::string _host;
    Http::HttpClient* _client;
    std::uint64_t _nextId = 1;
    std::map<std::uint64_t, Running> _running;
};

}  // namespace

std::unique_ptr<ITransport> MakeHttpTransport(std::string host, Http::HttpClient* client) {
    return std::make_unique<HttpTransport>(std::move(host), client);
}

BackendClient::BackendClient(std::unique_ptr<ITransport> transport, ClientConfig config, Clock clock,
                             WallClock wallClock, Dispatcher dispatcher)
    : _transport(std::move(transport)),
      _config(std::move(config)),
      _clock(std::move(clock)),
      _wallClock(std::move(wallClock)),
      _dispatcher(std::move(dispatcher)) {
    // The first ping is due at once. Until it succeeds, requests wait in _pending.
    _nextPing = _clock();
}

BackendClient::~BackendClient() = default;

void BackendClient::Send(JsonObject request, Reply reply) {
    if (_shutDown) return;
    const std::uint64_t key = _nextKey++;
    // The deadline counts from this call, not from the posting, so time spent waiting for the
    // service uses it up: made at 100 with a 30 second limit, a request expires at 130.
    _pending.emplace(key, Pending{Json::Serialize(JsonValue(std::move(request))), std::move(reply),
                                  _clock() + _config.requestTimeoutSeconds, std::nullopt});
    // Otherwise SetAvailable(true) starts it later.
    if (_available && _connected) Start(key);
}

void BackendClient::Start(std::uint64_t key) {
    Pending& pending = _pending.at(key);
    // Signed anew on each posting, so a resent body carries a fresh timestamp and nonce.
    pending.inFlight = _transport->Post(RequestPath, SignedHeaders(RequestPath, pending.body), pending.body,
                                        [this, key](const TransportReply& answer) { Finish(key, answer); });
}

void BackendClient::Finish(std::uint64_t key, const TransportReply& answer) {
    auto it = _pending.find(key);
    if (it == _pending.end()) return;
    // Clearing the id marks the request as waiting. SetAvailable(true) posts just those entries
    // that have none.
    it->second.inFlight.reset();
    if (!answer.connected) {
        // Kept: sent again once the service answers, until its time-out.
        SetAvailable(false);
        return;
    }
    // The callback is moved out first, since erasing the entry destroys it.
    Reply reply = std::move(it->second.reply);
    _pending.erase(it);
    JsonObject parsed;
    ReadReply(answer, parsed);
    Deliver(std::move(reply), std::move(parsed));
}

bool BackendClient::ReadReply(const TransportReply& answer, JsonObject& reply) {
    JsonValue value = Json::Deserialize(answer.body);
    if (auto* object = value.Get<JsonObject>())
        reply = std::move(*object);
    else
        reply = ErrorReply("reply", "unreadable");
    // The token is copied before Remove() drops the entry it points into. A user id is taken over
    // only from a reply that also carries a token.
    if (const JsonValue* token = reply.Find(AuthTokenKey)) {
        if (const auto* text = token->Get<std::string>()) _token = *text;
        reply.Remove(AuthTokenKey);
        if (const JsonValue* user = reply.Find(UserIdKey))
            if (const auto* text = user->Get<std::string>()) _userId = *text;
    }
    // Requires a token, so two requests refused in a row produce one termination message: the
    // first clears the token and the second is then an ordinary reply.
    if (answer.status == 401 && _token) {
        // The service ended this session: forgotten here, and told as the
        // message a pushed termination would be.
        _token.reset();
        _userId.reset();
        if (_poll) {
            _transport->Cancel(*_poll);
            _poll.reset();
        }
        JsonObject message;
        message.Set(MessageClassKey, SessionTerminatedMessage);
        _dispatcher([this, message = std::move(message)] {
            if (OnMessage) OnMessage(message);
        });
        return true;
    }
    return false;
}

void BackendClient::Deliver(Reply reply, JsonObject answer) {
    if (!reply) return;
    _dispatcher([reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
}

void BackendClient::SetAvailable(bool available) {
    // Repeated reports of the same state end here, so OnAvailable hears changes only and the retry
    // time is not pushed back by each further failure.
    if (available == _available) return;
    _available = available;
    if (!available) {
        _nextPing = _clock() + _config.availabilityRetrySeconds;
        // A poll exists only while the service is available. It is cancelled here and Update()
        // opens a new one after the return.
        if (_poll) {
            _transport->Cancel(*_poll);
            _poll.reset();
        }
    }
    _dispatcher([this, available] {
        if (OnAvailable) OnAvailable(available);
    });
    if (available)
        for (auto& [key, pending] : _pending)
            if (!pending.inFlight) Start(key);
}

void BackendClient::Ping() {
    if (_config.apiKey.empty() || _config.apiSecret.empty()) {
        // Without the service account nothing can be signed: stay
        // unavailable, and say so once rather than every five seconds.
        if (!_warnedUnconfigured)
            Log::Warning("Backend: no API key or secret in the settings; staying offline.");
        _warnedUnconfigured = true;
        // Moved on here too, or Update() would call Ping() again every frame.
        _nextPing = _clock() + _config.availabilityRetrySeconds;
        return;
    }
    const std::string body = "{}";
    _ping = _transport->Post(PingPath, SignedHeaders(PingPath, body), body, [this](const TransportReply& answer) {
        _ping.reset();
        // Only a signed, accepted ping makes the service available: a
        // server that refuses our signature would refuse every request.
        if (answer.connected && answer.status == 200) {
            SetAvailable(true);
        } else {
            // Needed when the service was already unavailable, as SetAvailable(false) then returns
            // before setting the next time. With a 5 second retry, a failure at 100 is followed by
            // a ping at 105.
            _nextPing = _clock() + _config.availabilityRetrySeconds;
            SetAvailable(false);
        }
    });
}

void BackendClient::StartPoll() {
    JsonObject read;
    if (_pollRead > 0) read.Set(PollReadKey, _pollRead);
    const std::string body = Json::Serialize(JsonValue(std::move(read)));
    _poll = _transport->Post(PollPath, SignedHeaders(PollPath, body), body, [this](const TransportReply& answer) {
        // Cleared before any return below, so Update() can open the next poll and ReadReply() does
        // not cancel one that has already finished.
        _poll.reset();
        if (!answer.connected) {
            // A long poll is held open on purpose, so one that ends without
            // an answer says little: the ping tells, at once, whether the
            // service is really gone. Reporting it down first would sign the
            // player in again each time it came back.
            if (!_ping) Ping();
            return;
        }
        JsonObject reply;
        // True means the session is over and its termination message is already queued, so nothing
        // else in this answer is read.
        if (ReadReply(answer, reply)) return;
        // The number never goes back: with 7 already read, an answer numbered 5 leaves 7.
        if (const JsonValue* number = reply.Find(PollReadKey))
            if (const auto* value = number->Get<std::int64_t>()) _pollRead = std::max(_pollRead, *value);
        const JsonValue* messages = reply.Find("messages");
        const auto* list = messages ? messages->Get<JsonArray>() : nullptr;
        if (!list) return;
        for (const JsonValue& item : *list) {
            const auto* message = item.Get<JsonObject>();
            if (!message) continue;
            // Each message is copied, because the parsed reply is gone by the time a queued call
            // runs.
            _dispatcher([this, copy = *message] {
                if (OnMessage) OnMessage(copy);
            });
        }
    });
}

void BackendClient::Update() {
    if (_shutDown) return;
    // Polled before the time-outs are checked, so an answer that arrives in the frame of its
    // deadline still counts. It also runs while disconnected, letting requests already sent
    // finish.
    _transport->Poll();
    const double now = _clock();
    // Time-outs, in the order the requests were made.
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (now < it->second.deadline) {
            ++it;
            continue;
        }
        // Cancelled first, so that a late answer finds no callback in the transport.
        if (it->second.inFlight) _transport->Cancel(*it->second.inFlight);
        Reply reply = std::move(it->second.reply);
        it = _pending.erase(it);
        Deliver(std::move(reply), TimeoutReply());
    }
    if (!_connected) return;
    if (!_available && !_ping && now >= _nextPing) Ping();
    // Not while a ping is out: it is deciding whether the service is there.
    if (_available && _token && !_poll && !_ping) StartPoll();
}

ITransport::Headers BackendClient::SignedHeaders(const std::string& path, const std::string& body) const {
    namespace Sig = RequestSignature;
    // The same timestamp and nonce strings go into both the headers and the signature, which must
    // agree.
    const std::string timestamp = std::to_string(_wallClock());
    const std::string nonce = Sig::RandomNonce();
    ITransport::Headers headers{
        {Sig::KeyHeader, _config.apiKey},
        {Sig::TimestampHeader, timestamp},
        {Sig::NonceHeader, nonce},
        {Sig::SignatureHeader, Sig::Sign(_config.apiSecret, "POST", path, timestamp, nonce, body)},
    };
    if (_token) headers.emplace_back("Authorization", "Bearer " + *_token);
    return headers;
}

// Requests in _pending are left alone. Any posted after this carry no bearer token until a reply
// brings a new one.
void BackendClient::Reset() {
    _token.reset();
    _userId.reset();
    if (_poll) {
        _transport->Cancel(*_poll);
        _poll.reset();
    }
}

void BackendClient::Disconnect() {
    if (!_connected) return;
    _connected = false;
    // A ping left running could succeed and make the service available during the pause.
    if (_ping) {
        _transport->Cancel(*_ping);
        _ping.reset();
    }
    SetAvailable(false);
}

void BackendClient::Reconnect() {
    if (_connected || _shutDown) return;
    _connected = true;
    // Only makes a ping due at the next Update(). Waiting requests go out once it is accepted.
    _nextPing = _clock();
}

void BackendClient::Shutdown(std::function<void()> done) {
    if (!_shutDown) {
        Disconnect();
        // The transport ids live in the entries, so the cancelling comes before the clear.
        for (auto& [key, pending] : _pending)
            if (pending.inFlight) _transport->Cancel(*pending.inFlight);
        _pending.clear();
        _shutDown = true;
    }
    // Outside the check above, so a second call still has its callback dispatched.
    if (done) _dispatcher(std::move(done));
}

}  // namespace Korv::Backend
