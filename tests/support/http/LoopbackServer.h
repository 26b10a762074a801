#pragma once
// A cpp-httplib server on 127.0.0.1 with a free port, serving in its own
// thread for the test's lifetime. Handlers are added before Start().
// A "silent" route accepts the request and never answers until the server
// stops, as a stalled server does.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>


namespace Korv::Testing {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Raw() { return server_; }
    // Answers every method on the path without replying until Stop().
    void Silent(const std::string& path);
    // For handlers that play a stalled server: returns once Stop() begins.
    void BlockUntilStopped();
    // Binds and starts serving; the port is known afterwards.
    void Start();
    void Stop();

    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& path) const { return BaseUrl() + path; }
    // Requests that reached the server.
    int RequestCount() const { return requests_.load(); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
};

}  // namespace Korv::Testing
