/*
 * Answers GETs below the asset base path from a table the test fills, counting and logging each
 * request it matches. The constructor registers the handler and starts the server; one mutex
 * guards the table, counts and log, which handler and test share. A new answer replaces the path's
 * earlier one.
 */
#include "support/assets/ContentHost.h"

namespace Korv::Testing {

ContentHost::ContentHost() {
    server_.Raw().Get(R"(/requestableassets/korv5/v3/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.matches[1];
        Answer answer;
        {
            // Held only while the answer is copied: a stalled request blocks further down, and
            // keeping the lock there would block Serve and Hits too.
            std::lock_guard lock(mutex_);
            ++hits_[path];
            log_.push_back(path);
            auto it = answers_.find(path);
            // A path without an entry keeps the default Answer, which is status 404.
            if (it != answers_.end()) answer = it->second;
        }
        switch (answer.kind) {
            case Answer::Kind::Silent:
                server_.BlockUntilStopped();
                res.status = 503;
                return;
            case Answer::Kind::Status:
                res.status = answer.status;
                return;
            case Answer::Kind::Body:
                res.set_content(answer.body, path.ends_with(".json") ? "application/json" : "application/zip");
                return;
        }
    });
    server_.Start();
}

// server_ is declared first and so destroyed last; it is stopped here, before the mutex and maps
// its handler uses are gone.
ContentHost::~ContentHost() { server_.Stop(); }

void ContentHost::Serve(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    answers_[path] = Answer{Answer::Kind::Body, std::move(body), 200};
}

void ContentHost::Fail(const std::string& path, int status) {
    std::lock_guard lock(mutex_);
    answers_[path] = Answer{Answer::Kind::Status, {}, status};
}

void ContentHost::Stall(const std::string& path) {
    std::lock_guard lock(mutex_);
    answers_[path] = Answer{Answer::Kind::Silent, {}, 0};
}

void ContentHost::ServeManifest(const std::vector<std::string>& keys) {
    std::string json = "{\"_assets\":[";
    // Keys A and B give ["A","B"]; the keys are not escaped.
    for (std::size_t i = 0; i < keys.size(); ++i) json += (i ? ",\"" : "\"") + keys[i] + "\"";
    Serve("manifest.json", json + "]}");
}

int ContentHost::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

std::vector<std::string> ContentHost::RequestLog() const {
    std::lock_guard lock(mutex_);
    return log_;
}

}  // namespace Korv::Testing
