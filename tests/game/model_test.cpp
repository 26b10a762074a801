// The application model and its small records: who the player is to
// analytics, the install id kept from the first start-up on, the quit
// request, the critical processes, and what the model forwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/LogMetadata.h"
#include "backend/GameServer.h"
#include "core/DevicePreferences.h"
#include "core/Json.h"
#include "core/services/StorageController.h"
#include "game/services/CriticalProcesses.h"
#include "game/services/KorvApp.h"
#include "game/constants/KorvGameConstants.h"
#include "game/SerializedVersion.h"
#include "game/Model.h"
#include "game/User.h"
#include "platform/LowMemory.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/localization/LocalizationFixture.h"
#include "support/popups/StorageSandbox.h"

namespace Korv {
namespace {

// Runs the application model through construction, start, save, stop and quit, and checks each
// step by what reaches analytics, the storage roots or an event's subscribers. The fixture puts
// device preferences in memory and records analytics lines, so a test reads back what its own
// calls caused. Tests that save open a storage sandbox before they build a model, because a
// model's records load from and save into roots shared by the process. The tests at the end need
// no fixture: they drive a quit request and a process list directly and count the events raised.
class ModelTest : public ::testing::Test {
protected:
    // The analytics member is already built when this body runs, and preferences and texts are in
    // place before a test body makes its first User or Model.
    ModelTest() {
        DevicePreferences::SetShared(DevicePreferences::InMemory());
        Testing::UseShippedLocalization();
    }
    // The preferences are shared by the whole process, so they are taken out again and do not
    // reach tests outside this fixture.
    ~ModelTest() override { DevicePreferences::SetShared(nullptr); }

    // The user ids analytics were given since the last call.
    std::vector<std::string> TakeUserIds() {
        std::vector<std::string> ids;
        for (const std::string& line : analytics.service.TakeLines()) {
            const JsonValue value = Json::Deserialize(line);
            const JsonObject* object = value.Get<JsonObject>();
            const JsonValue* kind = object ? object->Find("kind") : nullptr;
            // Analytics lines of other kinds, and lines without a string kind, are passed over, so
            // unrelated events do not disturb the comparisons.
            if (kind && kind->Get<std::string>() && *kind->Get<std::string>() == "user_id")
                ids.push_back(*object->Find("value")->Get<std::string>());
        }
        return ids;
    }

    Testing::AnalyticsTestScope analytics;
};

TEST_F(ModelTest, AnalyticsKnowThePlayerByInstallIdFromVersion240OnAndByUserKeyBefore) {
    struct Case {
        const char* firstInstall;
        bool byInstallId;
    };
    // 2.4.0 is the boundary and already counts as new, while 2.3.9 is still old.
    for (const Case& c : {Case{"3.6.0", true}, Case{"2.4.0", true}, Case{"2.3.9", false}}) {
        SCOPED_TRACE(c.firstInstall);
        // Drops the ids left over from the previous case, so the next take holds only what the
        // constructor sends.
        TakeUserIds();
        User user(StorageDictionary(), KorvGameVersion::Parse(c.firstInstall));
        EXPECT_EQ(user.InstallId().size(), 36u);
        // Construction reports exactly one id in both cases. An old install reports an empty
        // string, as it has no user key yet.
        EXPECT_EQ(TakeUserIds(), std::vector<std::string>{c.byInstallId ? user.InstallId() : std::string()});

        // Each new key from the web service becomes the user id of an old
        // install; the same key again changes nothing.
        user.SetUserKey("key-1");
        // The repeat sits between two different keys: three calls give two ids for 2.3.9 and none
        // for 2.4.0 or 3.6.0.
        user.SetUserKey("key-1");
        user.SetUserKey("key-2");
        const std::vector<std::string> expected =
            c.byInstallId ? std::vector<std::string>{} : std::vector<std::string>{"key-1", "key-2"};
        EXPECT_EQ(TakeUserIds(), expected);
        // The metadata follows the newest key for old and new installs alike, even where analytics
        // keep the install id.
        EXPECT_EQ(LogMetadata::UserMetadata().at("user_key"), "key-2");
    }
}

TEST_F(ModelTest, TheSameUserKeyAgainSetsNoAnalyticsValue) {
    StorageDictionary stored;
    // The key is already in the stored record, so the call below brings no change although it is
    // the first one on this object.
    stored.Set(User::UserKeyKey, std::string("same"));
    User user(stored, KorvGameVersion(2, 0, 0));
    // Removes what the constructor reported, leaving only lines caused by the call under test.
    analytics.service.lines.clear();
    user.SetUserKey("same");
    EXPECT_TRUE(analytics.service.lines.empty());
}

// Without a save holding it, each start would make a new install id: the
// first start-up ends with one save.
TEST_F(ModelTest, TheInstallIdIsSavedAtTheEndOfTheFirstStartUpAndKept) {
    Testing::StorageSandbox storage;
    std::string firstId;
    {
        Model model;
        firstId = model.Device().User().InstallId();
        // Building the model makes the id but writes nothing. The one save comes out of StartGame.
        EXPECT_EQ(storage.Saves(), 0);
        model.StartGame();
        EXPECT_EQ(storage.Saves(), 1);
        EXPECT_FALSE(model.Device().User().InstallIdIsUnsaved());
        model.StopGame();
    }
    // The second model starts from a reset storage controller, as after a restart, so an equal id
    // shows that it outlived the first model.
    StorageController::ResetForTesting();
    Model again;
    EXPECT_EQ(again.Device().User().InstallId(), firstId);
    again.StartGame();
    // A known install id needs no extra save.
    EXPECT_EQ(storage.Saves(), 1);
}

TEST_F(ModelTest, SavingWritesTheRecordsOnlyWhileASessionRuns) {
    Testing::StorageSandbox storage;
    Model model;
    // A known start for the count: 0, plus one warning before the session and one during it, gives
    // the 2 expected below.
    model.Device().SetNumberOfLowMemoryWarnings(0);
    Platform::LowMemoryEvent().Fire();
    StorageController::Save();
    // The warning was counted in memory, but a save without a session leaves the device root
    // untouched.
    EXPECT_FALSE(StorageController::DeviceRoot().Contains(Device::NumberOfLowMemoryWarningsKey));

    model.StartGame();
    Platform::LowMemoryEvent().Fire();
    StorageController::Save();
    EXPECT_EQ(StorageController::DeviceRoot().Get<std::int32_t>(Device::NumberOfLowMemoryWarningsKey, 0), 2);
    EXPECT_TRUE(StorageController::GameRoot().Contains("FirstVersion"));
    // After the save, the cloud copy is asked to follow with the level.
    CloudStorage& cloud = model.Forever().GameServer().GameSparksServer().CloudStorage();
    // Pushes are compared as differences, since the start itself may already have asked for some.
    const int pushes = cloud.PushRequests();
    StorageController::Save();
    EXPECT_EQ(cloud.PushRequests(), pushes + 1);
    EXPECT_EQ(cloud.LastPushRequestLevel(), 1);

    model.StopGame();
    EXPECT_EQ(model.Game(), nullptr);
    StorageController::Save();
    // Neither StopGame nor the save after it asks for a push, so the count stays where the last
    // save in the session left it.
    EXPECT_EQ(cloud.PushRequests(), pushes + 1);
}

TEST_F(ModelTest, QuittingBeforeAnySessionReleasesTheCrossSessionRecordsOnly) {
    Model model(Model::Roots{}, {});
    // The model holds one subscription to the low-memory event. Quitting must give it back, which
    // shows as a count one lower.
    const std::size_t lowMemoryBefore = Platform::LowMemoryEvent().Count();
    model.ApplicationQuit();
    EXPECT_EQ(model.Game(), nullptr);
    EXPECT_EQ(Platform::LowMemoryEvent().Count(), lowMemoryBefore - 1);
    Platform::LowMemoryEvent().Fire();
    // The warning fired after the quit no longer reaches the device record, so its count is still
    // 0.
    EXPECT_EQ(model.Device().NumberOfLowMemoryWarnings(), 0);
}

TEST_F(ModelTest, ASessionSetFromOutsideIsTheOneSavedAndTheOldOneIsReleased) {
    Testing::StorageSandbox storage;
    Model model;
    Game& first = model.StartGame();
    CloudStorage& cloud = model.Forever().GameServer().GameSparksServer().CloudStorage();
    (void)first;
    auto replacement = std::make_unique<Game>(StorageController::GameRoot(), model.Device(),
                                              model.Forever().GameServer(), model.Forever().FacebookStateManager(),
                                              model.IslandSetups());
    // The raw pointer is taken before the move, because SetGame takes ownership and leaves the
    // unique_ptr empty.
    Game* placed = replacement.get();
    model.SetGame(std::move(replacement));
    EXPECT_EQ(model.Game(), placed);
    const int pushes = cloud.PushRequests();
    StorageController::Save();
    // One more push, not two: the replaced session no longer answers to a save.
    EXPECT_EQ(cloud.PushRequests(), pushes + 1);
    // Null is a valid session and means none, so the save that follows asks for no push.
    model.SetGame(nullptr);
    EXPECT_EQ(model.Game(), nullptr);
    StorageController::Save();
    EXPECT_EQ(cloud.PushRequests(), pushes + 1);
}

TEST_F(ModelTest, TheSupportMailCarriesTheIdsAndVersionInEscapedText) {
    // The arguments hold a space and a plus on purpose: they must come out as %20 and %2B.
    const std::string mail = KorvGameConstants::GetSupportEmailString("player 7", "F+1");
    // With a start position of 0, rfind can match only at the very front, so the address and
    // subject must open the mail.
    EXPECT_EQ(mail.rfind("mailto:" + KorvGameConstants::SupportEmailAddress() + "?subject=Harborfell%205%20Support%20Request&body=", 0), 0u);
    EXPECT_NE(mail.find("Dear%20Customer%20Support%2C%0A%0A%3CPlease%20describe"), std::string::npos);
    EXPECT_NE(mail.find("PlayerId%3A%20player%207%0AFriendCode%3A%20F%2B1%0AGame%20Version%3A%203.6.0"),
              std::string::npos);
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(mail.find('+'), std::string::npos);

    struct Case {
        AuthenticationType type;
        const char* name;
        const char* loginName;
    };
    // Only the player's own account has a different name for signing in. The other types use one
    // text for both.
    for (const Case& c : {Case{AuthenticationType::Username, "Your account", "Sign in"},
                          Case{AuthenticationType::GooglePlayGames, "Google Play", "Google Play"},
                          Case{AuthenticationType::GameCenter, "Game Center", "Game Center"},
                          Case{AuthenticationType::None, "NOT AVAILABLE", "NOT AVAILABLE"}}) {
        EXPECT_EQ(KorvGameConstants::GetSocialName(c.type), c.name);
        EXPECT_EQ(KorvGameConstants::GetSocialLoginName(c.type), c.loginName);
    }
    EXPECT_EQ(SerializedVersion(KorvGameVersion::Parse("3.6.0")).ToString(), "3.6.0");
    EXPECT_EQ(SerializedVersion().ToString(), "0.0.0");
}

TEST(GameQuitter, AcceptingLeavesTheAppAndClearsTheRequest) {
    GameQuitter quitter;
    int left = 0;
    // The handler stands in for leaving the app, so the test counts the quit and carries on.
    KorvApp::SetQuitHandler([&] { ++left; });
    quitter.RequestQuitGame();
    quitter.AcceptRequest();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(quitter.HasQuitGameRequest());
    // The handler refers to a local counter and must be removed before that counter goes out of
    // scope.
    KorvApp::SetQuitHandler(nullptr);
}

TEST(GameQuitter, ASecondRequestWhilePendingRaisesNothing) {
    GameQuitter quitter;
    int raised = 0;
    Subscription s = quitter.RequestQuitGameEvent.Subscribe([&] { ++raised; });
    quitter.RequestQuitGame();
    quitter.RequestQuitGame();
    // The event marks the change from no request to a pending one, so the second call is silent.
    // Denying clears the request, and the next call raises it again.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(quitter.HasQuitGameRequest());
    quitter.DenyRequest();
    quitter.RequestQuitGame();
    EXPECT_EQ(raised, 2);
}

TEST(CriticalProcesses, RegistrationsCountOnceEachAndTheLastRemovalIsAnnounced) {
    CriticalProcesses processes;
    int announced = 0;
    Subscription s = processes.NoMoreCriticalProcessesEvent.Subscribe([&] { ++announced; });
    // The two integers serve only as distinct addresses. Their values are not used.
    int ad = 0;
    int purchase = 0;
    processes.RegisterCriticalProcess(&ad);
    processes.RegisterCriticalProcess(&ad);
    processes.RegisterCriticalProcess(&purchase);
    processes.UnregisterCriticalProcess(&ad);
    processes.UnregisterCriticalProcess(&purchase);
    // The first object was registered twice and removed once, so one registration is left and
    // nothing is announced yet.
    EXPECT_TRUE(processes.HasCriticalProcess());
    EXPECT_EQ(announced, 0);
    processes.UnregisterCriticalProcess(&ad);
    EXPECT_FALSE(processes.HasCriticalProcess());
    EXPECT_EQ(announced, 1);
    // Announced also for an object that was never listed.
    processes.UnregisterCriticalProcess(&purchase);
    EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace Korv
