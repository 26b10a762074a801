#pragma once
// The time the game believes: the last confirmed timestamp advanced by the
// play time counted since that confirmation. A timestamp is confirmed from
// the device uptime while the device has not restarted (Device), from the
// wall-clock change after a restart (Guess), or from the Date header of an
// HTTPS answer of the games API host (Server). Setting the device clock does
// not move this time.
//
// A static service, initialised on first use; while the game is playing it
// keeps a persistent scene object "AntiCheatDateTime" whose component feeds
// it play time and focus changes. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/IDeviceTime.h"
#include "core/TimestampSource.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class AntiCheatDateTimeHost;

class AntiCheatDateTime {
public:
    static constexpr int MaxRequestsPerSession = 100;
    static constexpr const char* StorageKey = "AntiCheatDateTime";
    static constexpr const char* LastConfirmedDateTimeKey = "LastConfirmedDateTime";
    static constexpr const char* LastConfirmedSystemDateTimeKey = "LastConfirmedSystemDateTime";
    static constexpr const char* LastConfirmedDeviceUptimeKey = "LastConfirmedDeviceUptime";
    static constexpr const char* LastConfirmedPlayTimeKey = "LastConfirmedPlayTime";
    // The settings naming the games API host (with its scheme) and allowing
    // plain http for a loopback test server; production answers come over
    // certificate-checked https only.
    static constexpr const char* HostSetting = "games_api.host";
    static constexpr const char* AllowInsecureSetting = "trusted_time.allow_insecure_http";
    static constexpr const char* TimePath = "/time.html";
    // A stalled time request must not hold back later confirmations.
    static constexpr double ServerRequestTimeoutSeconds = 10.0;

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // The instant of the next local midnight, in UTC.
    static DateTime TimeTillMidnightInUtc();
    static TimestampSource LastConfirmedTimestampSource();
    static Event<TimestampSource>& LastConfirmedTimestampUpdateEvent();
    static void FireLastConfirmedTimestampUpdateEvent(TimestampSource source);
    // Maps a trusted time to the device clock (for local notifications).
    static DateTime ConvertToSystemDateTime(DateTime dateTime, DateTimeKind kind);

    static void OnFocusChanged(bool focus);
    // The application came back from a pause: the time away is confirmed
    // from the device at once, whatever the order of focus and pause events.
    static void OnPauseChanged(bool paused);
    static void RefreshTimestamp();
    static void StopRefreshTimestamp();
    static void UpdateDeviceTime();
    static void UpdateLastConfirmedTimestamp(DateTime dateTime, std::int64_t deviceTime, TimestampSource source);
    // The host's per-frame play time.
    static void AddPlayTime(double seconds);
    // Changes whenever UtcNow() may answer differently; 0 before the clock
    // is initialised. Lets a clock read many times a frame compute once.
    static std::uint64_t ClockGeneration();

    static int RequestsThisSession();
    static bool IsServerRequestRunning();
    static double CurrentPlayTime();
    static AntiCheatDateTimeHost* Host();

    // ---- Set-up of the service (game start-up and tests) ----
    // Where the four keys live: by default the "AntiCheatDateTime" map of the
    // storage controller's forever root.
    using StorageProvider = std::function<StorageDictionary()>;
    static void SetStorageProvider(StorageProvider provider);
    // Which uptime source initialisation tries first (AndroidDeviceTime by default).
    using DeviceTimeFactory = std::function<std::unique_ptr<IDeviceTime>()>;
    static void SetDeviceTimeFactory(DeviceTimeFactory factory);
    // Forgets everything, as a new run of the application: the next use
    // initialises again. The host object, if any, is destroyed.
    static void Reset();

private:
    static void EnsureInitialized();
    static void EnsureHost();
    static void Serialize();
    static void Deserialize();
    static StorageDictionary Storage();
    friend class AntiCheatDateTimeHost;
};

}  // namespace Korv
