// The weekly update check: when it asks the store, what it asks for, when
// the install request shows, and that the platform's answers are handled
// on the main thread whatever thread they come from.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "core/services/AntiCheatDateTime.h"
#include "core/DeviceClock.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "engine/Application.h"
#include "game/services/CriticalProcesses.h"
#include "game/UpdateCheckManager.h"
#include "support/engine/EngineTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

// The plugin as the manager sees it: records the calls and answers as the
// test scripts it.
struct ScriptedChecker {
    // Holds the calls in the order they were made, and "deinitialize" from the checker's
    // destructor, so whole sequences can be compared.
    std::vector<std::string> calls;
    // Filled by the factory in Start, so a test can fire an answer only after calling Start.
    UpdateCheckerCallbacks callbacks;
    UpdateDialogTexts texts;
    bool pendingUpdate = false;
    // Makes each scripted call fail, but only after it has been recorded.
    bool throws = false;
};

class Checker final : public IUpdateChecker {
public:
    explicit Checker(ScriptedChecker& script) : _script(script) {}
    void PerformUpdateCheck() override { Call("checkForUpdate"); }
    void RequestDownloadUpdate() override { Call("requestUpdateFromUser"); }
    void RequestInstallUpdate() override { Call("showInstallUpdateDialog"); }
    // Answers synchronously, inside the call itself. When the script throws, Call leaves first and
    // no answer is given.
    void CheckForStalledUpdate() override {
        Call("checkForPendingUpdate");
        _script.callbacks.stalledUpdateCheckCompleted(_script.pendingUpdate);
    }
    // Records directly instead of through Call, because an exception leaving a destructor would
    // end the process.
    ~Checker() override { _script.calls.push_back("deinitialize"); }

private:
    void Call(const char* name) {
        _script.calls.push_back(name);
        if (_script.throws) throw std::runtime_error("plugin missing");
    }
    // Refers to the fixture's script, which outlives the checker because each test's manager is a
    // local of the test body.
    ScriptedChecker& _script;
};

class UpdateCheckTest : public Testing::EngineTest {
protected:
    UpdateCheckTest() : clock(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(5)), scope(clock) {
        Testing::UseShippedLocalization();
    }

    std::unique_ptr<UpdateCheckManager> Start() {
        return std::make_unique<UpdateCheckManager>(
            storage, runner, criticalProcesses, popupManager,
            [this](UpdateCheckerCallbacks callbacks, UpdateDialogTexts texts) -> std::unique_ptr<IUpdateChecker> {
                // Stored before the checker exists, since CheckForStalledUpdate answers through
                // these callbacks as soon as it is called. Each Start replaces them, so the script
                // answers the newest manager.
                script.callbacks = std::move(callbacks);
                script.texts = std::move(texts);
                return std::make_unique<Checker>(script);
            });
    }
    // Delivers a plugin answer (on this thread) and lets the runner handle it.
    void Answer(const std::function<void()>& answer) {
        // The answer alone is not handled yet; the frame after it is what lets the manager act on
        // it.
        answer();
        Frames(1);
    }

    ManualDeviceClock clock;
    // Declared after the clock it is built from, so it is also destroyed before it.
    ScopedDeviceClock scope;
    StorageDictionary storage;
    RoutineRunner runner{"GameRoutineRunner"};
    CriticalProcesses criticalProcesses;
    PopupManager popupManager;
    ScriptedChecker script;
};

TEST_F(UpdateCheckTest, AFirstSessionAsksTheStoreAtOnce) {
    auto manager = Start();
    Frames(1);
    // With no stored check time the version check is due at once, and it follows the "no pending
    // update" answer.
    EXPECT_EQ(script.calls, (std::vector<std::string>{"checkForPendingUpdate", "checkForUpdate"}));
    EXPECT_EQ(script.texts.title, "Update downloaded");
}

TEST_F(UpdateCheckTest, TheStoreIsAskedOnlyWhenSevenWholeDaysHavePassed) {
    struct Case {
        TimeSpan since;
        bool asks;
    };
    // 6 * 24 + 23 is 167 hours, one short of the 168 in seven days, so the first case must stay
    // quiet while exactly seven days already asks.
    for (const Case& c : {Case{TimeSpan::FromHours(6 * 24 + 23), false}, Case{TimeSpan::FromDays(7), true},
                          Case{TimeSpan::FromDays(30), true}}) {
        SCOPED_TRACE(c.since.TotalHours());
        // Also drops the "deinitialize" left when the previous case's manager was destroyed.
        script.calls.clear();
        storage.Set(UpdateCheckManager::LastUpdateCheckStorageKey, AntiCheatDateTime::UtcNow() - c.since);
        auto manager = Start();
        Frames(1);
        const bool asked = std::find(script.calls.begin(), script.calls.end(), "checkForUpdate") != script.calls.end();
        EXPECT_EQ(asked, c.asks);
    }
}

TEST_F(UpdateCheckTest, AVersionIsOfferedForDownloadOnceAndEveryAnswerRestartsTheCooldown) {
    struct Case {
        bool success;
        int version;
        bool downloads;
        int lastVersionCode;
    };
    // Against the stored code 120: 120 again offers nothing, 121 is newer and is both offered and
    // stored, and 130 from a failed check is ignored, leaving 120.
    for (const Case& c : {Case{true, 120, false, 120}, Case{true, 121, true, 121}, Case{false, 130, false, 120}}) {
        SCOPED_TRACE(c.version);
        script.calls.clear();
        StorageDictionary fresh;
        // Clears the check time and version code the previous case serialized, so each case starts
        // as a first session with only the code below.
        storage = fresh;
        storage.Set(UpdateCheckManager::LastVersionCodeStorageKey, 120);
        auto manager = Start();
        Frames(1);
        // Separates the start from the answer by three minutes, so the stored time can match
        // answeredAt only if the cooldown runs from the answer.
        clock.Advance(TimeSpan::FromMinutes(3));
        const DateTime answeredAt = AntiCheatDateTime::UtcNow();
        Answer([&] { script.callbacks.latestVersionResolved(c.success, c.version); });
        const bool downloaded =
            std::find(script.calls.begin(), script.calls.end(), "requestUpdateFromUser") != script.calls.end();
        EXPECT_EQ(downloaded, c.downloads);
        // The values are read back from storage, so the manager has to write them there first.
        manager->Serialize();
        EXPECT_EQ(storage.Get<std::int32_t>(UpdateCheckManager::LastVersionCodeStorageKey, 0), c.lastVersionCode);
        EXPECT_EQ(storage.GetDateTime(UpdateCheckManager::LastUpdateCheckStorageKey, DateTime::MinValue), answeredAt);
    }
}

TEST_F(UpdateCheckTest, APendingDownloadedUpdateAsksToInstallWithoutAVersionCheck) {
    // Must be set before Start, as the checker reads it the moment the manager asks.
    script.pendingUpdate = true;
    auto manager = Start();
    Frames(1);
    // The whole list is compared: no "checkForUpdate" appears, although the empty storage would
    // make one due.
    EXPECT_EQ(script.calls, (std::vector<std::string>{"checkForPendingUpdate", "showInstallUpdateDialog"}));
}

TEST_F(UpdateCheckTest, TheInstallRequestWaitsForTheLastPopupAndForCriticalProcesses) {
    // A check made just now keeps the weekly version check out of this test.
    storage.Set(UpdateCheckManager::LastUpdateCheckStorageKey, AntiCheatDateTime::UtcNow());
    auto manager = Start();
    auto popup = GenericPopupRequest::Create("test", false);
    popupManager.RequestSinglePopup(popup);
    ASSERT_TRUE(popupManager.IsShowingPopup());
    int process = 0;
    // The variable's address serves as the key, so the same address has to be unregistered later.
    criticalProcesses.RegisterCriticalProcess(&process);

    Answer([&] { script.callbacks.updateReadyForInstall(); });
    Answer([&] { script.callbacks.updateReadyForInstall(); });  // one request at a time
    auto shown = [&] { return std::count(script.calls.begin(), script.calls.end(), "showInstallUpdateDialog"); };
    // Long enough for about three of the once-a-second checks, so a zero count means the request
    // was held back, not that it was still to be looked at.
    Frames(180);
    EXPECT_EQ(shown(), 0);
    popupManager.ClosePopup(popup, true);
    Frames(180);
    // The popup is gone by now, so the critical process alone holds the request back.
    EXPECT_EQ(shown(), 0);
    criticalProcesses.UnregisterCriticalProcess(&process);
    // Checked once per second of real time: shown within the next second.
    Frames(61);
    // Exactly one, although the plugin reported the update ready twice.
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(manager->InstallRequestRoutineRunning());
}

TEST_F(UpdateCheckTest, AnswersFromThePluginsThreadAreHandledOnTheMainThread) {
    // Eight days is past the seven-day cooldown, so the version check is due.
    storage.Set(UpdateCheckManager::LastUpdateCheckStorageKey, AntiCheatDateTime::UtcNow() - TimeSpan::FromDays(8));
    auto manager = Start();
    Frames(1);
    std::thread plugin([&] { script.callbacks.latestVersionResolved(true, 200); });
    // Joining first proves the answer was already delivered when the -1 is read, and keeps the two
    // threads from touching the manager at once.
    plugin.join();
    // Not handled on the plugin's thread...
    EXPECT_EQ(manager->LastVersionCodeReceived(), -1);
    Frames(1);
    // ...but on the next frame.
    EXPECT_EQ(manager->LastVersionCodeReceived(), 200);
    EXPECT_EQ(script.calls.back(), "requestUpdateFromUser");

    // After the release an answer is dropped.
    manager->Release();
    // The script still holds its callbacks after the release, so a late call is possible and must
    // change nothing: 200 stays.
    std::thread late([&] { script.callbacks.latestVersionResolved(true, 300); });
    late.join();
    Frames(1);
    EXPECT_EQ(manager->LastVersionCodeReceived(), 200);
}

TEST_F(UpdateCheckTest, AFailingPluginCostsTheCheckNotTheSession) {
    script.throws = true;
    LogCapture log;
    std::unique_ptr<UpdateCheckManager> manager;
    // The manager is declared outside the macro so that it lives on through the next frame.
    EXPECT_NO_THROW(manager = Start());
    Frames(1);
    // The exception is caught and logged with the name of the failed call and the exception's own
    // text.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "checkForPendingUpdate failed: plugin missing"));
}

TEST_F(UpdateCheckTest, TheDesktopCheckerHasNoUpdateAndFailsItsVersionCheck) {
    const DateTime answeredAt = AntiCheatDateTime::UtcNow();
    // Built without a factory, so the manager uses its default checker instead of the scripted
    // one.
    UpdateCheckManager manager(storage, runner, criticalProcesses, popupManager);
    Frames(1);
    manager.Serialize();
    EXPECT_EQ(manager.LastVersionCodeReceived(), -1);
    // A failed check leaves the version code at -1 but still restarts the cooldown.
    EXPECT_EQ(storage.GetDateTime(UpdateCheckManager::LastUpdateCheckStorageKey, DateTime::MinValue), answeredAt);
    EXPECT_FALSE(manager.InstallRequestRoutineRunning());
}

}  // namespace
}  // namespace Korv
