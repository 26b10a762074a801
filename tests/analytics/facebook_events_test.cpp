// The social network's app events: sent only while its client library is
// initialised, zero spends skipped, the level as text.
#include <gtest/gtest.h>

#include "backend/FacebookEventsImplementation.h"
#include "backend/FacebookManager.h"
#include "backend/SocialNetworkClient.h"
#include "support/analytics/RecordingAnalyticsService.h"

namespace Korv {
namespace {

using Lines = std::vector<std::string>;

// Installs a recording service in place of the current one, creates the FacebookManager and
// compares the app events that reach the service. Creating the manager is what starts the client,
// so the service has to be ready, or switched off, before that.
class FacebookEvents : public ::testing::Test {
protected:
    FacebookEvents() { previous_ = LocalAnalyticsServices::Install(&service); }
    ~FacebookEvents() override {
        // The client's state is shared by the whole process, so it is shut down here before the
        // previous service returns; otherwise the next test would find it already initialised.
        SocialNetworkClient::Shutdown();
        LocalAnalyticsServices::Install(previous_);
    }

    Testing::RecordingAnalyticsService service;

private:
    LocalAnalyticsService* previous_ = nullptr;
};

TEST_F(FacebookEvents, SpendsLevelsAndTheActivationWhileInitialised) {
    FacebookManager manager;
    ASSERT_TRUE(SocialNetworkClient::IsInitialized());
    IFacebookEvents& events = manager.EventsImplementation();
    events.SpentCredits("Gold", 0.0f);
    events.SpentCredits("Gold", 25.0f);
    events.LevelUp(12);
    // Going into the background sends nothing; coming back sends the activation. The zero spend
    // above leaves no line either, so five calls give three events.
    manager.OnApplicationPause(true);
    manager.OnApplicationPause(false);
    EXPECT_EQ(service.TakeLines(),
              (Lines{R"({"kind":"app_event","name":"fb_mobile_spent_credits","value_to_sum":25.0,"params":{"fb_content_id":"Gold"}})",
                     R"({"kind":"app_event","name":"fb_mobile_level_achieved","params":{"fb_level":"12"}})",
                     R"({"kind":"app_event","name":"fb_mobile_activate_app","params":{}})"}));
}

TEST_F(FacebookEvents, NothingWhileTheClientIsNotInitialised) {
    service.on = false;  // analytics switched off: the client does not start
    FacebookManager manager;
    EXPECT_FALSE(SocialNetworkClient::IsInitialized());
    manager.EventsImplementation().LevelUp(3);
    manager.EventsImplementation().CompleteTutorial();
    manager.OnApplicationPause(false);
    EXPECT_TRUE(service.lines.empty());
}

}  // namespace
}  // namespace Korv
