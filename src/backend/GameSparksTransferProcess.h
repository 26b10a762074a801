#pragma once
// The backend's file transfers. An upload asks the backend for an upload
// address (sending the metadata the backend keeps with the file) and posts
// the text there as the form field "file", gzip-compressed on request; a
// download fetches a text from an address the backend handed out. Each is
// one object per transfer, runs as a routine on the given runner (the
// backend's), and reports once.
//
// Transfer failures report UserOrEnvironmentError, a cancel None. Release()
// stops the transfer and forgets both callbacks; an upload address that
// arrives after it still starts the upload, which then tells nobody, while
// an error answer to the address request still reaches the constructor's
// error callback. Destroying the object releases it and drops that last
// callback too: a gone owner hears nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "backend/GameSparksException.h"
#include "backend/types/GSData.h"
#include "engine/Routine.h"

namespace Korv {

class KorvGameSparksInstance;
class RoutineRunner;

class GameSparksTransfer {
public:
    using ErrorCallback = std::function<void(const GameSparksException&)>;
    // The largest file the backend keeps.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    GameSparksTransfer(const GameSparksTransfer&) = delete;
    GameSparksTransfer& operator=(const GameSparksTransfer&) = delete;

    // Stops a running transfer and reports None; nothing while none runs
    // (an upload waiting for its address).
    void Cancel();
    void Release();
    bool IsRunning() const { return _state->routine.has_value(); }

protected:
    struct State {
        RoutineRunner* runner = nullptr;
        std::string action;
        std::function<void(std::string)> onSuccess;  // the upload's ignores the text
        ErrorCallback onError;
        std::optional<Routine> routine;
    };
    GameSparksTransfer(RoutineRunner& runner, std::string action, std::function<void(std::string)> onSuccess,
                       ErrorCallback onError);
    ~GameSparksTransfer();

    static void Start(const std::shared_ptr<State>& state, Routine routine);
    // Forgets the routine and releases: the end of every transfer.
    static void Finish(State& state);
    static void Fail(State& state, const GameSparksException& error);
    static void Released(State& state);

    std::shared_ptr<State> _state;
};

class GameSparksUploadProcess : public GameSparksTransfer {
public:
    static constexpr const char* RequestType = "GetUploadUrlRequest";
    static constexpr const char* FileField = "file";
    static constexpr const char* FileContentType = "string";
    static constexpr int PackingWaitFrames = 30;

    GameSparksUploadProcess(KorvGameSparksInstance& instance, RoutineRunner& runner, std::string action,
                            GSData metaData, const std::string& uploadData, std::string fileName, bool compress,
                            std::function<void()> onSuccess, ErrorCallback onError);
    ~GameSparksUploadProcess();

private:
    static Routine UploadRoutine(std::shared_ptr<State> state, std::string url,
                                 std::shared_future<std::string> packed, std::string fileName);
    // The constructor's error callback, for an error answer to the address
    // request (it outlives Release, not the object).
    std::shared_ptr<ErrorCallback> _addressError;
};

// A download beyond maxBytes, or inflating beyond maxInflatedBytes, fails.
struct DownloadLimits {
    std::size_t maxBytes = 16 * 1024 * 1024;
    std::size_t maxInflatedBytes = SIZE_MAX;
};

class GameSparksDownloadProcess : public GameSparksTransfer {
public:
    using Limits = DownloadLimits;
    GameSparksDownloadProcess(RoutineRunner& runner, std::string url, bool isCompressed, std::string action,
                              std::function<void(const std::string&)> onSuccess, ErrorCallback onError,
                              Limits limits = {});

private:
    static Routine DownloadRoutine(std::shared_ptr<State> state, std::string url, bool isCompressed, Limits limits);
};

}  // namespace Korv
