#pragma once
// One form POST of the engine's HTTP client with a timeout on stalled
// progress rather than on total time: the request is abandoned once its
// download has not moved for the given seconds of the trusted clock.
// Progress is the count of bytes received, so an answer without a length
// that keeps arriving never counts as stalled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "engine/Routine.h"
#include "engine/http/WebRequest.h"

namespace Korv {

class KorvWebRequest {
public:
    // What the wrapper watches of the transfer; the engine's request by
    // default, a scripted one in tests.
    class Transfer {
    public:
        virtual ~Transfer() = default;
        virtual void Send() = 0;
        virtual bool IsDone() const = 0;
        virtual std::uint64_t DownloadedBytes() const = 0;
        virtual void Abort() = 0;
        virtual bool IsError() const = 0;
        virtual std::string Error() const = 0;
        virtual const std::string& Text() const = 0;
        virtual void Dispose() = 0;
    };
    using Clock = std::function<DateTime()>;

    KorvWebRequest(std::string url, Http::FormFields form);
    // Tests: a transfer and a clock of their own (the trusted clock by default).
    KorvWebRequest(std::unique_ptr<Transfer> transfer, Clock clock = {});
    static std::unique_ptr<KorvWebRequest> Post(std::string url, Http::FormFields form);

    // Below 1: no timeout (the default, -1).
    void SetTimeout(int timeoutSeconds) { _timeoutSeconds = timeoutSeconds; }
    // Sends, then checks once a frame until the transfer is done or stalled.
    Routine SendWebRequest();

    bool IsError() const { return _transfer->IsError(); }
    std::string Error() const { return _transfer->Error(); }
    // The received body.
    const std::string& DownloadHandler() const { return _transfer->Text(); }
    bool HasTimedOut() const { return _hasTimedOut; }
    bool ShouldTimeOut() const;
    void Dispose() { _transfer->Dispose(); }

private:
    std::unique_ptr<Transfer> _transfer;
    int _timeoutSeconds = -1;
    std::uint64_t _lastProgress = 0;
    DateTime _lastProgressTime;
    bool _hasTimedOut = false;
    Clock _clock;
};

}  // namespace Korv
