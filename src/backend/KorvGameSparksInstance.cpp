/*
 * Connects the backend client to the platform adapter and to the game's events. Initialise builds
 * the client and hooks its availability and pushed messages to the events here. Requests are built
 * by LogEvent or StandardRequest and go out through Send, whose wrapper copies the session's user
 * id to the adapter before the caller sees the reply. Update has to be called regularly to drive
 * the client.
 */
#include "backend/KorvGameSparksInstance.h"

#include <chrono>

#include "backend/KorvGameSparksPlatform.h"
#include "core/DeploymentSettings.h"
#include "engine/Time.h"

namespace Korv {

KorvGameSparksInstance::~KorvGameSparksInstance() = default;

void KorvGameSparksInstance::Initialise(KorvGameSparksPlatform& platform,
                                        std::unique_ptr<Backend::ITransport> transport,
                                        Backend::BackendClient::Clock clock) {
    // Kept as a plain pointer, and the queue callback below holds a reference, so the adapter must
    // outlive the client.
    _platform = &platform;
    if (!transport)
        transport = Backend::MakeHttpTransport(DeploymentSettings::Get(KorvGameSparksPlatform::HostSetting, ""));
    if (!clock) clock = [] { return Time::RealtimeSinceStartup(); };
    Backend::ClientConfig config;
    config.apiKey = platform.ApiKey();
    config.apiSecret = platform.ApiSecret();
    config.requestTimeoutSeconds = KorvGameSparksPlatform::RequestTimeoutSeconds;
    _client = std::make_unique<Backend::BackendClient>(
        std::move(transport), std::move(config), std::move(clock),
        [] {
            // Wall-clock time in whole Unix seconds, with the fraction cut off: 1000.9 s gives
            // 1000. It is separate from the clock passed in, which defaults to the engine's real
            // time.
            return static_cast<std::int64_t>(
                std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                    .count());
        },
        [&platform](std::function<void()> action) { platform.ExecuteOnMainThread(std::move(action)); });
    _client->OnAvailable = [this](bool available) { GameSparksAvailable.Fire(available); };
    _client->OnMessage = [this](const GSData& message) {
        const JsonValue* kind = message.Find(Backend::MessageClassKey);
        // A message whose class is missing or is not a string leaves this null and goes out as a
        // ScriptMessage.
        const auto* name = kind ? kind->Get<std::string>() : nullptr;
        if (name && *name == Backend::SessionTerminatedMessage)
            SessionTerminatedMessage.Fire(message);
        else
            ScriptMessage.Fire(message);
    };
}

GSData KorvGameSparksInstance::LogEvent(const std::string& eventKey) {
    GSData request;
    request.Set("eventKey", eventKey);
    return request;
}

GSData KorvGameSparksInstance::StandardRequest(const std::string& requestType) const {
    GSData request;
    request.Set("requestType", requestType);
    // Before Initialise the field is still present, but empty.
    request.Set("deviceId", _platform ? _platform->DeviceId() : std::string());
    return request;
}

void KorvGameSparksInstance::Send(GSData request, Callback onSuccess, Callback onError) {
    Send(std::move(request), [onSuccess = std::move(onSuccess), onError = std::move(onError)](const GSResponse& reply) {
        // Exactly one of the two is chosen; an empty one drops the reply silently.
        const Callback& callback = reply.HasErrors() ? onError : onSuccess;
        if (callback) callback(reply);
    });
}

std::optional<std::string> KorvGameSparksInstance::PlayerId() const {
    if (!_client) return std::nullopt;
    return _client->UserId();
}

void KorvGameSparksInstance::Send(GSData request, Callback callback) {
    auto answer = [this, callback = std::move(callback)](const GSData& reply) {
        // The adapter mirrors the session the client holds (memory only).
        if (_platform && _client) {
            // Done for error replies too, and before the callback, so the callback already finds
            // the current id on the adapter.
            _platform->SetUserId(_client->UserId());
        }
        if (callback) callback(GSResponse{reply});
    };
    // Without a client the callback runs inside this call, not through the queue, with the reply
    // {"error": {"error": "timeout"}}.
    if (!_client) {
        GSData error;
        error.Set("error", "timeout");
        GSData reply;
        reply.Set("error", std::move(error));
        answer(reply);
        return;
    }
    _client->Send(std::move(request), std::move(answer));
}

void KorvGameSparksInstance::Update() {
    if (_client) _client->Update();
}

void KorvGameSparksInstance::Reset() {
    if (!_client) return;
    _client->Reset();
    // Clears the adapter's copy now; otherwise it would keep the old id until the next answer.
    if (_platform) _platform->SetUserId(std::nullopt);
}

void KorvGameSparksInstance::Disconnect() {
    if (_client) _client->Disconnect();
}

void KorvGameSparksInstance::Reconnect() {
    if (_client) _client->Reconnect();
}

void KorvGameSparksInstance::Release(std::function<void()> callback) {
    if (!_client) {
        if (callback) callback();
        return;
    }
    // The client object is kept, so IsInitialised stays true after a release.
    _client->Shutdown(std::move(callback));
}

}  // namespace Korv
