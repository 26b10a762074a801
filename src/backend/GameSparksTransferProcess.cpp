/*
 * Moves files to and from a web address in routines on a RoutineRunner. An upload first asks the
 * backend for an address while its data is packed, then posts the file there; a download starts at
 * once from a given url. Routines and reply callbacks hold the shared State rather than the
 * transfer object, so a late reply still finds valid data, with the callbacks cleared. A routine
 * reports its result first and then calls Finish.
 */
#include "backend/GameSparksTransferProcess.h"

#include <chrono>

#include "backend/KorvGameSparksInstance.h"
#include "core/Compression.h"
#include "core/services/RoutineRunner.h"
#include "engine/http/WebRequest.h"

namespace Korv {

GameSparksTransfer::GameSparksTransfer(RoutineRunner& runner, std::string action,
                                       std::function<void(std::string)> onSuccess, ErrorCallback onError)
    : _state(std::make_shared<State>()) {
    _state->runner = &runner;
    _state->action = std::move(action);
    _state->onSuccess = std::move(onSuccess);
    _state->onError = std::move(onError);
}

GameSparksTransfer::~GameSparksTransfer() { Released(*_state); }

// The handle is stored before the runner gets the routine, so a routine that ended during
// StartRoutine would still find it and clear it.
void GameSparksTransfer::Start(const std::shared_ptr<State>& state, Routine routine) {
    state->routine = routine;
    state->runner->StartRoutine(std::move(routine));
}

// Stops the routine if one is held and clears both callbacks without calling them. A second call
// finds nothing left to do.
void GameSparksTransfer::Released(State& state) {
    if (state.routine) {
        // Taken out first: stopping may end the routine's own frame.
        Routine running = std::move(*state.routine);
        state.routine.reset();
        state.runner->StopRoutine(running);
    }
    state.onSuccess = nullptr;
    state.onError = nullptr;
}

// Called by a routine at its own end: dropping the handle first keeps Released from stopping the
// routine that is running this code.
void GameSparksTransfer::Finish(State& state) {
    state.routine.reset();
    Released(state);
}

void GameSparksTransfer::Fail(State& state, const GameSparksException& error) {
    if (state.onError) state.onError(error);
}

void GameSparksTransfer::Release() { Released(*_state); }

// Acts only while a routine is held, which for an upload is from the address reply onwards. The
// routine is stopped before the error is reported, and that error carries GSError::None.
void GameSparksTransfer::Cancel() {
    if (!_state->runner || !_state->routine) return;
    Routine running = std::move(*_state->routine);
    _state->routine.reset();
    _state->runner->StopRoutine(running);
    // The callback may drop this object: everything it needs is held here.
    std::shared_ptr<State> state = _state;
    Fail(*state, GameSparksException(state->action, GSError::None));
    Released(*state);
}

GameSparksUploadProcess::GameSparksUploadProcess(KorvGameSparksInstance& instance, RoutineRunner& runner,
                                                 std::string action, GSData metaData, const std::string& uploadData,
                                                 std::string fileName, bool compress, std::function<void()> onSuccess,
                                                 ErrorCallback onError)
    : GameSparksTransfer(runner, std::move(action),
                         onSuccess ? std::function<void(std::string)>([onSuccess](std::string) { onSuccess(); })
                                   : std::function<void(std::string)>(),
                         onError),
      _addressError(std::make_shared<ErrorCallback>(std::move(onError))) {
    // Packing a large city takes tens of milliseconds: it runs on a worker
    // while the address request is under way, and the upload waits for it.
    std::shared_future<std::string> bytes;
    // Both branches leave a shared_future, so the upload has one path; without compression it is
    // ready at once. Being copyable, it can be captured by the reply callback and passed on to the
    // routine.
    if (compress) {
        // The text is copied into the worker, which may outlast the caller's string.
        bytes = std::async(std::launch::async, [text = uploadData] {
                    Bytes packed = StringCompression::Compress(text);
                    return std::string(packed.begin(), packed.end());
                }).share();
    } else {
        std::promise<std::string> ready;
        ready.set_value(uploadData);
        bytes = ready.get_future().share();
    }
    GSData request = instance.StandardRequest(RequestType);
    request.Set("uploadData", std::move(metaData));
    // Held weakly: destroying the process drops the owner, and a late address failure then reports
    // nothing.
    std::weak_ptr<ErrorCallback> addressError = _addressError;
    instance.Send(
        std::move(request),
        [state = _state, bytes, fileName = std::move(fileName)](const GSResponse& reply) {
            const JsonValue* url = reply.json.Find("url");
            const auto* text = url ? url->Get<std::string>() : nullptr;
            // A missing, non-text or empty url ends here, before a routine has been started.
            if (!text || text->empty()) {
                Fail(*state, GameSparksException(state->action, "The upload address reply holds no url",
                                                 GSError::Other));
                return;
            }
            Start(state, UploadRoutine(state, *text, bytes, fileName));
        },
        [action = _state->action, addressError](const GSResponse& reply) {
            if (auto callback = addressError.lock(); callback && *callback) (*callback)(GameSparksException(action, reply));
        });
}

GameSparksUploadProcess::~GameSparksUploadProcess() { _addressError.reset(); }

// Parameters are taken by value because the coroutine frame must keep them across its suspensions,
// when the caller's own variables may be gone.
Routine GameSparksUploadProcess::UploadRoutine(std::shared_ptr<State> state, std::string url,
                                               std::shared_future<std::string> packed, std::string fileName) {
    // The packing is usually done by the time the address comes back; a
    // worker that is slower still gets PackingWaitFrames frames, then the
    // upload waits for it (a headless run's frames take no time).
    for (int frame = 0; frame < PackingWaitFrames &&
                        packed.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
         ++frame)
        co_yield nullptr;
    // Blocks if the worker is still packing, and rethrows whatever the packing threw.
    std::string bytes = packed.get();
    auto request = Http::WebRequest::PostMultipart(
        std::move(url), {Http::MultipartSection{FileField, std::move(bytes), std::move(fileName), FileContentType}});
    request->Send();
    co_yield request;
    // Request errors and statuses from 400 up count as failure: 404 fails, 204 passes. The outcome
    // is read before Dispose.
    const bool failed = request->IsError() || request->ResponseCode() >= 400;
    request->Dispose();
    if (failed)
        Fail(*state, GameSparksException(state->action, GSError::UserOrEnvironmentError));
    else if (state->onSuccess)
        state->onSuccess({});
    Finish(*state);
}

GameSparksDownloadProcess::GameSparksDownloadProcess(RoutineRunner& runner, std::string url, bool isCompressed,
                                                     std::string action,
                                                     std::function<void(const std::string&)> onSuccess,
                                                     ErrorCallback onError, Limits limits)
    : GameSparksTransfer(runner, std::move(action),
                         onSuccess ? std::function<void(std::string)>(
                                         [onSuccess](std::string text) { onSuccess(text); })
                                   : std::function<void(std::string)>(),
                         std::move(onError)) {
    // No address request is needed, so the routine starts during construction.
    Start(_state, DownloadRoutine(_state, std::move(url), isCompressed, limits));
}

Routine GameSparksDownloadProcess::DownloadRoutine(std::shared_ptr<State> state, std::string url,
                                                   bool isCompressed, Limits limits) {
    auto request = Http::WebRequest::Get(std::move(url));
    // A file may be as large as the backend keeps, more than an answer's
    // usual limit.
    request->SetMaxResponseBytes(limits.maxBytes);
    request->Send();
    co_yield request;
    const bool failed = request->IsError() || request->ResponseCode() >= 400;
    std::string body = failed ? std::string() : request->Text();
    request->Dispose();
    if (failed) {
        Fail(*state, GameSparksException(state->action, GSError::UserOrEnvironmentError));
    } else {
        // Stays without a value when decompression fails, so onSuccess is not called after
        // onError. A file that yields an empty string does have a value and counts as success.
        std::optional<std::string> text;
        if (!isCompressed) {
            text = StringCompression::FromBytes(Bytes(body.begin(), body.end()));
        } else {
            try {
                // The inflated size has a limit of its own, apart from the download's, because a
                // small packed file can expand to far more.
                text = StringCompression::Decompress(Bytes(body.begin(), body.end()), limits.maxInflatedBytes);
            } catch (const InvalidDataError& e) {
                // A damaged file is reported, never thrown through the runner.
                Fail(*state, GameSparksException(state->action, e.what(), GSError::Other));
            }
        }
        if (text && state->onSuccess) state->onSuccess(std::move(*text));
    }
    Finish(*state);
}

}  // namespace Korv
