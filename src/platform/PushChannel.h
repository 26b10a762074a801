#pragma once
// The push-message stand-in: the device registers its uid with the local
// server for a random token, then asks for its messages every 10 s of real
// time. Messages come only over this channel, for this token, and only as
// the server's operator queued them. The service's token and message events
// are raised through the main-thread queue.
#include <functional>
#include <memory>
#include <string>

#include "core/LifeToken.h"
#include "core/OrderedMap.h"

namespace Korv {

class IAnalyticsService;
namespace Http {
class WebRequest;
}

class PushChannel {
public:
    static constexpr double PollSeconds = 10.0;
    static constexpr const char* RegisterPath = "/push/register";
    static constexpr const char* PollPath = "/push/poll";
    using Clock = std::function<double()>;

    // `host`: the server with its scheme (https, or http on this machine);
    // `uid`: the device's id; `realTime`: seconds of real time.
    PushChannel(IAnalyticsService& service, std::string host, std::function<std::string()> uid, Clock realTime);
    ~PushChannel();
    // The games API host of the settings, when it may be used; else none.
    static std::unique_ptr<PushChannel> FromSettings(IAnalyticsService& service);

    // Once a frame: starts a registration or a poll when one is due and
    // reads an answer that arrived.
    void Update();
    const std::string& Token() const { return _token; }

    // One message of a poll answer: "key=value&key=value", form-encoded.
    static OrderedMap<std::string, std::string> ParseMessage(const std::string& line);

private:
    void Finish();

    IAnalyticsService& _service;
    std::string _host;
    std::function<std::string()> _uid;
    Clock _realTime;
    std::string _token;
    std::shared_ptr<Http::WebRequest> _request;
    bool _registering = false;
    double _nextAt = 0;
    // Queued events of a channel that is gone are dropped.
    LifeToken _life;
};

}  // namespace Korv
