/*
 * Keeps at most one web request in flight and, frame by frame, turns its answer into a token or
 * into push messages. Update starts a registration while there is no token and a poll once there
 * is one; Finish reads the answer, sets the time of the next request and queues the events. A 403
 * to a poll clears the token, which sends the cycle back to registration.
 */
#include "platform/PushChannel.h"

#include "core/DeploymentSettings.h"
#include "core/FormEncoding.h"
#include "core/Log.h"
#include "core/LoopbackUrl.h"
#include "engine/MainThreadQueue.h"
#include "engine/Time.h"
#include "engine/http/WebRequest.h"
#include "platform/AnalyticsService.h"
#include "platform/NativeBindings.h"

namespace Korv {

namespace {

// Accepts exactly 32 lowercase hex digits, so an error page or an answer with a trailing newline
// is not kept as the token.
bool IsToken(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

PushChannel::PushChannel(IAnalyticsService& service, std::string host, std::function<std::string()> uid,
                         Clock realTime)
    : _service(service), _host(std::move(host)), _uid(std::move(uid)), _realTime(std::move(realTime)) {
    while (!_host.empty() && _host.back() == '/') _host.pop_back();
}

PushChannel::~PushChannel() {
    if (_request) _request->Dispose();
}

std::unique_ptr<PushChannel> PushChannel::FromSettings(IAnalyticsService& service) {
    std::string host = DeploymentSettings::Get("games_api.host", "");
    if (!IsHttpsOrLoopbackHttp(host)) return nullptr;
    return std::make_unique<PushChannel>(
        service, host, [] { return NativeBindings::Instance().UniqueID(); }, [] { return Time::RealtimeSinceStartup(); });
}

OrderedMap<std::string, std::string> PushChannel::ParseMessage(const std::string& line) {
    OrderedMap<std::string, std::string> data;
    for (auto& [key, value] : FormEncoding::Parse(line)) data.Set(std::move(key), std::move(value));
    return data;
}

void PushChannel::Update() {
    // The frame that finishes a request starts none, so even a follow-up that is due at once goes
    // out on the next call.
    if (_request) {
        if (!_request->IsDone()) return;
        Finish();
        return;
    }
    if (_realTime() < _nextAt) return;
    // A poll takes the messages off the server: none before someone listens.
    if (!_token.empty() && _service.MessageReceivedEvent.Empty()) return;
    if (_token.empty()) {
        _registering = true;
        _request = Http::WebRequest::PostForm(_host + RegisterPath, {{"uid", _uid()}});
    } else {
        _registering = false;
        _request = Http::WebRequest::PostForm(_host + PollPath, {{"token", _token}});
    }
    _request->Send();
}

void PushChannel::Finish() {
    auto request = std::move(_request);
    _request.reset();
    // Counted from the answer, not from the sending, and set for failures too: an answer read at
    // 42 s allows the next request at 52 s.
    _nextAt = _realTime() + PollSeconds;
    if (_registering) {
        if (!request->IsError() && IsToken(request->Text())) {
            _token = request->Text();
            // The next poll follows at once.
            _nextAt = 0;
            std::string token = _token;
            // The closure holds its own copy of the token and checks alive first, because it may
            // run after the channel is destroyed.
            MainThreadQueue::Post([alive = _life.Watch(), service = &_service, token] {
                if (alive.Alive()) service->TokenReceivedEvent.Fire(token);
            });
        }
    } else if (request->ResponseCode() == 403) {
        // The server no longer knows the token: register again.
        _token.clear();
        _nextAt = 0;
    } else if (!request->IsError()) {
        std::string_view rest = request->Text();
        while (!rest.empty()) {
            auto end = rest.find('\n');
            std::string line(rest.substr(0, end));
            // Without a newline the rest must be emptied: npos + 1 wraps to 0 and would read the
            // same text forever. "a=1\n\nb=2" gives two messages, the blank line being skipped.
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (line.empty()) continue;
            AnalyticsPushMessage message{ParseMessage(line)};
            MainThreadQueue::Post([alive = _life.Watch(), service = &_service, message] {
                if (alive.Alive()) service->MessageReceivedEvent.Fire(message);
            });
        }
    }
    request->Dispose();
}

}  // namespace Korv
