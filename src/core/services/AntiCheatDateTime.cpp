/*
 * Keeps a trusted clock as one confirmed timestamp plus the play time counted since, held in a
 * single static state. The first reader loads the saved record and confirms it from the device
 * uptime or, after a restart, from the wall-clock change. A routine on the scene host then asks
 * the time server, and a usable Date header replaces that confirmation. Confirmations go through
 * UpdateLastConfirmedTimestamp, which stores the record, moves the generation and tells the
 * listeners. The host adds play time each frame, and regaining focus or resuming confirms again.
 */
#include "core/services/AntiCheatDateTime.h"

#include "core/LoopbackUrl.h"

#include <optional>

#include "core/services/AndroidDeviceTime.h"
#include "core/services/AntiCheatDateTimeHost.h"
#include "core/DeviceClock.h"
#include "core/services/FallbackDeviceTime.h"
#include "core/HttpDate.h"
#include "core/Log.h"
#include "core/DeploymentSettings.h"
#include "core/StringFormat.h"
#include "core/services/StorageController.h"
#include "core/storage/StoredFields.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/http/WebRequest.h"

namespace Korv {

namespace {

// Reset forgets all of this at once by assigning a fresh ClockState. The storage provider, the
// device time factory and the last generation number live outside it and so survive a Reset.
struct ClockState {
    bool initialized = false;
    DateTime lastConfirmedDateTime = DateTime::MinValue;
    // The device clock at the moment of confirmation. After a restart its change since then is
    // added to the confirmed time.
    DateTime lastConfirmedSystemDateTime = DateTime::MinValue;
    std::int64_t lastConfirmedDeviceUptime = 0;
    // Doubles: a float play-time counter loses milliseconds within a day.
    double lastConfirmedPlayTime = 0.0;
    // Counts this run only and is not stored.
    double currentPlayTime = 0.0;
    RoutineHandle serverRoutine;
    // Names the request that owns serverRoutine; 0 means none, as ids start at 1.
    std::uint64_t serverRequestId = 0;
    int requestsThisSession = 0;
    std::unique_ptr<IDeviceTime> deviceTime;
    WeakRef<AntiCheatDateTimeHost> host;
    TimestampSource lastSource = TimestampSource::Guess;
    std::optional<StorageDictionary> storage;
    MapPtr storageRoot;  // the forever root the cached dictionary lives in
};

ClockState& State() {
    static ClockState state;
    return state;
}

// What the trusted now is computed from changes at most once a frame (the
// play time moves on) or when a timestamp is confirmed; readers of many
// clocks a frame key their cached reading on this. 0 while uninitialised;
// never reused, so a reading cached before a reset cannot match after it.
std::uint64_t g_clockGeneration = 0;
std::uint64_t g_lastGeneration = 0;
void ClockChanged() { g_clockGeneration = ++g_lastGeneration; }

// The confirmed-clock record's stored keys.
const StoredFields<ClockState>& ClockFields() {
    using A = AntiCheatDateTime;
    static const StoredFields<ClockState> fields{
        Stored(A::LastConfirmedDateTimeKey, &ClockState::lastConfirmedDateTime, DateTime::MinValue),
        Stored(A::LastConfirmedSystemDateTimeKey, &ClockState::lastConfirmedSystemDateTime, DateTime::MinValue),
        Stored(A::LastConfirmedDeviceUptimeKey, &ClockState::lastConfirmedDeviceUptime, std::int64_t{0}),
        // Stored as a float, as save files have always held it.
        StoredAs<float>(A::LastConfirmedPlayTimeKey, &ClockState::lastConfirmedPlayTime, 0.0),
    };
    return fields;
}

Event<TimestampSource>& UpdateEvent() {
    static Event<TimestampSource> event;
    return event;
}

AntiCheatDateTime::StorageProvider& Provider() {
    static AntiCheatDateTime::StorageProvider provider;
    return provider;
}

AntiCheatDateTime::DeviceTimeFactory& Factory() {
    static AntiCheatDateTime::DeviceTimeFactory factory;
    return factory;
}

DateTime DeviceUtcNow() { return DateTime::SpecifyKind(DeviceClock::Current().UtcNow(), DateTimeKind::Utc); }

// The time server's address, or nothing when the setting is missing or asks
// for an unprotected scheme: an unauthenticated Date header could be forged.
std::optional<std::string> TimeUrl() {
    // Trailing slashes are dropped below because TimePath brings its own leading slash.
    std::string host = DeploymentSettings::Get(AntiCheatDateTime::HostSetting, "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) return std::nullopt;
    if (IsHttpsOrLoopbackHttp(host)) return host + AntiCheatDateTime::TimePath;
    if (host.rfind("http://", 0) == 0 && DeploymentSettings::Get(AntiCheatDateTime::AllowInsecureSetting, "false") == "true")
        return host + AntiCheatDateTime::TimePath;
    return std::nullopt;
}

Routine UpdateServerTime(std::uint64_t id) {
    struct ClearOnExit {
        std::uint64_t id;
        // A request clears the state only while it still owns it. Otherwise the late exit of an
        // old request would erase the handle of its successor, and another request could start
        // beside that one.
        ~ClearOnExit() {
            auto& s = State();
            if (s.serverRequestId == id) {
                s.serverRoutine = {};
                s.serverRequestId = 0;
            }
        }
    } clear{id};

    auto url = TimeUrl();
    if (!url) co_return;
    auto request = Http::WebRequest::Head(*url);
    request->SetTimeout(AntiCheatDateTime::ServerRequestTimeoutSeconds);
    request->Send();
    co_yield request;
    if (!request->IsError()) {
        const std::string header = request->GetResponseHeader("Date").value_or("");
        if (auto parsed = HttpDate::Parse(header)) {
            // The uptime is read after the wait, so it belongs to the moment of confirmation and
            // not to the moment of sending.
            AntiCheatDateTime::UpdateLastConfirmedTimestamp(*parsed, State().deviceTime->GetTimeSinceBoot(),
                                                            TimestampSource::Server);
        } else {
            Log::Warning("Could not parse '" + header + "' to a 'DateTime'.");
        }
    }
    request->Dispose();
}

}  // namespace

void AntiCheatDateTime::EnsureInitialized() {
    auto& s = State();
    if (s.initialized) return;
    // Set before the work below, because RefreshTimestamp and UpdateDeviceTime call this method
    // again and would otherwise recurse without end.
    s.initialized = true;
    s.deviceTime = Factory() ? Factory()() : std::make_unique<AndroidDeviceTime>();
    // A factory that returns null ends up here too, so deviceTime is set before UpdateDeviceTime
    // uses it.
    if (!s.deviceTime || !s.deviceTime->SupportsRestartCheck()) s.deviceTime = std::make_unique<FallbackDeviceTime>();
    try {
        Deserialize();
    } catch (...) {
        // After a failed load the next use tries again, and generation 0 goes on meaning
        // uninitialised.
        s.initialized = false;
        g_clockGeneration = 0;
        throw;
    }
    EnsureHost();
    // The loaded play time comes from an earlier run, while currentPlayTime counts this one. The
    // confirmation made here sets both to the same count before the first reader subtracts them.
    RefreshTimestamp();
}

void AntiCheatDateTime::EnsureHost() {
    auto& s = State();
    if (s.host || !Application::IsPlaying()) return;
    GameObject* object = GameObject::Create("AntiCheatDateTime");
    if (!object) return;
    object->DontDestroyOnLoad();
    auto* host = object->AddComponent<AntiCheatDateTimeHost>();
    host->FocusChangedEvent.Add([](bool focus) { AntiCheatDateTime::OnFocusChanged(focus); });
    s.host = host;
}

StorageDictionary AntiCheatDateTime::Storage() {
    auto& s = State();
    if (Provider()) {
        // A provider is asked once; its dictionary is kept until SetStorageProvider or Reset drops
        // it.
        if (!s.storage) s.storage = Provider()();
        return *s.storage;
    }
    // Without a loaded save (tools, benchmarks) the record lives in memory only.
    if (!StorageController::IsLoaded()) return StorageDictionary();
    // Cached, but fetched again when the save was loaded anew.
    StorageDictionary root = StorageController::ForeverRoot();
    if (!s.storage || s.storageRoot != root.InternalDictionary()) {
        s.storage = root.GetStorageDict(StorageKey);
        s.storageRoot = root.InternalDictionary();
    }
    return *s.storage;
}

void AntiCheatDateTime::Deserialize() {
    ClockFields().Read(State(), Storage());
    ClockChanged();
}

void AntiCheatDateTime::Serialize() {
    ClockFields().Write(State(), Storage());
}

DateTime AntiCheatDateTime::UtcNow() {
    EnsureInitialized();
    auto& s = State();
    // Confirmed at 12:00:00 with play time 30 and now at 45, the clock reads 12:00:15.
    return s.lastConfirmedDateTime.AddSeconds(s.currentPlayTime - s.lastConfirmedPlayTime);
}

DateTime AntiCheatDateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime AntiCheatDateTime::Today() { return Now().Date(); }

// Midnight is found in local time first and converted afterwards. At 15:00 in a zone two hours
// ahead of UTC, the result is 22:00 UTC of the same day.
DateTime AntiCheatDateTime::TimeTillMidnightInUtc() { return Today().AddDays(1).ToUniversalTime(); }

TimestampSource AntiCheatDateTime::LastConfirmedTimestampSource() {
    EnsureInitialized();
    return State().lastSource;
}

Event<TimestampSource>& AntiCheatDateTime::LastConfirmedTimestampUpdateEvent() { return UpdateEvent(); }

void AntiCheatDateTime::FireLastConfirmedTimestampUpdateEvent(TimestampSource source) { UpdateEvent().Fire(source); }

DateTime AntiCheatDateTime::ConvertToSystemDateTime(DateTime dateTime, DateTimeKind kind) {
    if (kind == DateTimeKind::Local) return DeviceUtcNow().ToLocalTime() + (dateTime - Now());
    // Keeps the distance from now and changes only the clock it is measured on. If the trusted now
    // is 10:00 and the device shows 13:00, a trusted 10:30 becomes 13:30.
    return DeviceUtcNow() + (dateTime - UtcNow());
}

void AntiCheatDateTime::OnFocusChanged(bool focus) {
    if (focus)
        RefreshTimestamp();
    else
        StopRefreshTimestamp();
}

void AntiCheatDateTime::OnPauseChanged(bool paused) {
    if (!paused) UpdateDeviceTime();
}

void AntiCheatDateTime::RefreshTimestamp() {
    EnsureInitialized();
    auto& s = State();
    // Comes before the checks below, so the clock is confirmed from the device even when no server
    // request may start.
    UpdateDeviceTime();
    // The count starts at 0, so the 100th call still passes with 99 and the next one stops here.
    if (s.serverRoutine.IsRunning() || s.requestsThisSession > MaxRequestsPerSession - 1) return;
    if (Application::IsPlaying()) {
        EnsureHost();
        if (AntiCheatDateTimeHost* host = s.host.Get()) {
            static std::uint64_t lastId = 0;
            const std::uint64_t id = ++lastId;
            s.serverRequestId = id;
            s.serverRoutine = host->StartRoutine(UpdateServerTime(id));
            // The routine may already have finished inside StartRoutine, for instance when there
            // is no address to ask; then no request owns the state.
            if (!s.serverRoutine.IsRunning() && s.serverRequestId == id) s.serverRequestId = 0;
        }
    }
    ++s.requestsThisSession;
}

void AntiCheatDateTime::StopRefreshTimestamp() {
    auto& s = State();
    if (!s.serverRoutine.IsRunning()) return;
    // The handle is copied and the state cleared before the routine is stopped, so its ClearOnExit
    // finds a different id and leaves the state alone.
    const RoutineHandle routine = s.serverRoutine;
    s.serverRoutine = {};
    s.serverRequestId = 0;
    if (AntiCheatDateTimeHost* host = s.host.Get()) host->StopRoutine(routine);
}

void AntiCheatDateTime::UpdateDeviceTime() {
    EnsureInitialized();
    auto& s = State();
    const bool restarted = s.deviceTime->HasRestartedSinceLastCheck(s.lastConfirmedDeviceUptime);
    // A clock that was never confirmed has nothing to add uptime to: it takes
    // the device's guess, as after a restart.
    if (restarted || s.lastConfirmedDateTime == DateTime::MinValue) {
        const DateTime deviceNow = DeviceUtcNow();
        // Only the change of the device clock counts here. Confirmed at 10:00 while the device
        // showed 10:05, a device now at 12:05 gives 12:00.
        const DateTime guess = s.lastConfirmedDateTime == DateTime::MinValue
                                   ? deviceNow
                                   : s.lastConfirmedDateTime + (deviceNow - s.lastConfirmedSystemDateTime);
        UpdateLastConfirmedTimestamp(guess, s.deviceTime->GetTimeSinceBoot(), TimestampSource::Guess);
        return;
    }
    const std::int64_t uptime = s.deviceTime->GetTimeSinceBoot();
    // The uptime difference is in seconds: confirmed at uptime 500 and now at 800, the clock moves
    // on by 300 seconds from the last confirmation. Play time is left out, since the uptime
    // already covers it.
    UpdateLastConfirmedTimestamp(
        s.lastConfirmedDateTime.AddSeconds(static_cast<double>(uptime - s.lastConfirmedDeviceUptime)), uptime,
        TimestampSource::Device);
}

void AntiCheatDateTime::UpdateLastConfirmedTimestamp(DateTime dateTime, std::int64_t deviceTime,
                                                     TimestampSource source) {
    auto& s = State();
    s.lastConfirmedDateTime = DateTime::SpecifyKind(dateTime, DateTimeKind::Utc);
    s.lastConfirmedSystemDateTime = DeviceUtcNow();
    // Starts the play time since confirmation at zero, so UtcNow answers exactly the confirmed
    // time until the next frame is added.
    s.lastConfirmedPlayTime = s.currentPlayTime;
    s.lastConfirmedDeviceUptime = deviceTime;
    ClockChanged();
    Serialize();
    s.lastSource = source;
    // Fired last, so a listener that reads the clock or its source already sees the new
    // confirmation.
    FireLastConfirmedTimestampUpdateEvent(source);
}

void AntiCheatDateTime::AddPlayTime(double seconds) {
    State().currentPlayTime += seconds;
    // Play time is counted before initialisation too, but the generation must stay 0 until then.
    if (State().initialized) ClockChanged();
}

std::uint64_t AntiCheatDateTime::ClockGeneration() { return g_clockGeneration; }

int AntiCheatDateTime::RequestsThisSession() { return State().requestsThisSession; }

bool AntiCheatDateTime::IsServerRequestRunning() { return State().serverRoutine.IsRunning(); }

double AntiCheatDateTime::CurrentPlayTime() { return State().currentPlayTime; }

AntiCheatDateTimeHost* AntiCheatDateTime::Host() { return State().host.Get(); }

void AntiCheatDateTime::SetStorageProvider(StorageProvider provider) {
    Provider() = std::move(provider);
    // Drops the cached dictionary so the next access asks the new provider. Values already loaded
    // into the state are not read again.
    State().storage.reset();
}

void AntiCheatDateTime::SetDeviceTimeFactory(DeviceTimeFactory factory) { Factory() = std::move(factory); }

void AntiCheatDateTime::Reset() {
    auto& s = State();
    // Must come before the state is replaced, since it needs both the routine handle and the host.
    StopRefreshTimestamp();
    if (AntiCheatDateTimeHost* host = s.host.Get()) GameObject::Destroy(host->GetGameObject());
    s = ClockState{};
    g_clockGeneration = 0;
    UpdateEvent().Clear();
}

}  // namespace Korv
