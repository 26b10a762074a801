#pragma once
// The adapter the backend client runs on: the device's facts, the service
// account's settings, and the queue through which the client's threads hand
// their callbacks to the main thread. Callbacks are queued under a lock and
// run once a frame outside it, so a callback may queue another (it runs in
// the next frame) without blocking.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/types/GSData.h"

namespace Korv {

class KorvGameSparksPlatform {
public:
    using Action = std::function<void()>;
    static constexpr int RequestTimeoutSeconds = 30;
    // The service account: settings of the deployment, never in code.
    static constexpr const char* ApiKeySetting = "backend.api_key";
    static constexpr const char* ApiSecretSetting = "backend.api_secret";
    static constexpr const char* HostSetting = "backend.host";

    KorvGameSparksPlatform();

    // Any thread.
    void ExecuteOnMainThread(Action action);
    // Main thread, once a frame.
    void UpdateFromMainThread();

    const std::string& DeviceId() const { return _deviceId; }
    const std::string& DeviceOS() const { return _deviceOS; }
    const std::string& Platform() const { return _platform; }
    const std::string& DeviceType() const { return _deviceType; }
    const GSData& DeviceStats() const { return _deviceStats; }
    static const char* SDK() { return "Korv Backend Client 1.0"; }
    std::string ApiKey() const;
    std::string ApiSecret() const;
    static const char* ApiCredential() { return "device"; }
    static const char* ApiStage() { return "live"; }
    bool ExtraDebug() const { return false; }
    const std::string& PersistentDataPath() const { return _persistentDataPath; }
    void DebugMsg(const std::string&) {}

    // The session the client holds while it runs: memory only, never saved,
    // logged or shown.
    const std::optional<std::string>& AuthToken() const { return _authToken; }
    void SetAuthToken(std::optional<std::string> token) { _authToken = std::move(token); }
    const std::optional<std::string>& UserId() const { return _userId; }
    void SetUserId(std::optional<std::string> userId) { _userId = std::move(userId); }

private:
    std::mutex _lock;
    std::vector<Action> _pending;
    std::string _deviceId;
    std::string _deviceOS;
    std::string _platform;
    std::string _deviceType;
    GSData _deviceStats;
    std::string _persistentDataPath;
    std::optional<std::string> _authToken;
    std::optional<std::string> _userId;
};

}  // namespace Korv
