// The island view of a building: the construction yard's schedule (made at
// the start, after the build-up, inside the build-down, and for a
// construction of one second), its floor and scaffolding, what the view
// shows in each state, the upgrade sign's rules, the upgrade sound, and a
// yard made while the island's buildings are hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "buildings/BuildingArt.h"
#include "buildings/BuildingIcons.h"
#include "buildings/BuildingParticles.h"
#include "buildings/UpgradeSign.h"
#include "core/Log.h"
#include "economy/GameState.h"
#include "engine/input/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/RoadProperties.h"
#include "support/economy/EconomyTestSupport.h"
#include "buildings/BuildingViewsFixture.h"

namespace Korv {
namespace {

using Testing::BuildingViewsFixture;

// The step player's start, where the division by the step delay
// breaks down for durations of zero or less.
TEST(ScaffoldingScheduleTest, StepsDueAndTheWaitToTheNext) {
    struct Row {
        int steps;
        double passed, duration;
        int due;
        double firstWait, delay;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Row& r : {
             Row{10, 0, 10, 0, 1, 1},          // a fresh yard: nothing yet, one step's wait
             Row{10, 2.5, 10, 2, 0.5, 1},      // half-way into the third step
             Row{10, 20, 10, 10, -9, 1},       // long past: all of them
             Row{10, -5, 10, 0, 6, 1},         // before the phase: waits for it
             Row{24, 0, 0, 24, 0, 0},          // a zero-length phase (a one-second build)
             Row{24, 3, -0.5, 24, 0, 0},       // a negative one
             Row{24, inf, 10, 24, 0, 0},       // an endless time left never reaches an int
             Row{0, 3, 10, 0, 0, 0},           // no pieces
         }) {
        const ScaffoldingSchedule s = ScaffoldingSchedule::Of(r.steps, r.passed, r.duration);
        EXPECT_EQ(s.due, r.due) << r.steps << " steps, " << r.passed << " of " << r.duration;
        EXPECT_NEAR(s.firstWait, r.firstWait, 1e-9) << r.passed << " of " << r.duration;
        EXPECT_NEAR(s.delay, r.delay, 1e-9) << r.passed << " of " << r.duration;
    }
}

TEST(ScaffoldingLayersTest, OneLayerPerHundredUnitsUpToThree) {
    for (auto [height, layers] : {std::pair{0.0f, 1}, {99.0f, 1}, {199.0f, 1}, {250.0f, 2}, {300.0f, 3}, {1000.0f, 3}})
        EXPECT_EQ(ConstructionYardAnimationView::LayersForHeight(height), layers) << height;
}

class BuildingViewTest : public BuildingViewsFixture {
protected:
    ConstructionYardAnimationView* Yard(const std::shared_ptr<Building>& b) { return ViewOf(b)->ConstructionYard(); }
    // A yard of its own under the view, set up with the art's floor (without
    // its centre pieces when asked) but not yet initialized.
    ConstructionYardAnimationView* YardUnder(BuildingView* view, bool centrePieces) {
        auto* yard = GameObject::Create("Yard", view->GetGameObject())->AddComponent<ConstructionYardAnimationView>();
        ConstructionYardAnimationView::Template t;
        t.floorSprites = BuildingArt::ConstructionFloor(*art);
        if (!centrePieces)
            t.floorSprites.CenterSprites.clear();
        t.floorTemplate = [](GameObject* parent) {
            return GameObject::Create("Tile", parent)->AddComponent<ConstructionFloorTile>();
        };
        yard->Setup(t);
        return yard;
    }
    static std::vector<int> Stages(const ConstructionYardAnimationView& yard) {
        std::vector<int> stages;
        for (auto* piece : yard.ScaffoldingTiles().front()) stages.push_back(piece->Stage());
        return stages;
    }
    static bool CopyShown(const ConstructionYardAnimationView& yard) {
        return yard.BuildingRenderer()->GetSpriteRenderer()->Enabled();
    }
};

// The tower builds for 100 s: 24 build-up steps (8 pieces x 3 stages, one
// layer) of 2.0625 s, each applied at the end of its slot, then the bang,
// then 24 build-down steps of 2.083 s over the last 50 s. Every wait starts
// when the last one was seen to end, so steps lag by up to a frame each.
TEST_F(BuildingViewTest, AYardMadeAtTheStartBuildsUpBangsAndComesDownWithTheConstruction) {
    Bind();
    auto tower = Place("tower", {5, 5});
    ConstructionYardAnimationView* yard = Yard(tower);
    ASSERT_NE(yard, nullptr);
    ASSERT_EQ(yard->ScaffoldingLayers(), 1) << "a picture 100 high";
    ASSERT_EQ(yard->ScaffoldingTiles().front().size(), 8u) << "2 x (2 + 2) pieces";
    Frames(1);
    EXPECT_EQ(yard->VisibleScaffoldingCount(), 0);
    EXPECT_FALSE(CopyShown(*yard));
    EXPECT_FALSE(ViewOf(tower)->Renderer()->GetSpriteRenderer()->Enabled()) << "the yard stands in for the building";

    Seconds(11.4, 0.02);
    EXPECT_EQ(yard->VisibleScaffoldingCount(), 5) << "steps 0-4 by 11.4 s";
    Seconds(39.6, 0.02);  // 51 s: every step, the bang not yet
    EXPECT_EQ(yard->VisibleScaffoldingCount(), 8);
    EXPECT_EQ(Stages(*yard), std::vector<int>(8, 2)) << "every piece at its last stage";
    EXPECT_FALSE(CopyShown(*yard));
    Seconds(1.5, 0.02);
    EXPECT_TRUE(CopyShown(*yard)) << "the bang reveals the building";
    EXPECT_FALSE(yard->FloorParent()->ActiveSelf());
    EXPECT_TRUE(yard->BuildingCollider()->Enabled());

    Seconds(27.5, 0.02);  // 80 s: 14 build-down steps
    EXPECT_EQ(Stages(*yard), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1}));
    Seconds(20.1, 0.02);
    EXPECT_EQ(tower->State(), BuildingState::WaitingForConstructionFinish);
    EXPECT_EQ(ViewOf(tower)->ConstructionYard(), nullptr) << "gone with the construction";
    EXPECT_TRUE(ViewOf(tower)->Renderer()->GetSpriteRenderer()->Enabled());
}

TEST_F(BuildingViewTest, AYardMadeLaterCatchesUpAtOnce) {
    auto tower = Place("tower", {5, 5});
    Seconds(49.8, 0.1);  // past the build-up, not yet in the build-down
    Bind();
    ConstructionYardAnimationView* yard = Yard(tower);
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(yard->VisibleScaffoldingCount(), 8) << "all build-up steps at once";
    EXPECT_EQ(Stages(*yard), std::vector<int>(8, 2));
    EXPECT_TRUE(CopyShown(*yard)) << "and the bang";
    EXPECT_FALSE(yard->FloorParent()->ActiveSelf());

    // Made again inside the build-down: 80 s of 100, 14 of its 24 steps due.
    Seconds(30.2, 0.1);
    GameObject::Destroy(grid->GetGameObject());
    Frames(1, 0.0);
    grid = GameObject::Create("Grid2")->AddComponent<IslandIsometricGridView>();
    Bind();
    yard = Yard(tower);
    ASSERT_NE(yard, nullptr);
    Seconds(0.6, 0.1);  // the catch-up's shake
    EXPECT_EQ(Stages(*yard), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1}));
}

TEST_F(BuildingViewTest, AOneSecondConstructionPutsUpItsScaffoldingAtOnceAndEnds) {
    LogCapture log;
    Bind();
    auto shed = Place("shed", {3, 3});
    ConstructionYardAnimationView* yard = Yard(shed);
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(yard->VisibleScaffoldingCount(), 4) << "a zero-length build-up applies every step";
    Seconds(0.6, 0.1);
    EXPECT_TRUE(CopyShown(*yard));
    Seconds(0.5, 0.1);
    EXPECT_EQ(shed->State(), BuildingState::WaitingForConstructionFinish);
    EXPECT_EQ(ViewOf(shed)->ConstructionYard(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(BuildingViewTest, FloorsOfOneByOneOneByThreeAndThreeByThree) {
    Bind();
    const FloorSprites floor = BuildingArt::ConstructionFloor(*art);
    auto shed = Place("shed", {3, 3});
    auto lane = Place("lane", {8, 3});
    auto block = Place("block", {13, 5});
    ConstructionYardAnimationView* small = Yard(shed);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->FloorTileCount(), 1);
    const std::string centre = small->FloorTileAt(0, 0)->GetSpriteRenderer()->GetSprite()->Name();
    EXPECT_TRUE(centre.find("FloorCenter") != std::string::npos) << centre;
    for (auto* piece : small->ScaffoldingTiles().front())
        EXPECT_EQ(piece->GetGameObject()->LocalPosition().x, 0) << "all four pieces on the one cell";

    // 1 x 3: two corners share each end cell; the later one is recorded.
    ConstructionYardAnimationView* narrow = Yard(lane);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->FloorTileCount(), 3);
    auto name = [&](int u, int v) { return narrow->FloorTileAt(u, v)->GetSpriteRenderer()->GetSprite(); };
    EXPECT_EQ(name(2, 0), floor.EastSprite) << "north, then east";
    EXPECT_EQ(name(0, 0), floor.WestSprite) << "south, then west";
    EXPECT_EQ(name(1, 0), floor.NorthWestSprite) << "south-east side, then north-west";

    ConstructionYardAnimationView* square = Yard(block);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->FloorTileCount(), 9);
    EXPECT_EQ(square->FloorTileAt(2, 2)->GetSpriteRenderer()->GetSprite(), floor.NorthSprite);
    EXPECT_EQ(square->FloorTileAt(2, 1)->GetSpriteRenderer()->GetSprite(), floor.NorthEastSprite);
    const SpritePtr middle = square->FloorTileAt(1, 1)->GetSpriteRenderer()->GetSprite();
    EXPECT_NE(std::find(floor.CenterSprites.begin(), floor.CenterSprites.end(), middle), floor.CenterSprites.end());
}

TEST_F(BuildingViewTest, AOneByOneYardWithoutCentrePiecesHasNoFloor) {
    Bind();
    auto shed = Place("shed", {3, 3});
    BuildingView* view = ViewOf(shed);
    auto* yard = YardUnder(view, false);
    yard->Initialize(view, &timing, nullptr);
    EXPECT_EQ(yard->FloorTileCount(), 0);
}

// A session that ends goes before the island's views: a yard torn down
// afterwards must not reach back into the session's runner, which is freed.
TEST_F(BuildingViewTest, AYardOutlivingTheRunnerOfItsSequenceLeavesItAlone) {
    Bind();
    auto shed = Place("shed", {3, 3});
    BuildingView* view = ViewOf(shed);
    auto* yard = YardUnder(view, true);
    auto session = std::make_unique<RoutineRunner>("Session");
    yard->Initialize(view, &timing, session.get());
    ASSERT_TRUE(yard->IsSequenceRunning());
    session->Release();
    session.reset();
    EXPECT_FALSE(yard->IsSequenceRunning());
    GameObject::Destroy(yard->GetGameObject());
    Frames(2);
}

TEST_F(BuildingViewTest, ATallPictureGetsMoreLayers) {
    scene->sprite = Sprite::Create(Texture::Create(100, 250), {0.5f, 0.0f}, 1.0f);
    Bind();
    auto tower = Place("tower", {5, 5});
    ASSERT_NE(Yard(tower), nullptr);
    EXPECT_EQ(Yard(tower)->ScaffoldingLayers(), 2);
    EXPECT_EQ(Yard(tower)->ScaffoldingTiles().size(), 2u);
    // Each higher layer sits half a cell further back.
    const float lower = Yard(tower)->ScaffoldingTiles()[0][0]->GetGameObject()->LocalPosition().y;
    const float upper = Yard(tower)->ScaffoldingTiles()[1][0]->GetGameObject()->LocalPosition().y;
    EXPECT_FLOAT_EQ(upper - lower, IsometricGridView::ElementSize.y / 2);
}

TEST_F(BuildingViewTest, AYardMadeWhileTilesAreHiddenStaysHidden) {
    Bind();
    IsometricGridView::SetTilesHidden(true);
    auto tower = Place("tower", {5, 5});
    BuildingView* view = ViewOf(tower);
    ASSERT_NE(view->ConstructionYard(), nullptr);
    EXPECT_FALSE(view->ConstructionYard()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->Renderer()->GetSpriteRenderer()->Enabled() == false);
    Seconds(20);
    IsometricGridView::SetTilesHidden(false);
    EXPECT_TRUE(view->ConstructionYard()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->Renderer()->GetSpriteRenderer()->Enabled() == false) << "the yard still stands in for it";
    EXPECT_FALSE(view->Collider()->Enabled());
    EXPECT_GT(view->ConstructionYard()->VisibleScaffoldingCount(), 5) << "the sequence ran on while hidden";
}

// What the view shows in each state of a building's life.
TEST_F(BuildingViewTest, EachStateShowsItsOwnWidgets) {
    Bind();
    BuildingView::ToggleLevelIcons(true);
    auto tower = Place("tower", {5, 5});
    BuildingView* view = ViewOf(tower);
    struct Seen {
        bool yard, constructionBar, banner, demolish, missingRoad, upgradeBar, arrow, level, particles;
    };
    auto seen = [&] {
        return Seen{view->ConstructionYard() != nullptr, view->ConstructionProgressOverlay() != nullptr,
                    Shows(view, GridTileIconType::OpeningBanner), Shows(view, GridTileIconType::Demolish),
                    Shows(view, GridTileIconType::MissingRoad), view->UpgradeProgressOverlay() != nullptr,
                    Shows(view, GridTileIconType::UpgradeArrow), Shows(view, GridTileIconType::Level),
                    view->Particles()->IsLooping()};
    };
    auto expect = [&](const char* state, Seen want) {
        Seen got = seen();
        EXPECT_EQ(got.yard, want.yard) << state;
        EXPECT_EQ(got.constructionBar, want.constructionBar) << state;
        EXPECT_EQ(got.banner, want.banner) << state;
        EXPECT_EQ(got.demolish, want.demolish) << state;
        EXPECT_EQ(got.missingRoad, want.missingRoad) << state;
        EXPECT_EQ(got.upgradeBar, want.upgradeBar) << state;
        EXPECT_EQ(got.arrow, want.arrow) << state;
        EXPECT_EQ(got.level, want.level) << state;
        EXPECT_EQ(got.particles, want.particles) << state;
    };
    expect("Constructing", {true, true, false, false, false, false, false, true, false});
    Seconds(101);
    expect("WaitingForConstructionFinish", {false, false, true, false, false, false, false, true, false});
    // Tapping the banner taps the building: the construction is finished.
    auto* banner = view->IconManager()->SetIcon<OpeningBannerGridTileIcon>(GridTileIconType::OpeningBanner);
    banner->OnClicked();
    ASSERT_EQ(tower->State(), BuildingState::Normal);
    expect("Normal without a road", {false, false, false, false, true, false, false, true, false});
    TheIsland().PlaceRoad(Kind<RoadProperties>("Road"), {6, 5});
    ASSERT_TRUE(tower->HasRoad());
    expect("Normal with a road", {false, false, false, false, false, false, false, true, true});
    tower->StartUpgrade(tower->UpgradeCost(), nullptr);
    ASSERT_TRUE(tower->IsUpgrading());
    expect("Normal, upgrading", {false, false, false, false, false, true, true, true, true});
    Seconds(51);
    expect("Normal again", {false, false, false, false, false, false, false, true, true});
    tower->StartDemolishing();
    expect("Demolishing", {false, false, false, true, false, false, false, true, false});
}

// A building's puffs wait for their first burst and then draw through the
// one renderer that has their picture and the building's sorting order.
TEST_F(BuildingViewTest, TheAmbientPuffsFirstPlayAtTheirBurstSortedWithTheBuilding) {
    Bind();
    auto tower = Place("tower", {5, 5}, true);
    tower->FinishConstruction(false);
    TheIsland().PlaceRoad(Kind<RoadProperties>("Road"), {6, 5});
    ASSERT_TRUE(tower->HasRoad());
    BuildingParticles* particles = ViewOf(tower)->Particles();
    ASSERT_TRUE(particles->IsLooping());
    int bursts = 0;
    auto counted = particles->PlayedEvent.Subscribe([&] { ++bursts; });
    for (int i = 0; i < 320 && bursts == 0; ++i) Seconds(0.1, 0.1);  // the first wait is 20 to 30 s
    ASSERT_EQ(bursts, 1);
    Seconds(0.1, 0.1);
    const int buildingOrder = ViewOf(tower)->Renderer()->GetSpriteRenderer()->SortingOrder();
    for (auto [system, order] : {std::pair{particles->Background(), buildingOrder - 1},
                                 std::pair{particles->Foreground(), buildingOrder + 1}}) {
        ASSERT_NE(system, nullptr);
        const auto renderers = system->GetGameObject()->GetComponents<ParticleSystemRenderer>();
        ASSERT_EQ(renderers.size(), 1u) << system->GetGameObject()->Name();
        EXPECT_NE(renderers[0]->GetSprite(), nullptr);
        EXPECT_EQ(renderers[0]->SortingOrder(), order);
        EXPECT_FALSE(system->main.loop) << "a burst, not a stream";
        EXPECT_GT(system->ParticleCount(), 0) << "the burst drew its puffs";
    }
}

TEST_F(BuildingViewTest, LevelIconsNeedLevelsAndTurnOnOnce) {
    Bind();
    auto tower = Place("tower", {5, 5}, true);
    auto kiosk = Place("kiosk", {9, 9});
    int toggles = 0;
    auto s = BuildingView::ToggleLevelIconEvent().Subscribe([&](bool) { ++toggles; });
    BuildingView::ToggleLevelIcons(true);
    BuildingView::ToggleLevelIcons(true);
    EXPECT_EQ(toggles, 1) << "no event when nothing changes";
    EXPECT_TRUE(Shows(ViewOf(tower), GridTileIconType::Level));
    EXPECT_FALSE(Shows(ViewOf(kiosk), GridTileIconType::Level)) << "a kind without levels";
}

TEST_F(BuildingViewTest, TheUpgradeSignFollowsTheMaximumThePlayersLevelAndCanUpgrade) {
    Bind();
    auto tower = Place("tower", {5, 5}, true);  // two levels above 0
    tower->FinishConstruction(false);
    auto kiosk = Place("kiosk", {9, 9});        // no levels
    kiosk->FinishConstruction(false);
    auto shown = [&](const std::shared_ptr<Building>& b) {
        return ViewOf(b)->GetUpgradeSign()->GetGameObject()->ActiveSelf();
    };
    ASSERT_LT(State().Level(), 10);
    EXPECT_FALSE(shown(tower)) << "below level 10, not at the maximum";
    EXPECT_FALSE(shown(kiosk));

    // Reaching level 10 is a balance change: the sign appears.
    State().EarnCurrencies(Testing::CurrenciesOf({{"XP", 6500}}), CurrenciesEarnedReason::CheatMenu,
                           FlyingCurrenciesData());
    ASSERT_GE(State().Level(), 10);
    EXPECT_TRUE(shown(tower));
    EXPECT_FALSE(shown(kiosk)) << "maximum level 0 never counts as the maximum";

    // Upgrading: CanUpgrade is off until the upgrade ends.
    tower->StartUpgrade(tower->UpgradeCost(), nullptr);
    EXPECT_FALSE(shown(tower));
    Seconds(51);
    EXPECT_TRUE(shown(tower));

    // At the maximum it shows whatever the player's level, with no number.
    tower->UpgradeImmediately(tower->UpgradeInstantCost());
    ASSERT_EQ(tower->CurrentLevel(), 2);
    EXPECT_TRUE(shown(tower));
    EXPECT_TRUE(ViewOf(tower)->GetUpgradeSign()->PlaysParticles());

    BuildingView::ToggleUpgradeSigns(true);
    EXPECT_FALSE(shown(tower));
    BuildingView::ToggleUpgradeSigns(false);
    EXPECT_TRUE(shown(tower));
}

// Signs are built hidden and wake only when a level first shows them: the
// text and its canvas must then read the level, in its colour, above the
// sign's picture, as if they had been awake all along.
TEST_F(BuildingViewTest, ASignFirstShownLongAfterItWasBuiltReadsItsLevelOnItsOwnCanvas) {
    Bind();
    auto tower = Place("tower", {5, 5}, true);  // level 0 of 2 once built
    tower->FinishConstruction(false);
    UpgradeSign* sign = ViewOf(tower)->GetUpgradeSign();
    const UpgradeSign::Template& parts = sign->Design();
    ASSERT_NE(parts.currentLevelText, nullptr);
    ASSERT_NE(parts.textCanvas, nullptr);
    EXPECT_FALSE(parts.currentLevelText->IsActiveAndEnabled()) << "hidden below level 10";

    State().EarnCurrencies(Testing::CurrenciesOf({{"XP", 6500}}), CurrenciesEarnedReason::CheatMenu,
                           FlyingCurrenciesData());
    ASSERT_TRUE(sign->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(parts.levelZeroIcon->GetGameObject()->ActiveInHierarchy()) << "level 0: the plain sign";
    EXPECT_FALSE(parts.upgradedIcon->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(parts.textCanvas->IsActiveAndEnabled());
    EXPECT_EQ(parts.textCanvas->GetRenderMode(), UI::RenderMode::WorldSpace);
    EXPECT_EQ(parts.textCanvas->SortingLayerName(), parts.upgradedIcon->SortingLayerName());
    EXPECT_EQ(parts.textCanvas->SortingOrder(), parts.upgradedIcon->SortingOrder() + 1) << "the number over the sign";

    tower->StartUpgrade(tower->UpgradeCost(), nullptr);
    Seconds(51);
    ASSERT_EQ(tower->CurrentLevel(), 1);
    ASSERT_TRUE(sign->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(parts.upgradedIcon->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(parts.levelZeroIcon->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(parts.currentLevelText->IsActiveAndEnabled());
    EXPECT_EQ(parts.currentLevelText->GetText(), "1");
    EXPECT_EQ(parts.currentLevelText->GetColor(), parts.midLevelColor) << "level 1 of 2";
}

// What happens to a building before its sign first shows — a flip, a move
// (a new sorting order), levels gained — must be on the sign when it does.
TEST_F(BuildingViewTest, ASignFirstShownAfterItsBuildingChangedShowsTheBuildingAsItIsNow) {
    Bind();
    auto tower = Place("tower", {5, 5}, true);
    tower->FinishConstruction(false);
    UpgradeSign* sign = ViewOf(tower)->GetUpgradeSign();
    ASSERT_FALSE(sign->GetGameObject()->ActiveSelf());
    ASSERT_FALSE(sign->PartsBuilt()) << "nothing under a sign that never showed";

    tower->Flip(true);
    ASSERT_TRUE(tower->MoveTo({9, 8}));
    tower->UpgradeImmediately(tower->UpgradeInstantCost());
    ASSERT_EQ(tower->CurrentLevel(), 1);
    ASSERT_FALSE(sign->PartsBuilt());

    State().EarnCurrencies(Testing::CurrenciesOf({{"XP", 6500}}), CurrenciesEarnedReason::CheatMenu,
                           FlyingCurrenciesData());
    ASSERT_TRUE(sign->GetGameObject()->ActiveInHierarchy());
    const UpgradeSign::Template& parts = sign->Design();
    EXPECT_LT(sign->GetGameObject()->LocalScale().x, 0) << "mirrored with its building";
    EXPECT_TRUE(parts.upgradedIcon->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(parts.levelZeroIcon->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(parts.currentLevelText->GetText(), "1");
    EXPECT_EQ(parts.currentLevelText->GetColor(), parts.midLevelColor);
    EXPECT_TRUE(parts.textCanvas->IsActiveAndEnabled());
    const int buildingOrder = ViewOf(tower)->Renderer()->GetSpriteRenderer()->SortingOrder();
    EXPECT_EQ(parts.upgradedIcon->SortingOrder(), buildingOrder + 2) << "sorted where the building stands now";
    EXPECT_EQ(parts.textCanvas->SortingOrder(), buildingOrder + 3);
    EXPECT_EQ(parts.maxLevelParticles->GetGameObject()->LocalScale(), (Vector3{2, 2, 1})) << "the footprint's size";

    // Moved again once shown: the parts follow at once.
    ASSERT_TRUE(tower->MoveTo({12, 2}));
    const int movedOrder = ViewOf(tower)->Renderer()->GetSpriteRenderer()->SortingOrder();
    ASSERT_NE(movedOrder, buildingOrder);
    EXPECT_EQ(parts.upgradedIcon->SortingOrder(), movedOrder + 2);

    // First shown at the maximum: the sparkle in place of the number.
    auto top = Place("tower", {1, 9}, true);
    top->FinishConstruction(false);
    BuildingView::ToggleUpgradeSigns(true);
    top->UpgradeImmediately(top->UpgradeInstantCost());
    top->UpgradeImmediately(top->UpgradeInstantCost());
    ASSERT_EQ(top->CurrentLevel(), 2);
    UpgradeSign* topSign = ViewOf(top)->GetUpgradeSign();
    EXPECT_FALSE(topSign->PartsBuilt()) << "signs switched off";
    BuildingView::ToggleUpgradeSigns(false);
    ASSERT_TRUE(topSign->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(topSign->PlaysParticles());
    EXPECT_FALSE(topSign->Design().upgradedIcon->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(topSign->Design().maxLevelParticles->IsRoutineRunning());
}

// A view that goes before its sign ever showed leaves nothing behind that a
// later level-up could reach.
TEST_F(BuildingViewTest, AViewDestroyedBeforeItsSignShowedLeavesQuietly) {
    LogCapture log;
    Bind();
    auto tower = Place("tower", {5, 5}, true);
    tower->FinishConstruction(false);
    ASSERT_FALSE(ViewOf(tower)->GetUpgradeSign()->PartsBuilt());
    GameObject::Destroy(grid->GetGameObject());
    Frames(1, 0.0);
    State().EarnCurrencies(Testing::CurrenciesOf({{"XP", 6500}}), CurrenciesEarnedReason::CheatMenu,
                           FlyingCurrenciesData());
    BuildingView::ToggleUpgradeSigns(true);
    BuildingView::ToggleUpgradeSigns(false);
    tower->UpgradeImmediately(tower->UpgradeInstantCost());
    Frames(2);
    EXPECT_EQ(tower->CurrentLevel(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(BuildingViewTest, AtTheMaximumTheSignShowsBelowLevelTen) {
    Bind();
    auto tower = Place("tower", {5, 5}, true);
    tower->FinishConstruction(false);
    tower->UpgradeImmediately(tower->UpgradeInstantCost());
    tower->UpgradeImmediately(tower->UpgradeInstantCost());
    ASSERT_EQ(tower->CurrentLevel(), 2);
    ASSERT_LT(State().Level(), 10);
    EXPECT_TRUE(ViewOf(tower)->GetUpgradeSign()->GetGameObject()->ActiveSelf());
}

TEST_F(BuildingViewTest, TheUpgradeSoundPlaysOnStartAndOnAnInstantFinishOnly) {
    Bind();
    auto tower = Place("tower", {5, 5}, true);
    tower->FinishConstruction(false);
    auto* view = HouseView(tower);
    ASSERT_NE(view, nullptr);
    view->clips.clear();
    tower->StartUpgrade(tower->UpgradeCost(), nullptr);
    EXPECT_EQ(view->clips, std::vector<Clip>{Clip::UpgradeBuilding});
    Seconds(51);
    EXPECT_EQ(view->clips, std::vector<Clip>{Clip::UpgradeBuilding}) << "a timed upgrade ends silently";
    tower->UpgradeImmediately(tower->UpgradeInstantCost());
    EXPECT_EQ(view->clips, (std::vector<Clip>{Clip::UpgradeBuilding, Clip::UpgradeBuilding}))
        << "bought at once: once for the finish (an instant upgrade raises no start)";
}

TEST_F(BuildingViewTest, TheConstructionRewardRisesAsPlingsWithItsSound) {
    Bind();
    auto tower = Place("tower", {5, 5}, true);
    auto& plings = scene->plings;
    plings.clear();
    tower->OnPressed();  // the finishing tap
    ASSERT_EQ(tower->State(), BuildingState::Normal);
    ASSERT_EQ(plings.size(), 1u);
    EXPECT_EQ(plings[0].amount, 10);
    EXPECT_EQ(plings[0].sound, Clip::CollectXP);
    EXPECT_NE(std::find(HouseView(tower)->clips.begin(), HouseView(tower)->clips.end(), Clip::ConstructionFinished),
              HouseView(tower)->clips.end());
}

}  // namespace
}  // namespace Korv
