#pragma once
// A loopback content host: serves the asset manifest and archives under
// "/requestableassets/korv5/v3/", each path answering with bytes, an HTTP
// status, or silence (a stalled host) as the test chooses, and counts the
// requests it received per path.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/http/LoopbackServer.h"

namespace Korv::Testing {

class ContentHost {
public:
    static constexpr const char* BasePath = "/requestableassets/korv5/v3/";

    ContentHost();
    ~ContentHost();

    // Path below the base, e.g. "manifest.json" or "Event1/en.zip".
    void Serve(const std::string& path, std::string body);
    void Fail(const std::string& path, int status);
    void Stall(const std::string& path);
    // The host manifest listing these keys.
    void ServeManifest(const std::vector<std::string>& keys);

    int Hits(const std::string& path) const;
    std::vector<std::string> RequestLog() const;
    std::string BaseUrl() const { return server_.BaseUrl(); }
    void Stop() { server_.Stop(); }

private:
    struct Answer {
        enum class Kind { Body, Status, Silent } kind = Kind::Status;
        std::string body;
        int status = 404;
    };

    LoopbackServer server_;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> hits_;
    std::vector<std::string> log_;
};

}  // namespace Korv::Testing
