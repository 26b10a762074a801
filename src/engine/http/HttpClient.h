#pragma once
// The engine's HTTP client on libcurl's multi interface. Poll() advances every
// running transfer without blocking and completes the finished ones; the
// engine calls it once per frame. Time-outs are measured on the client's
// clock (the engine's real time by default), so they behave the same under
// the manual clock of tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korv::Http {

class WebRequest;

struct ClientOptions {
    double connectTimeout = 10.0;  // seconds to connect
    double stallTimeout = 20.0;    // seconds without progress
    // Certificate bundle; empty uses the system's.
    std::string caBundlePath;
    // Largest response body (after decompression) a request takes unless it
    // sets its own limit: a small answer's worth, so a hostile or broken host
    // cannot fill the memory. Larger downloads (asset archives) set theirs.
    std::uint64_t maxResponseBytes = DefaultMaxResponseBytes;
    static constexpr std::uint64_t DefaultMaxResponseBytes = 8ull * 1024 * 1024;
};

class HttpClient {
public:
    using Clock = std::function<double()>;

    explicit HttpClient(ClientOptions options = {}, Clock clock = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Advances the transfers; completes, times out or aborts requests.
    void Poll();
    // Waits up to maxSeconds for socket activity (for loops outside the frame
    // loop, e.g. tests pumping a loopback server). Never called by the engine.
    void WaitForActivity(double maxSeconds);
    std::size_t ActiveCount() const { return active_.size(); }
    const ClientOptions& Options() const { return options_; }
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // Settled polling, for runs on a manual clock that must repeat (headless
    // runs): each Poll waits, up to `wallSeconds` of wall time per request,
    // until the transfers started since the last one have ended, so an answer
    // always arrives on the frame after its request however loaded the
    // machine is. A request still open after its wait counts as silent: it
    // ends at its time-out on the client's clock, and a late answer is
    // dropped. 0 (the default): Poll never waits.
    void SetSettle(double wallSeconds) { settleSeconds_ = wallSeconds; }
    double Now() const;

private:
    friend class WebRequest;
    void Start(WebRequest& request);
    void Remove(WebRequest& request);
    void Finish(WebRequest& request, int curlCode);
    void Settle();
    void ReadFinished(bool onlyAnswering);

    ClientOptions options_;
    Clock clock_;
    double settleSeconds_ = 0;
    void* multi_ = nullptr;
    std::vector<WebRequest*> active_;
};

}  // namespace Korv::Http
