#pragma once
// A manual-clock engine with a controllable device (wall clock, uptime,
// reboot-checker plugin), an in-memory forever root for the trusted clock,
// and a loopback time server whose Date header, status or silence the test
// chooses. The games API host setting points at the loopback server over
// plain http, which the clock accepts only with the test-only setting.
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "core/services/AntiCheatDateTime.h"
#include "core/DeviceClock.h"
#include "core/DeploymentSettings.h"
#include "platform/RebootChecker.h"
#include "support/engine/EngineTestSupport.h"
#include "support/http/LoopbackServer.h"

namespace Korv::Testing {

class FakeRebootPlugin : public Platform::IRebootChecker {
public:
    std::atomic<bool> supported{true};
    std::atomic<bool> rebooted{false};
    std::atomic<bool> throws{false};        // both calls fail
    std::atomic<bool> rebootThrows{false};  // only the restart query fails
    bool SupportsRebootCheck() override {
        if (throws) throw std::runtime_error("plugin missing");
        return supported;
    }
    bool GetHasRebootedSinceLastCheck() override {
        if (throws || rebootThrows) throw std::runtime_error("plugin missing");
        return rebooted.exchange(false);
    }
};

class TimeServer {
public:
    enum class Mode { Answer, Error, Silent };

    TimeServer() {
        server_.Raw().Get("/time.html", [this](const httplib::Request&, httplib::Response& res) {
            Mode mode;
            std::string date;
            {
                std::lock_guard lock(mutex_);
                mode = mode_;
                date = date_;
            }
            ++hits_;
            if (mode == Mode::Silent) {
                server_.BlockUntilStopped();
                res.status = 503;
                return;
            }
            if (mode == Mode::Error) {
                res.status = 500;
                return;
            }
            res.set_header("Date", date);
            res.set_content("", "text/html");
        });
        server_.Start();
    }

    void Answer(std::string date) {
        std::lock_guard lock(mutex_);
        mode_ = Mode::Answer;
        date_ = std::move(date);
    }
    void SetMode(Mode mode) {
        std::lock_guard lock(mutex_);
        mode_ = mode;
    }
    int Hits() const { return hits_; }
    std::string BaseUrl() const { return server_.BaseUrl(); }
    void Stop() { server_.Stop(); }

private:
    LoopbackServer server_;
    std::mutex mutex_;
    Mode mode_ = Mode::Answer;
    std::string date_ = "Sun, 06 Nov 1994 08:49:37 GMT";
    std::atomic<int> hits_{0};
};

class TrustedClockTest : public EngineTest {
protected:
    // Fixtures whose trusted clock moves with frames only. The host is cleared
    // here, before any member of a derived fixture can start the clock, so no
    // request to the time server can answer in the middle of a test.
    struct WithoutTimeServer {};

    TrustedClockTest() : TrustedClockTest(true) {}
    explicit TrustedClockTest(WithoutTimeServer) : TrustedClockTest(false) {}

private:
    explicit TrustedClockTest(bool useTimeServer)
        : device(DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(5)),
          scopedClock(device),
          plugin(std::make_shared<FakeRebootPlugin>()),
          scopedPlugin(plugin) {
        DeploymentSettings::Override({{AntiCheatDateTime::HostSetting, useTimeServer ? timeServer.BaseUrl() : ""},
                            {AntiCheatDateTime::AllowInsecureSetting, "true"}});
        AntiCheatDateTime::Reset();
        AntiCheatDateTime::SetStorageProvider([this] { return forever.GetStorageDict(AntiCheatDateTime::StorageKey); });
    }

protected:
    ~TrustedClockTest() override {
        AntiCheatDateTime::Reset();
        AntiCheatDateTime::SetStorageProvider({});
        engine.reset();
        timeServer.Stop();
        DeploymentSettings::Reload();
    }

    // Frames of zero length until the running time request ends: sockets
    // progress while the trusted clock and the time-outs stand still.
    bool SettleServerRequest(int maxFrames = 2000) {
        return PumpUntil([] { return !AntiCheatDateTime::IsServerRequestRunning(); }, 0.0, maxFrames);
    }

    // Stores a confirmation as an earlier run would have left it.
    void StoreConfirmation(DateTime trusted, DateTime system, std::int64_t uptime) {
        auto d = forever.GetStorageDict(AntiCheatDateTime::StorageKey);
        d.Set(AntiCheatDateTime::LastConfirmedDateTimeKey, trusted);
        d.Set(AntiCheatDateTime::LastConfirmedSystemDateTimeKey, system);
        d.Set(AntiCheatDateTime::LastConfirmedDeviceUptimeKey, uptime);
        d.Set(AntiCheatDateTime::LastConfirmedPlayTimeKey, 12.5f);
    }

    ManualDeviceClock device;
    ScopedDeviceClock scopedClock;
    std::shared_ptr<FakeRebootPlugin> plugin;
    Platform::ScopedRebootChecker scopedPlugin;
    StorageDictionary forever;
    TimeServer timeServer;
};

}  // namespace Korv::Testing
