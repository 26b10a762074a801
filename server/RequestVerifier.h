#pragma once
// The backend service's check of every request's signature: the known key,
// a signature made with its secret, a timestamp within the window of the
// server's clock, and a nonce not seen within that window.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace Korv::Server {

class RequestVerifier {
public:
    enum class Outcome { Accepted, UnknownKey, BadSignature, Stale, Replayed };
    using Headers = std::function<std::string(const std::string& name)>;
    static constexpr std::int64_t WindowSeconds = 300;

    RequestVerifier(std::string apiKey, std::string apiSecret, std::function<std::int64_t()> clock);

    Outcome Verify(const std::string& method, const std::string& path, const Headers& header, const std::string& body);

private:
    std::string _apiKey;
    std::string _apiSecret;
    std::function<std::int64_t()> _clock;
    std::mutex _mutex;
    // Nonces seen, with their timestamps; older than the window they are
    // refused as stale anyway, so they are forgotten.
    std::map<std::string, std::int64_t> _nonces;
};

}  // namespace Korv::Server
