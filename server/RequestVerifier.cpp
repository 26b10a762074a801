/*
 * Checks a request in stages, key, signature, timestamp and then nonce, and the first that fails
 * names the outcome. Accepted nonces are shared between calls under the mutex.
 */
#include "server/RequestVerifier.h"

#include "core/InvariantNumber.h"
#include "core/RequestSignature.h"

namespace Korv::Server {

RequestVerifier::RequestVerifier(std::string apiKey, std::string apiSecret, std::function<std::int64_t()> clock)
    : _apiKey(std::move(apiKey)), _apiSecret(std::move(apiSecret)), _clock(std::move(clock)) {}

RequestVerifier::Outcome RequestVerifier::Verify(const std::string& method, const std::string& path,
                                                 const Headers& header, const std::string& body) {
    namespace Sig = RequestSignature;
    // Without a configured secret nothing is accepted.
    if (_apiSecret.empty() || !Sig::ConstantTimeEqual(header(Sig::KeyHeader), _apiKey)) return Outcome::UnknownKey;
    const std::string timestamp = header(Sig::TimestampHeader);
    const std::string nonce = header(Sig::NonceHeader);
    // The signature covers the timestamp and nonce as received, so neither can be swapped without
    // failing here.
    const std::string expected = Sig::Sign(_apiSecret, method, path, timestamp, nonce, body);
    if (nonce.empty() || !Sig::ConstantTimeEqual(header(Sig::SignatureHeader), expected)) return Outcome::BadSignature;
    std::int64_t sent = 0;
    const std::int64_t now = _clock();
    // Both ends count: with now at 1000, timestamps 700 to 1300 pass.
    if (!InvariantNumber::TryParseInt64(timestamp, sent) || sent < now - WindowSeconds || sent > now + WindowSeconds)
        return Outcome::Stale;
    std::lock_guard lock(_mutex);
    for (auto it = _nonces.begin(); it != _nonces.end();) {
        it = it->second < now - WindowSeconds ? _nonces.erase(it) : std::next(it);
    }
    // Reached only with a matching signature, so unsigned requests never fill the map; emplace
    // refuses a nonce already there.
    if (!_nonces.emplace(nonce, sent).second) return Outcome::Replayed;
    return Outcome::Accepted;
}

}  // namespace Korv::Server
