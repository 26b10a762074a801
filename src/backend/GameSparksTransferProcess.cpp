#include "backend/GameSparksTransferProcess.h"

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

void GameSparksTransfer::Start(const std::shared_ptr<State>& state, Routine routine) {
    state->routine = routine;
    state->runner->StartRoutine(std::move(routine));
}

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

void GameSparksTransfer::Finish(State& state) {
    state.routine.reset();
    Released(state);
}

void GameSparksTransfer::Fail(State& state, const GameSparksException& error) {
    if (state.onError) state.onError(error);
}

void GameSparksTransfer::Release() { Released(*_state); }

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
    std::string bytes;
    if (compress) {
        Bytes packed = StringCompression::Compress(uploadData);
        bytes.assign(packed.begin(), packed.end());
    } else {
        bytes = uploadData;
    }
    GSData request = instance.StandardRequest(RequestType);
    request.Set("uploadData", std::move(metaData));
    std::weak_ptr<ErrorCallback> addressError = _addressError;
    instance.Send(
        std::move(request),
        [state = _state, bytes = std::move(bytes), fileName = std::move(fileName)](const GSResponse& reply) {
            const JsonValue* url = reply.json.Find("url");
            const auto* text = url ? url->Get<std::string>() : nullptr;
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

Routine GameSparksUploadProcess::UploadRoutine(std::shared_ptr<State> state, std::string url, std::string bytes,
                                               std::string fileName) {
    auto request = Http::WebRequest::PostMultipart(
        std::move(url), {Http::MultipartSection{FileField, std::move(bytes), std::move(fileName), FileContentType}});
    request->Send();
    co_yield request;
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
        std::optional<std::string> text;
        if (!isCompressed) {
            text = StringCompression::FromBytes(Bytes(body.begin(), body.end()));
        } else {
            try {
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
