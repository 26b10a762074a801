// The shipped live-ops session (docs/liveops-session.txt) played in the game
// as its headless run plays it: a new install against the game's own
// loopback stand-in serving data/LiveOps (schedule and announcement
// packages), every answer on the frame after its request as headless. At
// each of its pictures the game shows what the picture is meant to show,
// and analytics hears of the events; the pictures are written into the
// working folder. A change that moves what the script taps breaks this first.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "analytics/Analytics.h"
#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "game/Game.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/hud/HUDLiveOpsEventButton.h"
#include "game/hud/LevelExtraXPEventView.h"
#include "liveops/AnnouncementPopups.h"
#include "liveops/BuildingPackEventPopupRequest.h"
#include "liveops/ExtraXPEvent.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/game/GameChainFixture.h"

namespace Korv {
namespace {

class LiveOpsSessionTest : public Testing::GameChainTest {
protected:
    static constexpr std::int64_t WelcomeId = 5101;
    static constexpr std::int64_t ExtraXPId = 5102;

    LiveOpsSessionTest() {
        // As shipped: the stand-in's schedule and its announcement packages.
        PlayAsShipped();
        // Fixed draws: a walker, balloon or token chest placed at random can
        // take the script's collect tap.
        Random::SetSeed(11);
    }
    AnnouncementPopup* OpenAnnouncement() {
        for (AnnouncementPopup* popup : engine->FindActiveComponents<AnnouncementPopup>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
    static LiveOpsEventPtr EventOf(Game& game, std::int64_t id) {
        for (const LiveOpsEventPtr& e : game.LiveOpsEventsManager().Timeline().LiveOpsEvents())
            if (e->Id() == id) return e;
        return nullptr;
    }
    HUDLiveOpsEventButton* ExtraXPButton() {
        for (HUDLiveOpsEventButton* button : engine->FindActiveComponents<HUDLiveOpsEventButton>())
            if (button->LiveOpsEventType() == LiveOpsEventType::ExtraXP) return button;
        return nullptr;
    }
    // The HUD's own level bar's view (the popup currency bars carry another).
    LevelExtraXPEventView* ShowingLevelView() {
        for (LevelExtraXPEventView* view : engine->FindActiveComponents<LevelExtraXPEventView>())
            if (view->ShowsExtraXPFill()) return view;
        return nullptr;
    }

    int Participations(std::int64_t id) const {
        const std::string needle = "\"liveops_event_id\":" + std::to_string(id) + ",";
        return static_cast<int>(std::count_if(analytics.service.lines.begin(), analytics.service.lines.end(), [&](const std::string& line) {
            return line.find("liveops_event_participated") != std::string::npos && line.find(needle) != std::string::npos;
        }));
    }

    Testing::AnalyticsTestScope analytics;
};

TEST_F(LiveOpsSessionTest, EachPictureShowsWhatTheScriptSaysAndAnalyticsHearsOfTheEvents) {
    const int pictures = PlayScript("liveops-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        LiveOpsEventPtr welcome = EventOf(*game, WelcomeId);
        LiveOpsEventPtr extraXP = EventOf(*game, ExtraXPId);
        AnnouncementPopup* popup = OpenAnnouncement();
        const double multiplier = game->LiveOpsEventsManager().QueryManager().GetXPMultiplier().ToDouble();
        if (file == "liveops-welcome.png") {
            ASSERT_NE(welcome, nullptr);
            EXPECT_TRUE(welcome->IsActive());
            ASSERT_NE(popup, nullptr);
            EXPECT_NE(dynamic_cast<BasicAnnouncementPopup*>(popup), nullptr) << "the welcome's own popup";
            EXPECT_TRUE(popup->BackgroundShown()) << "its picture came with its package";
            ASSERT_NE(extraXP, nullptr) << "the weekend is known from the start";
            EXPECT_FALSE(extraXP->HasPreStarted());
        } else if (file == "liveops-xp-soon.png") {
            ASSERT_NE(extraXP, nullptr);
            EXPECT_TRUE(extraXP->IsPreStart());
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(multiplier, 1.0) << "not yet";
        } else if (file == "liveops-xp-active.png") {
            ASSERT_NE(extraXP, nullptr);
            EXPECT_TRUE(extraXP->IsActive());
            ASSERT_NE(popup, nullptr);
            auto request = popup->GetRequest<ExtraXPEventAnnouncementPopupRequest>();
            ASSERT_NE(request, nullptr) << "the start announcement, with the multiplier";
            EXPECT_EQ(request->Multiplier(), 2.0f);
            EXPECT_EQ(multiplier, 2.0);
        } else if (file == "liveops-xp-bar.png") {
            EXPECT_EQ(popup, nullptr) << "the announcement was closed";
            EXPECT_NE(ShowingLevelView(), nullptr) << "the level bar's extra-XP fill";
            HUDLiveOpsEventButton* button = ExtraXPButton();
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->IsVisible());
            ASSERT_NE(button->ShownEvent(), nullptr);
            EXPECT_EQ(button->ShownEvent()->Id(), ExtraXPId);
        } else if (file == "liveops-xp-pling.png") {
            LevelExtraXPEventView* view = ShowingLevelView();
            ASSERT_NE(view, nullptr);
            EXPECT_NE(view->LastPling(), nullptr) << "the collect's XP landed multiplied";
        } else if (file == "liveops-xp-end.png") {
            EXPECT_TRUE(game->LiveOpsEventsManager().EndedEvents().contains(ExtraXPId) ||
                        (extraXP && extraXP->HasExpired()))
                << "the weekend is over";
            EXPECT_EQ(multiplier, 1.0);
            ASSERT_NE(popup, nullptr) << "its end announcement";
            HUDLiveOpsEventButton* button = ExtraXPButton();
            if (button) {
                EXPECT_EQ(button->ShownEvent(), nullptr) << "the event button has gone";
            }
        }
    });
    EXPECT_EQ(pictures, 6);

    // Each start announcement closed once: the welcome and the weekend.
    for (const std::string& participated :
         {std::string(R"({"kind":"event","name":"liveops_event_participated","params":{"liveops_event_id":5101,"liveops_event":"Announcement"}})"),
          std::string(R"({"kind":"event","name":"liveops_event_participated","params":{"liveops_event_id":5102,"liveops_event":"ExtraXP"}})")})
        EXPECT_EQ(std::count(analytics.service.lines.begin(), analytics.service.lines.end(), participated), 1) << participated;
    auto propertySet = [&](std::string_view name, const std::string& value) {
        return std::find(analytics.service.userProperties.begin(), analytics.service.userProperties.end(),
                         std::pair<std::string, std::string>(std::string(name), value)) !=
               analytics.service.userProperties.end();
    };
    // The weekly challenges run beside them, in their first week.
    EXPECT_TRUE(propertySet(Analytics::UserPropertyLiveOpsActiveEvents, "_5101_5102_5301-0_"));
    EXPECT_TRUE(propertySet(Analytics::UserPropertyLiveOpsAbGroup, "_1a_")) << "the welcome's test 1, group a";
}

// The decoration packs' popup is still up when the player quits: the next
// start shows it again. Only the player's close counts as taking part, once;
// the quit's own close of the popup was counted too, and came again after.
TEST_F(LiveOpsSessionTest, APackPopupLeftOpenAtQuitCountsItsParticipationOnce) {
    constexpr std::int64_t PacksId = 5202;
    auto packsPopup = [&]() -> AnnouncementPopup* {
        AnnouncementPopup* popup = OpenAnnouncement();
        return popup && popup->GetRequest<BuildingPackEventPopupRequest>() ? popup : nullptr;
    };
    const int before = PlayScriptText(std::string(ToTheIsland) + R"(
tap 640 563                 # the weekly challenges' start announcement: play now
wait 2s
tap 902 187                 # close the welcome
wait 2s
pause 3d                    # day 3: the packs
wait 26s
tap 640 450
wait 20s
tap 902 78                  # the presents event's start announcement comes first: close it
wait 2s
screenshot packs-up.png
quit
)", "packs-quit.txt", [&](const std::string&, Game* game) {
        ASSERT_NE(game, nullptr);
        EXPECT_NE(packsPopup(), nullptr);
    });
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(engine->HasQuit());
    EXPECT_EQ(Participations(PacksId), 0) << "the quit closed it, not the player";

    Relaunch();
    const int after = PlayScriptText(std::string(ToTheIsland) + R"(
screenshot packs-again.png
tap 902 78                  # close it
wait 2s
screenshot packs-closed.png
)", "packs-again.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        if (file == "packs-again.png") {
            EXPECT_NE(packsPopup(), nullptr) << "not closed by the player, so shown again";
            return;
        }
        EXPECT_EQ(packsPopup(), nullptr) << "closed";
        EXPECT_EQ(Participations(PacksId), 1);
        LiveOpsEventPtr packs = EventOf(*game, PacksId);
        ASSERT_NE(packs, nullptr);
        EXPECT_TRUE(packs->HasShownStartAnnouncement());
    });
    EXPECT_EQ(after, 2);
}

}  // namespace
}  // namespace Korv
