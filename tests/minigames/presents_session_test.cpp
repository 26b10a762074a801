// The shipped presents session (docs/presents-session.txt) played in the game
// as its headless run plays it: a new install against the game's own
// loopback stand-in serving data/LiveOps. At each picture the game shows
// what the picture is meant to show; the pictures are written into the
// working folder. Past the end the last chance is bought and the closing
// thanks goes under confetti.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/DeploymentSettings.h"
#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/hud/HUDPresentsEventButton.h"
#include "liveops/AnnouncementPopups.h"
#include "liveops/LiveOpsEventsManager.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/presents/PresentsEventAnnouncementPopup.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "minigames/presents/PresentsLiveOpsEvent.h"
#include "support/game/GameChainFixture.h"
#include "economy/GameState.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/HUDRegionUpdater.h"

namespace Korv {
namespace {

class PresentsSessionTest : public Testing::GameChainTest {
protected:
    static constexpr double ScriptStep = 0.1;
    static constexpr double HeadlessAnswerWait = 5.0;
    static constexpr std::int64_t PresentsId = 5401;

    PresentsSessionTest() {
        DeploymentSettings::Set("liveops.standin", "on");
        Random::SetSeed(11);
        DeploymentSettings::Set("content.local_packages", "true");
        engine->Web().SetSettle(HeadlessAnswerWait);
        Input::SetScriptActionHandler([this](const ScriptAction& action) {
            if (action.type != ScriptAction::Type::Pause) return;
            engine->SetPaused(true);
            engine->AdvanceRealTime(action.seconds);
            engine->SetPaused(false);
        });
    }
    ~PresentsSessionTest() override { Input::SetScriptActionHandler(nullptr); }

    Game* CurrentGame() {
        GameBootstrapper* b = engine->FindActiveComponent<GameBootstrapper>();
        return b && b->GetModel() && !Loader::IsLoading() ? b->GetModel()->Game() : nullptr;
    }
    AnnouncementPopup* OpenAnnouncement() {
        for (AnnouncementPopup* popup : engine->FindActiveComponents<AnnouncementPopup>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
    std::shared_ptr<PresentsLiveOpsEvent> Presents(Game& game) {
        for (const LiveOpsEventPtr& e : game.LiveOpsEventsManager().Timeline().LiveOpsEvents())
            if (e->Id() == PresentsId) return std::dynamic_pointer_cast<PresentsLiveOpsEvent>(e);
        return nullptr;
    }
    bool ButtonShown() {
        auto* regions = engine->FindActiveComponent<HUDRegionUpdater>();
        HUDRegion* region = regions ? regions->FindRegion(HUDRegionType::PresentsEventButton) : nullptr;
        return region && region->IsVisible();
    }
};

TEST_F(PresentsSessionTest, ThePresentsAreAnnouncedThenRunWithTheirHUDButton) {
    std::ifstream file(std::string(HF_SOURCE_DIR) + "/docs/presents-session.txt");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    InputScriptSettings settings;
    settings.stepSeconds = ScriptStep;
    std::string error;
    auto script = InputScript::Parse(text.str(), "presents-session.txt", settings, error);
    ASSERT_TRUE(script) << error;
    Input::Play(std::make_shared<InputScript>(*script));

    int pictures = 0;
    for (int frame = 0; frame < script->EndFrame(); ++frame) {
        const auto* actions = script->ActionsFor(frame);
        bool picture = false;
        if (actions)
            for (const ScriptAction& action : *actions) picture |= action.type == ScriptAction::Type::Screenshot;
        std::unique_ptr<Display> display;
        if (picture) {
            display = Display::Create(DisplayOptions{});
            ASSERT_NE(display, nullptr);
            display->Attach(*engine);
        }
        engine->Advance(ScriptStep);
        if (!picture) continue;
        Game* game = CurrentGame();
        for (const ScriptAction& action : *actions) {
            if (action.type != ScriptAction::Type::Screenshot) continue;
            ++pictures;
            ASSERT_TRUE(display->SaveScreenshot(action.file)) << action.file;
            ASSERT_NE(game, nullptr) << action.file;
            auto presents = Presents(*game);
            AnnouncementPopup* popup = OpenAnnouncement();
            PresentsEventManager& manager = game->PresentsEventManager();
            if (action.file == "presents-last-chance.png") {
                // Past the end with no milestone reached: the first one for gold.
                ASSERT_NE(manager.CurrentPresentsEvent(), nullptr);
                EXPECT_EQ(manager.CurrentState(), PresentsEvent::State::Expired);
                auto* shown = engine->FindActiveComponent<PresentsEventPopup>();
                ASSERT_NE(shown, nullptr) << "the last chance opens the popup by itself";
                EXPECT_TRUE(shown->LastChanceShown());
                EXPECT_EQ(shown->SelectedMilestone(), manager.CurrentPresentsEvent()->Milestones()[0]);
                EXPECT_EQ(static_cast<int>(manager.CurrentPresentsEvent()->LastChanceRewardPrice().Value), 15);
                continue;
            }
            if (action.file == "presents-ended.png") {
                EXPECT_EQ(game->GameState().Balance()->GetValue("Cash"), 5000) << "the first milestone's 2,500 bought";
                EXPECT_EQ(game->GameState().Balance()->GetValue("Gold"), 10) << "for 15 of the 25 gold";
                GenericPopup* thanks = nullptr;
                for (GenericPopup* g : engine->FindActiveComponents<GenericPopup>())
                    if (g->IsOpen() && g->AnalyticsScreenName() == "presents_event_end") thanks = g;
                EXPECT_NE(thanks, nullptr) << "the closing thanks";
                continue;
            }
            if (action.file == "presents-confetti.png") {
                bool confetti = false;
                for (ParticleSystem* system : engine->FindActiveComponents<ParticleSystem>())
                    confetti |= system->GetGameObject()->Name() == "ConfettiFountain" && system->ParticleCount() > 0;
                EXPECT_TRUE(confetti) << "the thanks closed under confetti";
                EXPECT_EQ(engine->FindActiveComponent<PresentsEventPopup>(), nullptr);
                continue;
            }
            ASSERT_NE(presents, nullptr) << action.file << ": the schedule's presents event";
            if (action.file == "presents-soon.png") {
                EXPECT_TRUE(presents->IsPreStart());
                ASSERT_NE(popup, nullptr);
                EXPECT_NE(dynamic_cast<PresentsEventAnnouncementPopup*>(popup), nullptr) << "its pre-start announcement";
                ASSERT_NE(manager.CurrentPresentsEvent(), nullptr) << "followed from the pre-start";
                EXPECT_EQ(manager.CurrentState(), PresentsEvent::State::PreStart);
                EXPECT_FALSE(ButtonShown());
            } else if (action.file == "presents-start.png") {
                EXPECT_TRUE(presents->IsActive());
                ASSERT_NE(popup, nullptr);
                EXPECT_NE(dynamic_cast<PresentsEventAnnouncementPopup*>(popup), nullptr) << "its start announcement";
                EXPECT_EQ(manager.CurrentState(), PresentsEvent::State::Enabled) << "content loaded, running";
                ASSERT_NE(manager.LoadedAssets(), nullptr);
                EXPECT_EQ(manager.CurrentPresentsEvent()->Milestones().size(), 5u);
            } else if (action.file == "presents-hud.png") {
                EXPECT_EQ(popup, nullptr);
                EXPECT_TRUE(ButtonShown());
                auto* button = engine->FindActiveComponent<HUDPresentsEventButton>();
                ASSERT_NE(button, nullptr);
                auto* image = button->GetGameObject()->GetComponentsInChildren<UI::Image>(true)[1];
                EXPECT_EQ(image->GetSprite(), manager.LoadedAssets()->HUDImage()) << "dressed with the event's picture";
            } else if (action.file == "presents-popup.png") {
                auto* shown = engine->FindActiveComponent<PresentsEventPopup>();
                ASSERT_NE(shown, nullptr) << "the button opens the presents popup";
                EXPECT_TRUE(shown->IsOpen());
                EXPECT_EQ(shown->SelectedMilestone(), manager.CurrentPresentsEvent()->Milestones()[0]);
                EXPECT_TRUE(shown->CollectShown());
                EXPECT_FALSE(shown->LastChanceShown());
            }
        }
        display->Detach();
    }
    EXPECT_EQ(pictures, 7);
    EXPECT_EQ(engine->FindActiveComponent<PresentsEventPopup>(), nullptr) << "closed again";
}

}  // namespace
}  // namespace Korv
