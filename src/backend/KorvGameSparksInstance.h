#pragma once
// The backend client instance the game's backend features send through: the
// client library set up on the platform adapter (device, service account,
// main-thread queue), its availability and pushed messages as events, and
// its shutdown. Every answer arrives through the adapter's queue, so on the
// main thread in the frame's pump.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/GSResponse.h"
#include "core/Event.h"
#include "platform/BackendClient.h"

namespace Korv {

class KorvGameSparksPlatform;

class KorvGameSparksInstance {
public:
    static constexpr const char* Name = "Korv GameSparks Instance";
    using Callback = std::function<void(const GSResponse&)>;

    KorvGameSparksInstance() = default;
    ~KorvGameSparksInstance();
    KorvGameSparksInstance(const KorvGameSparksInstance&) = delete;
    KorvGameSparksInstance& operator=(const KorvGameSparksInstance&) = delete;

    // Sets the client up on the adapter, over HTTP to the "backend.host"
    // setting, or over the given transport (tests), with the given clock
    // (the engine's real time when none).
    void Initialise(KorvGameSparksPlatform& platform, std::unique_ptr<Backend::ITransport> transport = nullptr,
                    Backend::BackendClient::Clock clock = {});
    bool IsInitialised() const { return _client != nullptr; }

    // One request; before Initialise, or after Release, it is answered as
    // a time-out (the service cannot be reached).
    void Send(GSData request, Callback callback);
    // A custom event: "eventKey" first, then the event's attributes.
    static GSData LogEvent(const std::string& eventKey);
    // A standard request of the service (sign-in, registration, connects),
    // with the device it comes from.
    GSData StandardRequest(const std::string& requestType) const;
    // Splits the answer: an error reply to `onError`, any other to
    // `onSuccess`; either may be none.
    void Send(GSData request, Callback onSuccess, Callback onError);

    // The signed-in session and its backend player id (none when signed out).
    bool HasSession() const { return _client && _client->HasSession(); }
    std::optional<std::string> PlayerId() const;

    Event<bool> GameSparksAvailable;
    Event<const GSData&> SessionTerminatedMessage;
    // Every other pushed message, by its "@class".
    Event<const GSData&> ScriptMessage;

    bool Available() const { return _client && _client->Available(); }
    // Main thread, once a frame, before the adapter's pump.
    void Update();
    // Forgets the signed-in session.
    void Reset();
    void Disconnect();
    void Reconnect();
    // Disconnects, shuts down and then calls `callback`; without a client
    // (never initialised) at once.
    void Release(std::function<void()> callback);

private:
    KorvGameSparksPlatform* _platform = nullptr;
    std::unique_ptr<Backend::BackendClient> _client;
};

}  // namespace Korv
