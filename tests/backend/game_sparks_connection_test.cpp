// The backend connection's small pieces: the main-thread queue the client's
// threads hand their callbacks to, and the social features' periodic sync
// on the trusted clock.
#include <gtest/gtest.h>

#include <thread>

#include "backend/GameSparksAuthenticator.h"
#include "backend/GameSparksAutoSyncer.h"
#include "backend/GameSparksProperties.h"
#include "backend/KorvGameSparksPlatform.h"
#include "content/properties/PropertiesDictionary.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/storage/StorageDictionary.h"
#include "support/backend/SignedInAuthentication.h"
#include "support/engine/EngineTestSupport.h"

namespace Korv {
namespace {

// Checks two parts that depend on the frame. Actions given to the platform wait in a queue until
// the next main-thread update, including those from other threads. The syncer waits for a date on
// the trusted clock and then raises its event, provided the player is signed in, and sets the next
// date by the interval for the sign-in state. Its tests move that clock by hand and count the
// events.
TEST(KorvGameSparksPlatformTest, QueuedActionsRunOnceAFrameInOrderAndOnesQueuedByThemWaitAFrame) {
    KorvGameSparksPlatform platform;
    std::vector<std::string> ran;
    platform.ExecuteOnMainThread([&] {
        ran.push_back("first");
        platform.ExecuteOnMainThread([&] { ran.push_back("queued by first"); });
    });
    // An empty action is accepted and leaves no trace in the later counts.
    platform.ExecuteOnMainThread(nullptr);
    // From another thread, as the client's own threads do.
    std::thread other([&] { platform.ExecuteOnMainThread([&] { ran.push_back("from a thread"); }); });
    // Joining before the first update fixes the order: this action is in the queue behind "first".
    other.join();
    EXPECT_TRUE(ran.empty());
    platform.UpdateFromMainThread();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "from a thread"}));
    platform.UpdateFromMainThread();
    EXPECT_EQ(ran.back(), "queued by first");
    EXPECT_EQ(ran.size(), 3u);
    platform.UpdateFromMainThread();
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(KorvGameSparksPlatform::RequestTimeoutSeconds, 30);
    EXPECT_FALSE(platform.AuthToken().has_value());
}

// Supplies the syncer with intervals of 30 minutes signed in and 5 signed out, read from property
// lines, and with an authenticator whose state SignedIn sets directly.
class AutoSyncerTest : public Testing::EngineTest {
protected:
    AutoSyncerTest() {
        std::vector<std::string> lines{"gameSparks.authenticatedSyncIntervalMinutes = 30",
                                       "gameSparks.notAuthenticatedSyncIntervalMinutes = 5"};
        EXPECT_TRUE(PropertiesDictionary::TryCreate(lines, dict));
        properties = std::make_unique<GameSparksProperties>(*dict, "gameSparks");
        Frames(1, 0.0);
    }
    void SignedIn(bool signedIn) {
        authenticator.SetCurrentAuthentication(Testing::SignedInAuthentication::Make(signedIn));
    }
    // Moves the trusted clock on a minute a frame.
    void Minutes(int minutes) {
        for (int i = 0; i < minutes; ++i) {
            // The clock moves before the frame, so the check made in that frame already sees the
            // new time.
            AntiCheatDateTime::AddPlayTime(60.0);
            Frames(1);
        }
    }
    std::unique_ptr<PropertiesDictionary> dict;
    std::unique_ptr<GameSparksProperties> properties;
    GameSparksAuthenticator authenticator;
    RoutineRunner runner{"GameRoutineRunner"};
    StorageDictionary storage;
};

TEST_F(AutoSyncerTest, APastDueDateFiresOnTheFirstCheckThenEveryThirtyMinutes) {
    // Two days overdue would be 96 intervals of 30 minutes, yet the missed ones are not made up
    // for: one event is raised and the next date is set.
    storage.Set(GameSparksAutoSyncer::NextSyncDateKey, AntiCheatDateTime::UtcNow().AddDays(-2));
    SignedIn(true);
    GameSparksAutoSyncer syncer(storage, runner, authenticator, *properties);
    int fired = 0;
    auto sub = syncer.SyncEvent.Subscribe([&] { ++fired; });
    EXPECT_EQ(fired, 0) << "it waits one frame first";
    Frames(1);
    EXPECT_EQ(fired, 1);
    Frames(3);
    EXPECT_EQ(fired, 1);
    // 29 minutes stay below the interval, and two more make 31, enough for exactly one further
    // event.
    Minutes(29);
    EXPECT_EQ(fired, 1);
    Minutes(2);
    EXPECT_EQ(fired, 2);
    // Writes into the same storage the syncer was built with, so the date can be read from there.
    syncer.Serialize();
    EXPECT_EQ(storage.GetDateTime(GameSparksAutoSyncer::NextSyncDateKey, DateTime()), syncer.NextSyncDate());
}

TEST_F(AutoSyncerTest, SignedOutItLooksEveryFiveMinutesAndRaisesNothing) {
    SignedIn(false);
    GameSparksAutoSyncer syncer(storage, runner, authenticator, *properties);
    int fired = 0;
    auto sub = syncer.SyncEvent.Subscribe([&] { ++fired; });
    Frames(2);
    const DateTime firstCheck = AntiCheatDateTime::UtcNow();
    EXPECT_NEAR((syncer.NextSyncDate() - firstCheck).TotalMinutes(), 5.0, 0.01);
    // Six minutes take in the check at minute five, which passes silently and sets the next one
    // for about minute ten.
    Minutes(6);
    EXPECT_EQ(fired, 0);
    // Signed in meanwhile: the next five-minute check fires.
    SignedIn(true);
    // Brings the total to about eleven minutes, past that second check. It fires and switches to
    // the 30-minute interval, of which roughly 29 minutes are left.
    Minutes(5);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR((syncer.NextSyncDate() - AntiCheatDateTime::UtcNow()).TotalMinutes(), 30.0, 5.0);
}

}  // namespace
}  // namespace Korv
