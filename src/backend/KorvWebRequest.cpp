/*
 * Drives one form POST as a routine that looks at the transfer once a frame and gives up when the
 * byte count stands still too long. EngineTransfer passes the calls on to the engine's request,
 * while the routine and ShouldTimeOut share the last byte count and the time it last changed.
 * Callers run SendWebRequest to its end, then read HasTimedOut, IsError and the body.
 */
#include "backend/KorvWebRequest.h"

#include "core/services/AntiCheatDateTime.h"

namespace Korv {

namespace {

class EngineTransfer final : public KorvWebRequest::Transfer {
public:
    EngineTransfer(std::string url, Http::FormFields form)
        : _request(Http::WebRequest::PostForm(std::move(url), std::move(form))) {
        // The wrapper alone decides on stalls; the client's own limit would
        // end a slow answer first.
        _request->SetStallTimeout(24 * 3600);
    }
    void Send() override { _request->Send(); }
    bool IsDone() const override { return _request->IsDone(); }
    std::uint64_t DownloadedBytes() const override { return _request->DownloadedBytes(); }
    void Abort() override { _request->Abort(); }
    bool IsError() const override { return _request->IsError(); }
    // The client's own message wins; without one, an HTTP failure is told by its status, so a 404
    // gives "HTTP/1.1 404". With neither, the text is empty.
    std::string Error() const override {
        if (!_request->Error().empty()) return _request->Error();
        return _request->IsHttpError() ? "HTTP/1.1 " + std::to_string(_request->ResponseCode()) : "";
    }
    const std::string& Text() const override { return _request->Text(); }
    void Dispose() override { _request->Dispose(); }

private:
    std::shared_ptr<Http::WebRequest> _request;
};

}  // namespace

KorvWebRequest::KorvWebRequest(std::string url, Http::FormFields form)
    : KorvWebRequest(std::make_unique<EngineTransfer>(std::move(url), std::move(form))) {}

KorvWebRequest::KorvWebRequest(std::unique_ptr<Transfer> transfer, Clock clock)
    : _transfer(std::move(transfer)), _clock(clock ? std::move(clock) : Clock([] { return AntiCheatDateTime::UtcNow(); })) {}

std::unique_ptr<KorvWebRequest> KorvWebRequest::Post(std::string url, Http::FormFields form) {
    return std::make_unique<KorvWebRequest>(std::move(url), std::move(form));
}

// With a timeout of 30 and the last progress at 12:00:00, this is false at 12:00:29 and true from
// 12:00:30.
bool KorvWebRequest::ShouldTimeOut() const {
    return _timeoutSeconds >= 1 && (_clock() - _lastProgressTime).TotalSeconds() >= _timeoutSeconds;
}

Routine KorvWebRequest::SendWebRequest() {
    _transfer->Send();
    // The wait for the first byte counts too, so the clock starts at the send.
    _lastProgressTime = _clock();
    while (true) {
        // Asked before the timeout, so an answer completed since the last frame is never aborted
        // as stalled.
        if (_transfer->IsDone()) co_return;
        std::uint64_t progress = _transfer->DownloadedBytes();
        if (progress != _lastProgress) {
            _lastProgress = progress;
            _lastProgressTime = _clock();
        }
        if (ShouldTimeOut()) {
            _hasTimedOut = true;
            _transfer->Abort();
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace Korv
