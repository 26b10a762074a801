// The level view's level-up runs and the city bars' two calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/hud/HUDCityProgressBars.h"
#include "game/hud/HUDFixture.h"
#include "economy/LevelUpPopupRequest.h"
#include "island/IslandInput.h"
#include "shop/OneTimeOfferPopupRequest.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

// Has no content because the request below needs nothing but a type to identify its popup by.
struct OtherPopup {};
// Neither a level-up nor an offer, so the fixture's listener leaves it out of the recorded order.
class OtherRequest : public PopupRequest {
public:
    OtherRequest() : PopupRequest(typeid(OtherPopup)) {}
};

// Records what the player would see during level-ups: the popups in order, and the levels reported
// as visually reached. Game state may already be several levels ahead of both.
class HUDLevelViewTest : public Testing::HUDTest {
protected:
    HUDLevelViewTest() {
        Testing::UseShippedLocalization("English");
        BuildHUD();
        level = scene.hud->GetHUDLevelView();
        // Casting a null request gives null again, so a change to "no popup" passes through both
        // branches and records nothing.
        Popups().CurrentPopupChangedEvent.Add([this](PopupRequestPtr r) {
            if (auto up = std::dynamic_pointer_cast<LevelUpPopupRequest>(r)) {
                // The same popup may be announced more than once in a row; a repeat of the last
                // entry is dropped, so "level 2" twice running counts as one.
                if (order.empty() || order.back() != "level " + std::to_string(up->Level))
                    order.push_back("level " + std::to_string(up->Level));
            } else if (std::dynamic_pointer_cast<OneTimeOfferPopupRequest>(r)) {
                if (order.empty() || order.back() != "offer") order.push_back("offer");
            }
        });
        // Kept apart from the popup order, because a popup being shown does not yet make its level
        // visually reached; closing it does.
        State().VisuallyLevelledUpEvent.Add([this](std::int32_t l) { visually.push_back(l); });
    }
    // Closes the open popup the way the player would.
    void CloseTop() {
        PopupRequestPtr top = Popups().TopPopupRequest();
        // A failed assertion here leaves this helper only. The calling test goes on, and its later
        // checks report what follows from it.
        ASSERT_NE(top, nullptr);
        Popups().ClosePopup(top, true);
    }
    std::string Label() { return scene.hud->GetHUDLevelView()->GetGameObject()->GetComponentInChildren<KorvText>()->GetText(); }
    HUDLevelView* level;
    std::vector<std::string> order;
    std::vector<int> visually;
};

// The state jumps from level 1 to 4 at once, while the view plays 2, 3 and 4 one after another,
// each waiting for its popup to be closed.
TEST_F(HUDLevelViewTest, ThreeLevelsAtOnceShowThreeRunsAndPopupsInOrder) {
    ASSERT_EQ(State().Level(), 1);
    Earn({{"XP", 500}}, 1);
    ASSERT_EQ(State().Level(), 4);
    Seconds(1.0);  // the icon lands
    EXPECT_TRUE(level->IsLevelingUp());
    EXPECT_FALSE(scene.hud->HudCanvasGroup()->Interactable()) << "no touch during a level-up";
    for (int expected = 2; expected <= 4; ++expected) {
        Seconds(2.0);  // fill to 1 and the level-up animation
        // One popup per run so far: 1 entry at level 2, 2 at level 3, 3 at level 4. A larger count
        // would mean that a run did not wait for the popup before it.
        ASSERT_EQ(order.size(), static_cast<std::size_t>(expected - 1));
        EXPECT_EQ(order.back(), "level " + std::to_string(expected));
        EXPECT_EQ(level->CurrentlyShowingLevel(), expected) << "the label counts up one by one";
        // Closing is what lets the next run begin. The visual level is reported within the close
        // itself, since it is checked with no game time in between.
        CloseTop();
        EXPECT_EQ(visually.back(), expected);
    }
    // After the last popup the bar still has to move to the real progress within level 4; the view
    // then ends the run and gives touch back.
    Seconds(1.5);
    EXPECT_FALSE(level->IsLevelingUp());
    EXPECT_TRUE(scene.hud->HudCanvasGroup()->Interactable());
    EXPECT_EQ(order.size(), 3u);
    EXPECT_NEAR(level->CurrentProgress().ToFloat(), State().LevelProgress(), 1e-4f);
}

TEST_F(HUDLevelViewTest, TheOneTimeOfferFollowsTheLastLevelUpPopup) {
    // The factory ignores its argument and always has an offer ready, so the timing is left to the
    // view.
    level->SetOneTimeOfferRequests([](int) { return std::make_shared<OneTimeOfferPopupRequest>(nullptr, true); });
    Earn({{"XP", 150}}, 1);
    Seconds(3.0);
    // The offer must not appear while the level-up popup is open, though it is already available.
    ASSERT_EQ(order, (std::vector<std::string>{"level 2"}));
    CloseTop();
    Seconds(1.5);
    EXPECT_EQ(order, (std::vector<std::string>{"level 2", "offer"}));
    ASSERT_NE(Popups().TopPopupRequest(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<OneTimeOfferPopupRequest>(Popups().TopPopupRequest()), nullptr);
}

// A landing without animation updates the bar but leaves the label at 1. The run is put off, not
// lost: the next animated landing starts it, even one of a single XP.
TEST_F(HUDLevelViewTest, XPLandingWithoutAnimationMovesTheBarWithoutARunUntilTheNextAnimatedLanding) {
    Earn({{"XP", 120}}, 0);
    EXPECT_FALSE(level->IsLevelingUp());
    EXPECT_NEAR(level->CurrentProgress().ToFloat(), State().LevelProgress(), 1e-4f);
    EXPECT_EQ(level->CurrentlyShowingLevel(), 1);
    Earn({{"XP", 1}}, 1);
    Seconds(1.0);
    EXPECT_TRUE(level->IsLevelingUp());
}

TEST_F(HUDLevelViewTest, ARunLocksTheIslandInputAndUnlocksItAtTheEnd) {
    auto* input = GameObject::Create("Island")->AddComponent<IslandInput>();
    level->SetIslandInput(input);
    Earn({{"XP", 150}}, 1);
    // One second for the icon to land and two for the fill and animation, so the level-up popup is
    // open at the check and the lock is still held.
    Seconds(3.0);
    EXPECT_TRUE(input->IsBlocked());
    CloseTop();
    Seconds(1.5);
    EXPECT_FALSE(input->IsBlocked());
}

TEST_F(HUDLevelViewTest, APopupThatIsNotALevelUpDoesNotAdvanceTheRun) {
    Earn({{"XP", 150}}, 1);
    Seconds(3.0);
    ASSERT_EQ(order.size(), 1u);
    auto other = std::make_shared<OtherRequest>();
    // Opened and closed while the run waits for its own popup. If the view took any closing for
    // its own, it would report level 2 here and visually would not be empty.
    Popups().RequestSinglePopup(other);
    Popups().ClosePopup(other, true);
    Seconds(1.0);
    EXPECT_TRUE(level->IsLevelingUp());
    EXPECT_TRUE(visually.empty());
}

// Both calculations as one table; every fill is a finite number in [0, 1].
TEST(HUDCityBarsCalculation, BothCalculationsOverTheEdgeCases) {
    using Icon = HUDCityProgressBars::HappinessIcon;
    // One row of input and the full expected result. The percent is the uncapped ratio, the fills
    // are bar lengths, and the two "Of" numbers are the right-hand side of labels such as "20/40".
    struct Case {
        const char* name;
        HUDCityProgressBars::Values values;  // happiness, population, housing, employees, jobs
        bool alternative;
        float happinessFill;
        Icon icon;
        float percent;
        float populationFront, populationBack, jobsFront, jobsBack;
        int populationOf, jobsOf;
    };
    // Normal rows share one scale, the largest of happiness, housing and jobs: with 60, 40 and 40,
    // a population of 20 fills 20/60. Alternative rows scale by happiness and cap the back bars:
    // with happiness 30, housing 40 gives 40/30, shown as 1. A ratio of exactly 1 is Medium in the
    // normal calculation but High in the alternative one.
    const Case cases[] = {
        {"normal, housing 0", {10, 5, 0, 2, 20}, false, 0.5f, Icon::Medium, 1.0f, 0.25f, 0, 0.1f, 0, 0, 20},
        {"normal, ratio exactly 1", {40, 20, 40, 10, 40}, false, 1.0f, Icon::Medium, 1.0f, 0.5f, 0, 0.25f, 0, 40, 40},
        {"normal, above 1", {60, 20, 40, 10, 40}, false, 1.0f, Icon::High, 1.5f, 20 / 60.0f, 0, 10 / 60.0f, 0, 40, 40},
        {"normal, low", {10, 20, 40, 10, 40}, false, 0.25f, Icon::Low, 0.25f, 0.5f, 0, 0.25f, 0, 40, 40},
        {"normal, all zero", {0, 0, 0, 0, 0}, false, 0, Icon::Medium, 1.0f, 0, 0, 0, 0, 0, 0},
        {"alternative, happiness 0", {0, 30, 40, 10, 20}, true, 0, Icon::Low, 0, 0, 0, 0, 0, 0, 0},
        {"alternative, ratio exactly 1", {40, 20, 40, 10, 30}, true, 1.0f, Icon::High, 1.0f, 0.5f, 1.0f, 0.25f, 0.75f, 40, 40},
        {"alternative, medium", {30, 20, 40, 10, 30}, true, 0.75f, Icon::Medium, 0.75f, 20 / 30.0f, 1.0f, 10 / 30.0f, 1.0f, 30, 30},
        {"alternative, no housing nor jobs", {5, 2, 0, 0, 0}, true, 1.0f, Icon::High, 1.0f, 0.4f, 0, 0, 0, 5, 0},
        {"alternative, all zero", {0, 0, 0, 0, 0}, true, 0, Icon::Low, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calculate needs no HUD object, so this test runs without the fixture.
        const auto s = HUDCityProgressBars::Calculate(c.values, c.alternative);
        EXPECT_NEAR(s.happinessFill, c.happinessFill, 1e-5f);
        EXPECT_EQ(s.happinessIcon, c.icon);
        EXPECT_NEAR(s.happinessPercent, c.percent, 1e-5f);
        EXPECT_NEAR(s.populationFront, c.populationFront, 1e-5f);
        EXPECT_NEAR(s.populationBack, c.populationBack, 1e-5f);
        EXPECT_NEAR(s.jobsFront, c.jobsFront, 1e-5f);
        EXPECT_NEAR(s.jobsBack, c.jobsBack, 1e-5f);
        EXPECT_EQ(s.populationOf, c.populationOf);
        EXPECT_EQ(s.jobsOf, c.jobsOf);
        // The all-zero rows would give 0/0 if divided blindly. The percent is left out of this
        // loop because it may pass 1, as 60 over 40 gives 1.5.
        for (float fill : {s.happinessFill, s.populationFront, s.populationBack, s.jobsFront, s.jobsBack}) {
            EXPECT_TRUE(std::isfinite(fill));
            EXPECT_GE(fill, 0.0f);
            EXPECT_LE(fill, 1.0f);
        }
    }
}

class HUDProgressBarTest : public Testing::HUDTest {
protected:
    HUDProgressBarTest() {
        Testing::UseShippedLocalization("English");
        BuildHUD();
    }
};

TEST_F(HUDProgressBarTest, AFillMovesAtItsRateAndSnapsWhenCloseOrInactive) {
    HUDProgressBar* bar = scene.hud->CityBars()->HappinessBar();
    // The last argument set to true places the bar at once, giving the timed move below a known
    // start of 0.
    bar->UpdateProgress(0.0f, Translation::Localization::Literal("0"), true);
    bar->UpdateProgress(0.5f, Translation::Localization::Literal("50"), false);
    // A quarter of a second at 1.0 per second brings the bar to 0.25; the tolerance allows for
    // time advancing in whole frames.
    Seconds(0.25);
    EXPECT_NEAR(bar->ForegroundBar()->FillAmount(), 0.25f, 0.03f) << "1.0 per second";
    // Twice the time the remaining 0.25 needs, so the exact 0.5 shows that the fill stops at its
    // goal and does not overshoot.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar->ForegroundBar()->FillAmount(), 0.5f);
    bar->UpdateProgress(0.5005f, Translation::Localization::Literal("50"), false);
    Seconds(0.05);
    EXPECT_FLOAT_EQ(bar->ForegroundBar()->FillAmount(), 0.5005f) << "within 0.001: snaps";
    bar->GetGameObject()->SetActive(false);
    // Asked to animate, but no time passes before the check: the inactive bar has to take the
    // value within this call.
    bar->UpdateProgress(0.9f, Translation::Localization::Literal("90"), false);
    EXPECT_FLOAT_EQ(bar->ForegroundBar()->FillAmount(), 0.9f) << "inactive: at once";
}

TEST_F(HUDProgressBarTest, TheCityBarsFollowTheGameState) {
    State().AddGlobalHousing(40);
    State().AddGlobalPopulation(20);
    // Longer than a full sweep from 0 to 1 at the bar's rate, so the fill has settled at 20/40
    // before it is read.
    Seconds(1.5);
    HUDProgressBar* population = scene.hud->CityBars()->PopulationBar();
    EXPECT_EQ(population->ValueLabel()->GetText(), "20/40");
    EXPECT_NEAR(population->ForegroundBar()->FillAmount(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Korv
