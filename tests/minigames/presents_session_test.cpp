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
#include "buildings/BuildingPopup.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CurrencyConversionButton.h"
#include "economy/CurrencyConversionLine.h"
#include "economy/CurrencyConversionProperties.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/FlyingCurrency.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "island/RoadAgentManager.h"
#include "island/RoadAgentSpawnerView.h"
#include "island/RoadAgentView.h"
#include "island/RoadProperties.h"
#include "island/WalkerBalloon.h"
#include "island/WalkerBalloonFactory.h"
#include "island/WalkerBalloonProperties.h"
#include "island/WalkerBalloonSpawner.h"
#include "island/WalkerBalloonView.h"
#include "island/BuildingProperties.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManagerView.h"
#include "liveops/AnnouncementPopups.h"
#include "liveops/LiveOpsEventsManager.h"
#include "minigames/PresentsEventManager.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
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

// The script drives the input and the tests read the live game between frames. The helpers look
// their objects up afresh on each call and return null or false when something is not there yet,
// because the game is created and loaded while the script is already running.
class PresentsSessionTest : public Testing::GameChainTest {
protected:
    // The same step is given to the script parser and to the engine. If the two differed, the
    // frame numbers in the script would no longer match the time played.
    static constexpr double ScriptStep = 0.1;
    static constexpr double HeadlessAnswerWait = 5.0;
    // The id of the presents event in the served schedule, by which Presents() finds it on the
    // timeline.
    static constexpr std::int64_t PresentsId = 5401;

    PresentsSessionTest() {
        DeploymentSettings::Set("liveops.standin", "on");
        // A fixed seed makes the random choices, such as how many presents a balloon gives, repeat
        // from run to run.
        Random::SetSeed(11);
        DeploymentSettings::Set("content.local_packages", "true");
        engine->Web().SetSettle(HeadlessAnswerWait);
        // Of the script's actions just Pause is acted on here. The real clock moves on while the
        // engine is paused, so a long absence costs no played frames.
        Input::SetScriptActionHandler([this](const ScriptAction& action) {
            if (action.type != ScriptAction::Type::Pause) return;
            engine->SetPaused(true);
            engine->AdvanceRealTime(action.seconds);
            engine->SetPaused(false);
        });
    }
    // The handler captures this fixture, so it has to be taken out before the fixture goes.
    ~PresentsSessionTest() override { Input::SetScriptActionHandler(nullptr); }

    // Null until a bootstrapper with a model exists and loading is over. Call it again after
    // frames have run instead of keeping the pointer across a load.
    Game* CurrentGame() {
        GameBootstrapper* b = engine->FindActiveComponent<GameBootstrapper>();
        return b && b->GetModel() && !Loader::IsLoading() ? b->GetModel()->Game() : nullptr;
    }
    AnnouncementPopup* OpenAnnouncement() {
        for (AnnouncementPopup* popup : engine->FindActiveComponents<AnnouncementPopup>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }
    // The id decides which event is meant. If that event is of another class the cast gives null,
    // the same answer as when it is not on the timeline.
    std::shared_ptr<PresentsLiveOpsEvent> Presents(Game& game) {
        for (const LiveOpsEventPtr& e : game.LiveOpsEventsManager().Timeline().LiveOpsEvents())
            if (e->Id() == PresentsId) return std::dynamic_pointer_cast<PresentsLiveOpsEvent>(e);
        return nullptr;
    }
    // A missing updater or region counts as hidden, so a check for a hidden button also passes
    // before the HUD exists.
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
    // The parser puts its message here, and the assertion prints it when the script does not
    // parse.
    std::string error;
    auto script = InputScript::Parse(text.str(), "presents-session.txt", settings, error);
    ASSERT_TRUE(script) << error;
    // The player gets its own copy, while the loop below asks the local script which actions fall
    // on a frame. Both start at frame 0 and advance together.
    Input::Play(std::make_shared<InputScript>(*script));

    int pictures = 0;
    for (int frame = 0; frame < script->EndFrame(); ++frame) {
        // Null on a frame without actions. The picture flag can be set only when it is not null,
        // which is why the later loop may use it unchecked.
        const auto* actions = script->ActionsFor(frame);
        bool picture = false;
        if (actions)
            for (const ScriptAction& action : *actions) picture |= action.type == ScriptAction::Type::Screenshot;
        // A display is made just for the frames that take a picture, and attached before the step
        // so that this very frame is drawn to it. The other frames run without one.
        std::unique_ptr<Display> display;
        if (picture) {
            display = Display::Create(DisplayOptions{});
            ASSERT_NE(display, nullptr);
            display->Attach(*engine);
        }
        engine->Advance(ScriptStep);
        if (!picture) continue;
        // The game is looked up after the step, since this frame may have finished the loading.
        Game* game = CurrentGame();
        for (const ScriptAction& action : *actions) {
            if (action.type != ScriptAction::Type::Screenshot) continue;
            ++pictures;
            ASSERT_TRUE(display->SaveScreenshot(action.file)) << action.file;
            ASSERT_NE(game, nullptr) << action.file;
            auto presents = Presents(*game);
            AnnouncementPopup* popup = OpenAnnouncement();
            PresentsEventManager& manager = game->PresentsEventManager();
            // The three pictures taken after the end are handled first and leave with continue, so
            // they never reach the check that the event is still on the timeline.
            if (action.file == "presents-last-chance.png") {
                // Past the end with no milestone reached: the first one for gold.
                ASSERT_NE(manager.CurrentPresentsEvent(), nullptr);
                EXPECT_EQ(manager.CurrentState(), PresentsEvent::State::Expired);
                auto* shown = engine->FindActiveComponent<PresentsEventPopup>();
                ASSERT_NE(shown, nullptr) << "the last chance opens the popup by itself";
                EXPECT_TRUE(shown->LastChanceShown());
                // No milestone was reached, so the last chance has to offer the first one.
                EXPECT_EQ(shown->SelectedMilestone(), manager.CurrentPresentsEvent()->Milestones()[0]);
                EXPECT_EQ(static_cast<int>(manager.CurrentPresentsEvent()->LastChanceRewardPrice().Value), 15);
                continue;
            }
            if (action.file == "presents-ended.png") {
                // The last chance pays like a normal collect: its 2,500 are included in the 5,000
                // cash, and the gold drops from 25 by the price of 15 to 10.
                EXPECT_EQ(game->GameState().Balance()->GetValue("Cash"), 5000) << "the first milestone's 2,500 bought";
                EXPECT_EQ(game->GameState().Balance()->GetValue("Gold"), 10) << "for 15 of the 25 gold";
                GenericPopup* thanks = nullptr;
                for (GenericPopup* g : engine->FindActiveComponents<GenericPopup>())
                    if (g->IsOpen() && g->AnalyticsScreenName() == "presents_event_end") thanks = g;
                EXPECT_NE(thanks, nullptr) << "the closing thanks";
                continue;
            }
            if (action.file == "presents-confetti.png") {
                // A fountain object without pieces does not count, so this also shows that the
                // particles are still in the air.
                bool confetti = false;
                for (ParticleSystem* system : engine->FindActiveComponents<ParticleSystem>())
                    confetti |= system->GetGameObject()->Name() == "ConfettiFountain" && system->ParticleCount() > 0;
                EXPECT_TRUE(confetti) << "the thanks closed under confetti";
                EXPECT_EQ(engine->FindActiveComponent<PresentsEventPopup>(), nullptr);
                continue;
            }
            ASSERT_NE(presents, nullptr) << action.file << ": the schedule's presents event";
            if (action.file == "presents-soon.png") {
                // During the pre-start the manager already follows the event, but the HUD button
                // must stay hidden until it runs.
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
                // The event's picture is the second image found under the button, so adding
                // another image ahead of it would shift this index.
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
        // The display is detached before it goes out of scope at the end of this pass, so the
        // engine does not keep drawing to it.
        display->Detach();
    }
    // The checks above run only when their picture comes up, so a script that lost one would pass
    // unnoticed. The seven are soon, start, hud, popup, last chance, ended and confetti.
    EXPECT_EQ(pictures, 7);
    EXPECT_EQ(engine->FindActiveComponent<PresentsEventPopup>(), nullptr) << "closed again";
}

// The player's own way to a milestone, on the seeded random source: taps on
// the present balloons the cars carry, the presents turned into tickets in
// five bakeries, and the first milestone collected in the popup the HUD's
// presents button opens. "presents-collect.png" shows its reward flying
// and the selection moved on to the next milestone.
class PresentsCollectPlayTest : public PresentsSessionTest {
protected:
    Island& Own(Game& game) { return *game.IslandsManager().GetIsland(IslandId::Island01); }
    std::int64_t Held(Game& game, const char* currency) { return game.GameState().Balance()->GetValue(currency); }
    // Null both when no popup view exists and when that view has no popup on top.
    Popup* TopPopup() {
        auto* popups = engine->FindActiveComponent<PopupManagerView>();
        return popups ? popups->TopPopup() : nullptr;
    }
    // The pointer moves to the spot one frame before the press. The frames run afterwards must be
    // enough for the press and release to play out and for the game to respond.
    void TapAt(Vector2 at, int frames = 20) {
        PastPresentsTutorials();
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    // This play is about the event itself: a presents tutorial that begins
    // (tickets or presents in hand) counts as taught. Its finish remembers
    // the event, so it does not come back.
    void PastPresentsTutorials() {
        // Called before each tap, so a presents tutorial that began since the last one is finished
        // first. Other tutorials are left running.
        Game* current = CurrentGame();
        Tutorial* active = current ? current->TutorialManager().ActiveTutorial() : nullptr;
        if (active && (active->Type() == TutorialType::PresentsEventPopup ||
                       active->Type() == TutorialType::PresentsEventConversion))
            active->Finish();
    }
    // Two rows of seven new roads, so the island has cars to carry balloons.
    void LayRoads(Game& game) {
        // Rows are scanned for seven open cells side by side, and each row gives at most one such
        // stretch. Stepping two rows at a time keeps an empty row between the roads. If the island
        // has too little room, fewer roads are laid and nothing fails here.
        Island& island = Own(game);
        auto road = game.Properties().GetProperties<RoadProperties>("Road");
        ASSERT_NE(road, nullptr);
        int placed = 0;
        const GridSize size = island.IsometricGrid().Size();
        for (int v = 0; v < size.v && placed < 14; v += 2) {
            int run = 0;
            for (int u = 0; u < size.u; ++u) {
                // The run counts open cells in a row and falls back to 0 at a blocked one. With u
                // from 3 to 9 open it reaches 7 at u = 9, and the road is laid on 3 to 9.
                run = island.IsOpenArea(GridArea({u, v}, {1, 1}), road->SurfaceType(), nullptr) ? run + 1 : 0;
                if (run == 7) {
                    for (int k = u - 6; k <= u; ++k) island.PlaceRoad(road, {k, v});
                    placed += 7;
                    break;
                }
            }
        }
        island.RoadAgentManager().SpawnRoadAgents(false);
        Frames(75, Step);
    }
    // A present balloon on the first car, tapped where it shows on screen;
    // false when no car carries it into view.
    bool TapAPresentBalloon(Game& game) {
        // The balloon comes straight from the factory, without waiting for the spawner to pick
        // this kind. The tap itself takes the player's way, through the screen position of the
        // bubble.
        Island& island = Own(game);
        const auto& agents = island.RoadAgentManager().AllActiveRoadAgents();
        if (agents.empty()) return false;
        const auto agent = agents.front();
        // A car that already carries a balloon loses it first, so that the one under test takes
        // its place.
        if (agent->WalkerBalloon()) agent->WalkerBalloon()->Expire();
        auto balloon = island.WalkerBalloonSpawner().Factory().CreateBalloon(
            game.Properties().GetProperties<WalkerBalloonProperties>("presentBalloon"), agent->WalkerType());
        if (!balloon) return false;
        agent->SetWalkerBalloon(balloon);
        // The views follow the model over frames, so the bubble can be looked up only after some
        // have run.
        Frames(2, Step);
        RoadAgentView* view = engine->FindActiveComponent<RoadAgentSpawnerView>()->FindView(*agent);
        WalkerBalloonView* bubble = view ? view->BalloonView() : nullptr;
        if (!bubble) return false;
        const RectF rect = UI::RectTransform::Of(bubble->GetGameObject())->WorldRect();
        // The middle of the bubble in world space: a rect at x = 10 with width 4 gives 12. The
        // camera then turns it into the screen point to tap.
        const Vector3 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0};
        TapAt(IslandCamera()->WorldToScreenPoint(centre).XY(), 8);
        // A collected balloon is expired. If the tap missed, it is still alive and the caller gets
        // false.
        return balloon->Expired();
    }
    // The ribbons' XP lifts the new player a level: its popup's Continue,
    // once the strip has shown.
    void ContinuePastLevelUps() {
        // The wait is bounded and its result ignored, since a tap need not bring a level-up. With
        // no popup the loop below returns at once.
        engine->AdvanceUntil([&] { return TopPopup() != nullptr; }, Step, 40);
        // One ribbon may lift more than one level, so up to three popups are worked through in
        // turn.
        for (int popups = 0; popups < 3; ++popups) {
            Popup* top = TopPopup();
            if (!top) return;
            KorvButton* next = nullptr;
            engine->AdvanceUntil(
                [&] {
                    // The button must lie under the top popup, because its name alone could match
                    // one in another popup.
                    for (KorvButton* b : engine->FindActiveComponents<KorvButton>())
                        if (b->GetGameObject()->Name() == "ContinueButton" && Under(b->GetGameObject(), top->GetGameObject()))
                            next = b;
                    return next != nullptr;
                },
                Step, 100);
            // A popup without a Continue button is not a level-up and stays open for the caller.
            if (!next) return;
            TapAt(Centre(next), 40);
        }
    }
    Vector2 OnScreen(const Building& building) {
        return ScreenOf(building.Area().Index);
    }
};

TEST_F(PresentsCollectPlayTest, BalloonsPresentsBecomeTicketsInBakeriesAndReachTheFirstMilestone) {
    // The shipped session up to the running event's HUD.
    std::ifstream file(std::string(HF_SOURCE_DIR) + "/docs/presents-session.txt");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const std::string whole = text.str();
    // The script is cut just before its HUD picture. The check matters because substr with npos
    // would quietly play the whole session, past the end of the event.
    const std::size_t cut = whole.find("screenshot presents-hud.png");
    ASSERT_NE(cut, std::string::npos);
    PlayScriptText(whole.substr(0, cut), "presents-session.txt", [](const std::string&, Game*) {});
    Game* game = CurrentGame();
    ASSERT_NE(game, nullptr);
    PresentsEventManager& manager = game->PresentsEventManager();
    ASSERT_EQ(manager.CurrentState(), PresentsEvent::State::Enabled);
    auto event = manager.CurrentPresentsEvent();
    const auto first = event->Milestones()[0];
    ASSERT_EQ(first->Milestone(), 10);

    // Five presents make two tickets: 25 presents for the first milestone's 10.
    LayRoads(*game);
    // Presents already held mean fewer taps are needed, so they enter the upper bound below.
    const std::int64_t presentsBefore = Held(*game, "Present");
    int taps = 0;
    // The limit of 40 stops the loop if balloons are tapped but pay nothing. One present a tap
    // would need at most 25.
    while (Held(*game, "Present") < 25 && taps < 40) {
        ASSERT_TRUE(TapAPresentBalloon(*game)) << "tap " << taps << ": the balloon was collected";
        ++taps;
    }
    ASSERT_GE(Held(*game, "Present"), 25);
    // Integer division gives 25 / 3 = 8, so at least 8 taps are required. From nothing, at three a
    // tap, it would take 9, which leaves one to spare.
    EXPECT_GT(taps, 25 / 3 - 1) << "one to three presents a tap";
    EXPECT_LE(taps, 25 - static_cast<int>(presentsBefore));
    Frames(30, Step);  // the presents fly to their bar

    // Five bakeries on open grass by the roads, each running the conversion
    // the player starts in its popup.
    auto bakeryKind = game->Properties().GetProperties<BuildingProperties>("commercialBakery");
    ASSERT_NE(bakeryKind, nullptr);
    Island& island = Own(*game);
    std::vector<CommercialBuilding*> bakeries;
    // Both loops test the count, so the search stops as soon as the fifth bakery stands.
    for (int v = 1; v < island.IsometricGrid().Size().v && bakeries.size() < 5; ++v)
        for (int u = 0; u < island.IsometricGrid().Size().u && bakeries.size() < 5; ++u) {
            const Vector2 at = ScreenOf({u, v});
            if (at.x < 200 || at.x > 1080 || at.y < 200 || at.y > 520) continue;  // clear of the HUD
            if (!island.IsOpenArea(GridArea({u, v}, {1, 1}), bakeryKind->SurfaceType(), nullptr)) continue;
            auto placed = island.PlaceBuilding(bakeryKind, {u, v}, true, true, true, false);
            // The list takes just buildings that are really commercial ones, so a failed placement
            // shows up as a count below five.
            if (auto* b = dynamic_cast<CommercialBuilding*>(placed.get())) bakeries.push_back(b);
            // Together with the loop's own step this skips a cell: after a bakery at u = 4 the
            // next cell tried is u = 6.
            ++u;  // a cell apart, so each tap finds its own
        }
    ASSERT_EQ(bakeries.size(), 5u);
    Frames(10, Step);
    // A first tap cuts a new bakery's opening ribbon (their XP lifts the
    // new player a level), a later one opens its popup.
    for (CommercialBuilding* bakery : bakeries) {
        BuildingPopup* popup = nullptr;
        // Four taps leave room for the ribbon and for popups in between. A tap that brings no
        // building popup is followed by clearing level-ups, which would otherwise cover the
        // bakery.
        for (int tap = 0; tap < 4 && !popup; ++tap) {
            TapAt(OnScreen(*bakery), 30);
            popup = dynamic_cast<BuildingPopup*>(TopPopup());
            if (!popup) ContinuePastLevelUps();
        }
        ASSERT_NE(popup, nullptr) << "a tap opens the bakery's popup";
        CurrencyConversionButton* presents = nullptr;
        // A bakery's popup can offer several conversions, so the button is picked by the currency
        // it takes.
        for (auto* button : engine->FindActiveComponents<CurrencyConversionButton>())
            if (button->Properties() && button->Properties()->FromCurrency().IsMatchingName("Present")) presents = button;
        ASSERT_NE(presents, nullptr) << "the bakery offers the presents' conversion";
        ASSERT_NE(presents->Button(), nullptr);
        TapAt(Centre(presents->Button()));
        EXPECT_TRUE(bakery->IsConverting());
        // Starting the conversion may already have closed the popup, so it is closed by hand only
        // while it is still on top. It would otherwise cover the next bakery.
        if (TopPopup() == popup) popup->OnCloseClicked();
        Frames(20, Step);
    }
    // Five bakeries take five presents each. The last balloon can lift the count from 24 to 27 at
    // most, so up to 2 remain.
    EXPECT_LT(Held(*game, "Present"), 5) << "25 presents paid";

    // A quarter of an hour on, a tap on each bakery collects its tickets.
    Frames(185, 5.0);
    // The 185 steps of 5 seconds make 925 seconds, just over fifteen minutes. Tapping goes on
    // until the bakery holds no more tickets, with six tries at most. The behaviour is asked for
    // again each time because it can be missing.
    for (CommercialBuilding* bakery : bakeries)
        for (int tap = 0; tap < 6 && bakery->ProfitCollectBehaviour() &&
                          bakery->ProfitCollectBehaviour()->Profit()->Contains("Ticket");
             ++tap)
            TapAt(OnScreen(*bakery), 6);
    Frames(30, Step);
    // Five conversions of two tickets each give exactly the 10 that the first milestone needs.
    EXPECT_EQ(Held(*game, "Ticket"), 10);
    EXPECT_TRUE(first->CanCollect());

    // The HUD's presents button opens the popup on the reached milestone;
    // its Collect pays it, and the selection moves on.
    auto* hudButton = engine->FindActiveComponent<HUDPresentsEventButton>();
    ASSERT_NE(hudButton, nullptr);
    TapAt(Centre(hudButton), 30);
    auto* shown = engine->FindActiveComponent<PresentsEventPopup>();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->IsOpen());
    // The opening animation has to finish first, as the selection is read right after it.
    ASSERT_TRUE(engine->AdvanceUntil([&] { return !shown->AnimationRunning(); }, Step, 600)) << "the bar fills up";
    EXPECT_EQ(shown->SelectedMilestone(), first);
    KorvButton* collect = nullptr;
    // The name is matched within this popup, so a collect button elsewhere on the screen is not
    // tapped by mistake.
    for (KorvButton* b : engine->FindActiveComponents<KorvButton>())
        if (b->GetGameObject()->Name() == "CollectButton" && Under(b->GetGameObject(), shown->GetGameObject())) collect = b;
    ASSERT_NE(collect, nullptr);
    // The cash is read just before the collect, because the play so far, level-ups included, may
    // have changed it. Only the difference of 2,500 is checked.
    const std::int64_t cash = Held(*game, "Cash");
    // Four frames are enough for the collect to register and few enough that the reward is still
    // flying for the next check and the picture.
    TapAt(Centre(collect), 4);
    EXPECT_TRUE(first->IsCollected());
    EXPECT_EQ(Held(*game, "Cash"), cash + 2500);
    EXPECT_FALSE(engine->FindActiveComponents<FlyingCurrency>().empty()) << "the reward flies";
    ASSERT_TRUE(Picture("presents-collect.png"));
    EXPECT_TRUE(shown->AnimationRunning()) << "a pause, then the bar fills on to the next milestone";
    // The next milestone is selected once this second animation has run, so the test waits for its
    // end before looking.
    ASSERT_TRUE(engine->AdvanceUntil([&] { return !shown->AnimationRunning(); }, Step, 400));
    EXPECT_EQ(shown->SelectedMilestone(), event->Milestones()[1]) << "the selection moves on";
}

}  // namespace
}  // namespace Korv
