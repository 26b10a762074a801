// The analytics service adapter: its start-up routine over every outcome of
// the dependency check, push messages routed by type key, the token, the
// remote-configuration sync and handlers called from other threads.
#include <gtest/gtest.h>

#include "backend/KorvFirebase.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

using Outcome = Testing::RecordingAnalyticsService::CheckOutcome;

// Each test gets a fresh adapter wired to a recording service and a fake remote configuration, so
// the fields of the fakes script an outcome before the start-up routine is stepped. The tests then
// read back three things: the captured log, what the service recorded and the state of the
// adapter. Most drive a routine with RunToEnd, which stands in for the engine's frames. Those
// concerned with other threads also create an Engine, since posted work waits for its Advance.
class KorvFirebaseTest : public ::testing::Test {
protected:
    // Steps a routine to its end; answers the frames it took.
    static int RunToEnd(Routine routine) {
        // Every successful MoveNext counts as one frame, and a nested routine adds its own frames
        // on top: a yield of a nested routine that takes 3 frames adds 3 + 1 = 4. A routine that
        // finishes on its first step gives 0. The limit of 100 keeps a routine that never ends
        // from hanging the test, and it applies to each nesting level separately.
        int frames = 0;
        while (routine.MoveNext() && frames < 100) {
            if (routine.Current().kind == Yield::Kind::Nested) frames += RunToEnd(routine.Current().nested);
            ++frames;
        }
        return frames;
    }

    Testing::RecordingAnalyticsService service;
    Testing::FakeRemoteConfigService remoteConfig;
    // Declared last because it is built from the two fakes above: members are constructed in order
    // and destroyed in reverse, so the fakes outlive the adapter.
    KorvFirebase firebase{service, remoteConfig};
};

TEST_F(KorvFirebaseTest, EveryWayTheCheckCanEndWithoutTheService) {
    struct Case {
        Outcome outcome;
        LogLevel level;
        std::string message;
    };
    const Case cases[] = {
        {Outcome::Status, LogLevel::Warning,
         "[Firebase] FirebaseApp dependencies are unavailable (Deps Status: UnavailableMissing). -> Not initializing "
         "Firebase."},
        {Outcome::Cancelled, LogLevel::Warning, "[Firebase] Check & Fix Dependencies Task was canceled!"},
        {Outcome::Faulted, LogLevel::Error, "[Firebase] Failed to Check & Fix Dependencies.\nupdate required"},
        {Outcome::ThrowsOnStart, LogLevel::Error, "[Firebase] Failed to Check & Fix Dependencies Async: no play services"},
    };
    for (const Case& c : cases) {
        // A new service and adapter per row keep one outcome's state from leaking into the next.
        Testing::RecordingAnalyticsService failing;
        failing.checkOutcome = c.outcome;
        failing.failedStatus = AnalyticsDependencyStatus::UnavailableMissing;
        failing.pollsUntilDone = 2;
        KorvFirebase adapter(failing, remoteConfig);
        LogCapture log;
        RunToEnd(adapter.Initialize());
        // Comparing the whole list demands exactly one message at this level; messages at other
        // levels are not checked.
        EXPECT_EQ(log.Messages(c.level), std::vector<std::string>{c.message});
        EXPECT_FALSE(adapter.IsInitializing());
        EXPECT_FALSE(adapter.IsAvailable());
        EXPECT_FALSE(adapter.Analytics().IsAnalyticsEnabled());
        adapter.Analytics().LogEvent("level_up", {});
        EXPECT_EQ(adapter.Analytics().ParameterValue(), "");
        // The streamed front() is evaluated only when the expectation fails, that is when lines
        // has an element, so it never reads an empty list.
        EXPECT_TRUE(failing.lines.empty()) << failing.lines.front();
    }
}

TEST_F(KorvFirebaseTest, AnAvailableCheckStartsTheServiceOnceAndSwitchesCollectionOn) {
    service.pollsUntilDone = 3;
    LogCapture log;
    // The check is first looked at on the frame after it started.
    EXPECT_EQ(RunToEnd(firebase.Initialize()), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[FirebaseManager] Initializing: [DEFAULT]"));
    EXPECT_TRUE(firebase.IsAvailable());
    EXPECT_TRUE(firebase.Analytics().IsAnalyticsEnabled());
    EXPECT_EQ(service.lines, std::vector<std::string>{R"({"kind":"collection","enabled":true})"});
    EXPECT_EQ(firebase.Analytics().EventSpendVirtualCurrency(), "spend_virtual_currency");

    // Zero frames means the repeated routine ended on its first step, and the unchanged check
    // count shows it did not start another check.
    EXPECT_EQ(RunToEnd(firebase.Initialize()), 0);
    EXPECT_EQ(service.checksStarted, 1);
}

TEST_F(KorvFirebaseTest, ASecondInitializeWhileTheFirstRunsEndsAtOnce) {
    service.checkOutcome = Outcome::NeverEnds;
    // Stepped by hand, because the check never ends and the first routine has to stay suspended
    // while the second one is tried.
    Routine first = firebase.Initialize();
    EXPECT_TRUE(first.MoveNext());
    EXPECT_TRUE(firebase.IsInitializing());
    EXPECT_EQ(RunToEnd(firebase.Initialize()), 0);
    EXPECT_EQ(service.checksStarted, 1);
    EXPECT_TRUE(first.MoveNext());
    EXPECT_TRUE(firebase.IsInitializing());
}

TEST_F(KorvFirebaseTest, AFailedAppCreationLeavesTheServiceOff) {
    // The dependency check itself passes here; the exception comes from the later step and must
    // end up in the log instead of leaving the routine.
    service.defaultAppNameThrows = true;
    LogCapture log;
    RunToEnd(firebase.Initialize());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"[FirebaseManager] Failed to Init: app creation failed"});
    EXPECT_FALSE(firebase.IsAvailable());
    EXPECT_FALSE(firebase.Analytics().IsAnalyticsEnabled());
}

TEST_F(KorvFirebaseTest, ABrokenAvailabilityQueryIsLoggedOnceAndAnswersFalse) {
    RunToEnd(firebase.Initialize());
    // Set only after start-up has succeeded, so the failure hits an adapter that is already
    // running. The 50 events and the IsAvailable call must together log a single error.
    service.hasAppThrows = true;
    LogCapture log;
    for (int i = 0; i < 50; ++i) firebase.Analytics().LogEvent("level_up", {});
    EXPECT_FALSE(firebase.IsAvailable());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"[Firebase] Cannot tell whether the FirebaseApp exists: app lookup failed"});
    EXPECT_EQ(service.EventNames().size(), 0u);
}

TEST_F(KorvFirebaseTest, PushMessagesGoWhereTheirLowerCasedTypeKeySays) {
    RunToEnd(firebase.Initialize());
    service.DeliverMessage({{"Type", "gift"}, {"Cash", "100"}});
    EXPECT_EQ(firebase.MessagingGifts().UnclaimedGifts().size(), 1u);
    // Only the key ignores case: the value "Gift" does not match "gift", and "kind" is no type
    // key, so the count stays at 1.
    service.DeliverMessage({{"type", "Gift"}});
    service.DeliverMessage({{"kind", "gift"}});
    EXPECT_EQ(firebase.MessagingGifts().UnclaimedGifts().size(), 1u);
    EXPECT_FALSE(firebase.MessagingPopupRequest().HasPopupRequest());

    service.DeliverMessage({{"MessageType", "openpopup"}, {"popup", "shop"}});
    EXPECT_TRUE(firebase.MessagingPopupRequest().HasPopupRequest());

    // Two type keys hand the message on twice; the backend claims gifts once.
    service.DeliverMessage({{"type", "gift"}, {"typemessage", "gift"}});
    // One gift from the first message plus two from this one, once for each matching key, makes 3.
    EXPECT_EQ(firebase.MessagingGifts().UnclaimedGifts().size(), 3u);

    service.DeliverToken("token-1");
    EXPECT_EQ(firebase.MessageToken(), "token-1");
}

TEST_F(KorvFirebaseTest, MessagesBeforeStartUpAreNotHeard) {
    service.DeliverMessage({{"type", "gift"}});
    EXPECT_TRUE(firebase.MessagingGifts().UnclaimedGifts().empty());
}

TEST_F(KorvFirebaseTest, HandlersFromAnotherThreadRunOnTheMainThreadNextFrame) {
    Engine engine;
    // The queue is static and shared between tests, so work left over from an earlier one must not
    // run in this test's frame.
    MainThreadQueue::Clear();
    RunToEnd(firebase.Initialize());
    service.DeliverMessageFromThread({{"type", "gift"}});
    service.DeliverTokenFromThread("token-2");
    // Both deliveries are still queued at this point; the single Advance below runs them together.
    EXPECT_TRUE(firebase.MessagingGifts().UnclaimedGifts().empty());
    EXPECT_EQ(firebase.MessageToken(), "");
    engine.Advance(1.0 / 60);
    EXPECT_EQ(firebase.MessagingGifts().UnclaimedGifts().size(), 1u);
    EXPECT_EQ(firebase.MessageToken(), "token-2");
}

TEST_F(KorvFirebaseTest, WorkPostedForAGoneAdapterIsDropped) {
    Engine engine;
    MainThreadQueue::Clear();
    // Held by pointer so that it can be destroyed while its posted message is still waiting in the
    // queue.
    auto adapter = std::make_unique<KorvFirebase>(service, remoteConfig);
    RunToEnd(adapter->Initialize());
    service.DeliverMessageFromThread({{"type", "gift"}});
    adapter.reset();
    engine.Advance(1.0 / 60);  // nothing to crash on
    // The fixture's own adapter shares this service but was never initialized and so has no
    // handler on it; a count of zero therefore shows that the destroyed adapter removed its own.
    EXPECT_EQ(service.MessageReceivedEvent.Count(), 0u);
}

TEST_F(KorvFirebaseTest, SyncBeforeStartUpWarnsAndDoesNotFetch) {
    LogCapture log;
    EXPECT_EQ(RunToEnd(firebase.SyncWithServer()), 0);
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"[Firebase RemoteConfig] FirebaseApp is unavailable. -> Not syncing."});
    EXPECT_EQ(remoteConfig.startCount, 0);

    // The same adapter syncs once started, so the earlier refusal leaves no lasting state behind.
    // The total of 1 also confirms that the refused call started no fetch.
    RunToEnd(firebase.Initialize());
    RunToEnd(firebase.SyncWithServer());
    EXPECT_EQ(remoteConfig.startCount, 1);
    EXPECT_TRUE(firebase.RemoteConfig().LastSyncSuccess());
}

}  // namespace
}  // namespace Korv
