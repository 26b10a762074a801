// The social-network account: connecting through the client's local
// identity, the one-time link reward, cancelled and failed logins, consent
// withdrawn, the stored state, and the client's start-up during loading.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/FacebookLinkRewarder.h"
#include "backend/FacebookManager.h"
#include "backend/FacebookProperties.h"
#include "backend/FacebookStateManager.h"
#include "backend/GameSparksAuthenticationController.h"
#include "backend/GameSparksAuthenticator.h"
#include "backend/KorvGameSparksInstance.h"
#include "backend/SocialNetworkClient.h"
#include "content/properties/Properties.h"
#include "core/DevicePreferences.h"
#include "core/storage/StorageDictionary.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "economy/city/Reward.h"
#include "privacy/ConsentManager.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using State = FacebookStateManager::RewardState;
using Outcome = SocialNetworkClient::LoginOutcome;

// The client and the device preferences are static, so the fixture sets them up and clears them
// around each test. The state manager belongs to the fixture and not to a session, which lets one
// test run several sessions over the same stored state.
class FacebookManagerTest : public Testing::EngineTest {
protected:
    FacebookManagerTest() {
        // Preferences held in memory keep the local user id from leaking between tests or into the
        // device's own settings.
        DevicePreferences::SetShared(DevicePreferences::InMemory());
        requested = popups.CurrentPopupChangedEvent.Subscribe([this](const PopupRequestPtr& r) {
            if (auto reward = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(r)) rewards.push_back(reward);
        });
    }
    ~FacebookManagerTest() override {
        SocialNetworkClient::Shutdown();
        DevicePreferences::SetShared(nullptr);
    }

    // A session's facade over the stored state, counting its status events.
    std::unique_ptr<FacebookManager> Session(FacebookManagerImplementation::Clock clock = {}) {
        auto manager = std::make_unique<FacebookManager>(state, consent, nullptr, std::move(clock));
        // A second session replaces the subscription to the first one, but `statusEvents` is not
        // reset, so its count runs over the whole test.
        statusSubscription = manager->AccountConnectedStatusChangedEvent.Subscribe([this] { ++statusEvents; });
        return manager;
    }
    // Filters the recorded lines, because other events can be logged in between and would upset an
    // exact comparison.
    std::vector<std::string> LoggedIn() {
        std::vector<std::string> found;
        for (const std::string& line : analytics.lines)
            if (line.find("facebook_account_connected") != std::string::npos) found.push_back(line);
        return found;
    }

    Testing::AnalyticsTestScope analyticsScope;
    Testing::RecordingAnalyticsService& analytics = analyticsScope.service;
    std::unique_ptr<Properties> properties = Testing::RegistryFromText(Testing::PropertiesText({}));
    // Refers into `properties`, so it has to be declared after it and must not be used once the
    // registry has gone.
    FacebookProperties& facebookProperties = *properties->Fixed<Slots::FacebookProperties>();
    StorageDictionary storage;
    FacebookStateManager state{storage};
    ConsentManager consent;
    PopupManager popups;
    std::vector<std::shared_ptr<ReceiveRewardPopupRequest>> rewards;
    Subscription requested;
    Subscription statusSubscription;
    int statusEvents = 0;
};

TEST_F(FacebookManagerTest, TheFirstConnectionOffersFiveGoldOnceAndTheLocalIdentityStays) {
    auto manager = Session();
    FacebookLinkRewarder rewarder(state, popups, facebookProperties);
    ASSERT_TRUE(manager->IsAvailable());
    EXPECT_TRUE(rewards.empty());

    // Connecting finishes within this call: the checks that follow run without a frame in between.
    manager->ManagerImplementation().ConnectAccount();
    EXPECT_TRUE(manager->AccountConnected());
    EXPECT_EQ(statusEvents, 1);
    const std::string id = state.UserId();
    // The id is made by the client and kept in the device preferences, apart from the game's
    // storage, which is why a later connection finds the same one.
    EXPECT_EQ(id, DevicePreferences::Shared().GetString(SocialNetworkClient::LocalUserIdKey));
    EXPECT_EQ(id.size(), 36u) << id;
    EXPECT_EQ(LoggedIn(), std::vector<std::string>{
                              R"({"kind":"event","name":"facebook_account_connected","params":{"email":""}})"})
        << "the local identity has no e-mail";

    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Reward->Currencies->GetValue("Gold"), 5);
    EXPECT_EQ(rewards[0]->EarnedReason, CurrenciesEarnedReason::FacebookLink);
    EXPECT_EQ(rewards[0]->Source, WarehouseSource::FacebookReward);
    // Showing the popup does not use the reward up. The state stays at AvailableToCollect until
    // OnCollect runs, so a player who leaves before collecting does not lose it.
    EXPECT_EQ(state.CurrentRewardState(), State::AvailableToCollect);
    rewards[0]->OnCollect(rewards[0]->Reward);
    EXPECT_EQ(state.CurrentRewardState(), State::Received);

    // Disconnecting keeps the id and the reward; connecting again offers nothing.
    manager->ManagerImplementation().DisconnectAccount();
    EXPECT_FALSE(manager->AccountConnected());
    EXPECT_EQ(state.UserId(), id);
    manager->ManagerImplementation().ConnectAccount();
    EXPECT_TRUE(manager->AccountConnected());
    EXPECT_EQ(state.UserId(), id) << "the same device is the same user";
    // Three events for connect, disconnect and connect again.
    EXPECT_EQ(statusEvents, 3);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(state.CurrentRewardState(), State::Received);

    // The three keys are stored and read back.
    state.Serialize();
    // The state is stored as a number, and 2 is Received. The default of -1 makes a missing key
    // fail the check instead of passing as a state.
    EXPECT_EQ(storage.Get<std::int32_t>(FacebookStateManager::CurrentRewardStateKey, -1), 2);
    EXPECT_TRUE(storage.Get<bool>(FacebookStateManager::AccountConnectedKey, false));
    EXPECT_EQ(storage.Get<std::string>(FacebookStateManager::UserIdKey, ""), id);
    FacebookStateManager reloaded(storage);
    EXPECT_EQ(reloaded.CurrentRewardState(), State::Received);
    EXPECT_TRUE(reloaded.AccountConnected());
    EXPECT_EQ(reloaded.UserId(), id);
    rewarder.Release();
    manager->Release();
}

TEST_F(FacebookManagerTest, ACancelledOrFailedLoginChangesNothingButStillReportsItsStatus) {
    const struct {
        Outcome outcome;
        bool connectedBefore;
    } cases[] = {{Outcome::Cancel, false}, {Outcome::Fail, false}, {Outcome::Cancel, true}, {Outcome::Fail, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.outcome == Outcome::Cancel ? "cancelled" : "failed") +
                     (c.connectedBefore ? ", connected before" : ""));
        // Built without a storage, so each case starts from a clean state and leaves the fixture's
        // own state alone.
        FacebookStateManager fresh;
        // Set before the manager exists, so it plays the part of a connection from an earlier
        // session.
        fresh.SetAccountConnected(c.connectedBefore);
        const State rewardBefore = fresh.CurrentRewardState();
        FacebookManager manager(fresh, consent, nullptr);
        int events = 0;
        Subscription counted = manager.AccountConnectedStatusChangedEvent.Subscribe([&] { ++events; });
        SocialNetworkClient::SetLoginOutcome(c.outcome);
        manager.ManagerImplementation().ConnectAccount();
        EXPECT_EQ(fresh.AccountConnected(), c.connectedBefore);
        EXPECT_EQ(fresh.CurrentRewardState(), rewardBefore);
        // The event says that an attempt has ended, not that the status changed. A listener has to
        // read the state to learn the result.
        EXPECT_EQ(events, 1);
        manager.Release();
        // The client is shared by the cases, so it is restarted between them and each manager
        // meets a newly started one.
        SocialNetworkClient::Shutdown();
        SocialNetworkClient::Init();
    }
    EXPECT_TRUE(LoggedIn().empty()) << "no user was asked for";
}

// The login worked but the user's query did not: the account is connected
// and the first connection's reward offered all the same, while the id
// stored before is overwritten with nothing and the login is reported
// without an e-mail.
TEST_F(FacebookManagerTest, AFailedUserQueryAfterALoginStillConnectsButForgetsTheId) {
    for (const auto graph : {SocialNetworkClient::GraphOutcome::Fail, SocialNetworkClient::GraphOutcome::Cancel}) {
        SCOPED_TRACE(graph == SocialNetworkClient::GraphOutcome::Fail ? "failed" : "cancelled");
        // Each pass expects exactly one connected event, so the lines of the previous pass have to
        // go first.
        analytics.lines.clear();
        FacebookStateManager fresh;
        fresh.SetUserId("4711");
        FacebookManager manager(fresh, consent, nullptr);
        // A popup manager for each pass keeps an offer still open in one pass from affecting the
        // count in the next.
        PopupManager ownPopups;
        int offered = 0;
        Subscription offers = ownPopups.CurrentPopupChangedEvent.Subscribe([&](const PopupRequestPtr& r) {
            // The comparison adds 1 for a reward popup and 0 for anything else, including the
            // change to no popup.
            offered += std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(r) != nullptr;
        });
        FacebookLinkRewarder rewarder(fresh, ownPopups, facebookProperties);
        int events = 0;
        Subscription counted = manager.AccountConnectedStatusChangedEvent.Subscribe([&] { ++events; });
        // The login keeps its normal outcome; just the query for the user that follows it is made
        // to fail or cancel.
        SocialNetworkClient::SetGraphOutcome(graph);
        manager.ManagerImplementation().ConnectAccount();
        EXPECT_TRUE(fresh.AccountConnected());
        EXPECT_TRUE(SocialNetworkClient::IsLoggedIn());
        // The id set above was 4711, so the empty text shows that it was overwritten and not
        // merely left unset.
        EXPECT_EQ(fresh.UserId(), "") << "the id kept before is gone";
        EXPECT_EQ(events, 1);
        EXPECT_EQ(fresh.CurrentRewardState(), State::AvailableToCollect);
        EXPECT_EQ(offered, 1);
        EXPECT_EQ(LoggedIn(), std::vector<std::string>{
                                  R"({"kind":"event","name":"facebook_account_connected","params":{"email":""}})"});
        rewarder.Release();
        manager.Release();
        SocialNetworkClient::Shutdown();
        SocialNetworkClient::Init();
    }
}

TEST_F(FacebookManagerTest, WithdrawnConsentDisconnectsAtOnceAndHidesTheAccount) {
    auto manager = Session();
    // Consent is withdrawn before anything is connected, which already makes the account
    // unavailable but raises no status event.
    consent.Withdraw();
    EXPECT_EQ(statusEvents, 0) << "nothing connected, nothing to do";
    EXPECT_FALSE(manager->IsAvailable());
    // The answer has to be set before consent is requested, because the request then takes it as
    // the reply.
    consent.SetAnswer(true);
    consent.RequestConsent(true, nullptr, {});
    manager->ManagerImplementation().ConnectAccount();
    ASSERT_TRUE(state.AccountConnected());
    consent.Withdraw();
    EXPECT_FALSE(state.AccountConnected());
    EXPECT_FALSE(SocialNetworkClient::IsLoggedIn());
    // One event from connecting and one from the withdrawal, which disconnects within the call to
    // Withdraw.
    EXPECT_EQ(statusEvents, 2);
    manager->Release();

    // A session built without consent disconnects a stored connection.
    state.SetAccountConnected(true);
    // Consent is still withdrawn at this point, so building the session is enough to drop the
    // stored connection; no call to disconnect is needed.
    auto next = Session();
    EXPECT_FALSE(state.AccountConnected());
    next->Release();
}

TEST_F(FacebookManagerTest, WithoutAnInitialisedClientNothingConnects) {
    analytics.on = false;  // the stand-in starts only beside the analytics
    auto manager = Session();
    EXPECT_FALSE(manager->IsAvailable());
    manager->ManagerImplementation().ConnectAccount();
    // Sets the flag directly, since connecting does nothing here. Without a stored connection the
    // test could not show that disconnecting leaves it alone.
    state.SetAccountConnected(true);
    manager->ManagerImplementation().DisconnectAccount();
    EXPECT_TRUE(state.AccountConnected()) << "the disconnect did nothing either";
    EXPECT_EQ(statusEvents, 0);
    manager->Release();
}

TEST_F(FacebookManagerTest, AnUncollectedRewardIsOfferedByTheNextSessionAndABadStoredValueCostsOnlyItself) {
    // The number 1 is AvailableToCollect, a reward offered but not yet collected. The connected
    // flag gets a text where a truth value belongs; it reads as false, while the reward state and
    // the id beside it still load.
    storage.Set(FacebookStateManager::CurrentRewardStateKey, std::int32_t{1});
    storage.Set(FacebookStateManager::AccountConnectedKey, "yes");
    storage.Set(FacebookStateManager::UserIdKey, "4711");
    FacebookStateManager stored(storage);
    EXPECT_FALSE(stored.AccountConnected());
    EXPECT_EQ(stored.UserId(), "4711");
    FacebookLinkRewarder rewarder(stored, popups, facebookProperties);
    // The offer comes from building the rewarder on the stored state, without a new connection.
    ASSERT_EQ(rewards.size(), 1u);
    rewards[0]->OnCollect(rewards[0]->Reward);
    EXPECT_EQ(stored.CurrentRewardState(), State::Received);
    rewarder.Release();
}

// A social sign-in switched on or off is reported as a registration by
// its kind, until the session releases the facade.
TEST_F(FacebookManagerTest, ASocialSignInChangeIsReportedAsARegistrationByItsKind) {
    KorvGameSparksInstance instance;
    GameSparksAuthenticator authenticator{&instance, nullptr};
    GameSparksAuthenticationController controller(StorageDictionary(), nullptr, authenticator, nullptr, nullptr);
    FacebookManager manager(state, consent, controller);
    // Drops what was logged while the objects were built, so the later list starts with the first
    // toggle.
    analytics.TakeLines();
    controller.SocialAuthenticationToggledEvent.Fire(AuthenticationType::Username);
    controller.SocialAuthenticationToggledEvent.Fire(AuthenticationType::None);
    manager.Release();
    // Fired after Release, so it must leave no line. That is why two registrations are expected
    // from three events.
    controller.SocialAuthenticationToggledEvent.Fire(AuthenticationType::GameCenter);
    std::vector<std::string> registrations;
    for (const std::string& line : analytics.TakeLines())
        if (line.find("fb_mobile_complete_registration") != std::string::npos) registrations.push_back(line);
    ASSERT_EQ(registrations.size(), 2u);
    // A sign-in that is switched off is reported as well, with the kind None.
    EXPECT_NE(registrations[0].find(R"("fb_registration_method":"Username")"), std::string::npos) << registrations[0];
    EXPECT_NE(registrations[1].find(R"("fb_registration_method":"None")"), std::string::npos) << registrations[1];
}

// The loading waits up to 3 s of game time for the client, and never fails.
TEST_F(FacebookManagerTest, TheLoadingsSyncWaitsThreeSecondsForTheClientToStart) {
    // The clock starts at 100 and not at 0, so the wait has to be measured from the routine's
    // start and not from zero.
    double now = 100;
    auto manager = Session([&now] { return now; });
    Routine started = manager->ManagerImplementation().SyncWithServer();
    // The routine is stepped by hand; MoveNext returns true as long as it wants another frame.
    EXPECT_TRUE(started.MoveNext()) << "already started: one frame";
    EXPECT_FALSE(started.MoveNext());
    EXPECT_NE(analytics.lines.back().find("activate_app"), std::string::npos) << analytics.lines.back();

    // The client has to be shut down first, since the earlier start still counts. After that a new
    // start is made to hang.
    SocialNetworkClient::Shutdown();
    SocialNetworkClient::SetInitCompletes(false);
    Routine waiting = manager->ManagerImplementation().SyncWithServer();
    EXPECT_TRUE(waiting.MoveNext());
    // At 103 exactly 3 s have passed and the routine still waits; at 103.01 it gives up. The limit
    // itself therefore belongs to the waiting time.
    now = 103;
    EXPECT_TRUE(waiting.MoveNext()) << "still within the 3 s";
    now = 103.01;
    // Running out of time ends the routine in the normal way, so loading goes on with the account
    // unavailable.
    EXPECT_FALSE(waiting.MoveNext());
    EXPECT_FALSE(manager->IsAvailable());

    SocialNetworkClient::SetInitCompletes(true);
    Routine completing = manager->ManagerImplementation().SyncWithServer();
    // The start completes within the first step, so the routine ends without asking for a frame,
    // unlike the case of a client that was already running.
    EXPECT_FALSE(completing.MoveNext()) << "the completion ends the wait";
    EXPECT_TRUE(manager->IsAvailable());
    manager->Release();
}

}  // namespace
}  // namespace Korv
