#pragma once
// An in-process transport for the backend client: it records every request
// and answers, on the client's next Poll, whatever the test's responder
// gives (no answer yet: the request stays open).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/BackendClient.h"

namespace Korv::Testing {

class ScriptedBackendTransport final : public Backend::ITransport {
public:
    struct Request {
        std::uint64_t id = 0;
        std::string path;
        Headers headers;
        std::string body;
        bool open = true;
        bool cancelled = false;

        std::string Header(const std::string& name) const {
            for (const auto& [key, value] : headers)
                if (key == name) return value;
            return {};
        }
    };
    using Responder = std::function<std::optional<Backend::TransportReply>(const Request&)>;

    // Shared with the test, which keeps a pointer after handing the
    // transport to the client.
    std::vector<Request>& Requests() { return _requests; }
    void SetResponder(Responder responder) { _responder = std::move(responder); }

    static Backend::TransportReply Ok(std::string body) { return {true, 200, std::move(body)}; }
    static Backend::TransportReply Refused() { return {false, 0, {}}; }

    // The requests to a path, in order.
    std::vector<Request> To(const std::string& path) const {
        std::vector<Request> found;
        for (const Request& request : _requests)
            if (request.path == path) found.push_back(request);
        return found;
    }

    std::uint64_t Post(const std::string& path, const Headers& headers, const std::string& body,
                       Done done) override {
        _requests.push_back({_nextId, path, headers, body});
        _done.push_back(std::move(done));
        return _nextId++;
    }
    void Cancel(std::uint64_t id) override {
        Request& request = _requests.at(id - 1);
        if (request.open) request.cancelled = true;
        request.open = false;
    }
    void Poll() override {
        const std::size_t count = _requests.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!_requests[i].open || !_responder) continue;
            std::optional<Backend::TransportReply> reply = _responder(_requests[i]);
            if (!reply) continue;
            _requests[i].open = false;
            Done done = std::move(_done[i]);
            done(*reply);
        }
    }

private:
    std::vector<Request> _requests;
    std::vector<Done> _done;
    Responder _responder;
    std::uint64_t _nextId = 1;
};

}  // namespace Korv::Testing
