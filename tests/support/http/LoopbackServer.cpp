#include "support/http/LoopbackServer.h"

#include <chrono>

namespace Korv::Testing {

LoopbackServer::LoopbackServer() {
    // One request per connection: a client's idle kept-alive connection
    // would otherwise hold Stop() for the keep-alive time-out.
    server_.set_keep_alive_max_count(1);
    server_.set_logger([this](const httplib::Request&, const httplib::Response&) {});
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++requests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Silent(const std::string& path) {
    auto hold = [this](const httplib::Request&, httplib::Response& res) {
        BlockUntilStopped();
        res.status = 503;
    };
    server_.Get(path, hold);
    server_.Post(path, hold);
    // cpp-httplib answers HEAD through the GET handler.
}

void LoopbackServer::BlockUntilStopped() {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return stopping_; });
}

void LoopbackServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The socket is bound and listening already; wait until the loop runs.
    while (!server_.is_running()) std::this_thread::yield();
}

void LoopbackServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) {
        server_.stop();
        thread_.join();
    }
}

}  // namespace Korv::Testing
