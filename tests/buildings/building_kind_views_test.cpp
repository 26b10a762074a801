// The kind views and the placement UI on a live island: worker plings, a
// hold that never opens the popup, the mirrored bounce, the convert icon
// giving way to the multi-tap icon, the landmark's reach; the preview's
// drag, snap, colours, cancel and pulse; the drag taken over from the press
// that lifted the building; the confirmation popup living as long as the
// placement.
#include <gtest/gtest.h>

#include "buildings/BuildConfirmMovePopupRequest.h"
#include "buildings/BuildConfirmPopup.h"
#include "buildings/BuildConfirmPopupRequest.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingBuilderView.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/BuildingPreview.h"
#include "buildings/BuildingPreviewView.h"
#include "island/BuildingUnderlay.h"
#include "buildings/MultiTapProfitCollectBehaviour.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/CurrencyConversionsProperties.h"
#include "engine/GameObject.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "buildings/BuildingTestSupport.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "support/economy/EconomyTestSupport.h"
#include "buildings/BuildingKindsFixture.h"
#include "buildings/BuildingViewsFixture.h"

namespace Korv {
namespace {

using namespace Korv::Testing;

// The scene supplies the grid, overlays, input and the recorded plings. A test calls Bind before
// it asks the scene for a view, and reads what the views did from the scene's plings or from the
// view itself.
class BuildingKindViewsTest : public BuildingKindsTest {
protected:
    // The base fixture is already built when the scene is, so its Properties() can be read here.
    BuildingKindViewsTest() : scene(Properties()) {}
    // Connects the scene's grid to one island using the fixture's clock, runner and state; the
    // collaborators these tests do without are passed as null.
    void Bind(Island& island) {
        scene.grid->Initialize(&island, &timing, &Runner(), &State(), nullptr, nullptr, nullptr, scene.overlays,
                               nullptr, scene.input);
    }
    // Adds the builder's view to the grid's own object, so Bind has to have set up scene.grid for
    // the same island. It gets the same scene.input as the grid, which is why the tests can read
    // the block during a placement from there.
    BuildingBuilderView* BuilderView(Island& island) {
        auto* view = scene.grid->GetGameObject()->AddComponent<BuildingBuilderView>();
        // The template goes in before Initialize, so the view has something to make a preview from
        // as soon as the builder starts a placement.
        view->SetPreviewTemplate(BuildingViewTemplates::PreviewTemplate(scene.art));
        view->Initialize(&island.BuildingBuilder(), scene.grid, nullptr, scene.input);
        return view;
    }
    // Looks a conversion up by its base key and returns the object that the properties hold, not a
    // copy. A name that is not there throws with that name, so a typing error in a test shows up
    // as itself.
    const CurrencyConversionProperties& Conversion(const std::string& name) {
        for (const auto& c : Properties().Fixed<Slots::CurrencyConversionsProperties>()->CurrencyConversionProperties())
            if (c->BaseKey() == name) return *c;
        throw std::runtime_error("no conversion " + name);
    }

    // Being a member of the derived fixture, the scene is destroyed before the members of the base
    // fixture whose clock, runner and state the grid was given.
    BuildingViewsScene scene;
};

// The events are fired by hand, so the test covers the path from event to pling without hiring a
// worker. The second argument is the change and becomes the text: (1, -1) reads "-1" and (2, 1)
// reads "+1".
TEST_F(BuildingKindViewsTest, WorkerPlingsReadPlusOrMinusInGreenOrRedOnlyWhileShown) {
    Bind(Live());
    auto bakery = Place<CommercialBuilding>("bakery", GridIndex(3, 3));
    auto* view = scene.ViewOf<CommercialBuildingView>(bakery);
    ASSERT_NE(view, nullptr);
    // Empties the record after placing, so that the counts below cover just the events fired here.
    scene.plings.clear();
    bakery->FireEmployeeCountChangedEvent(1, -1);
    bakery->FireEmployeeCountChangedEvent(2, 1);
    ASSERT_EQ(scene.plings.size(), 2u);
    EXPECT_EQ(scene.plings[0].type, PlingType::Worker);
    EXPECT_EQ(scene.plings[0].text, "-1");
    EXPECT_EQ(scene.plings[0].style, TextStyleType::RedColourShSt);
    EXPECT_EQ(scene.plings[1].text, "+1");
    EXPECT_EQ(scene.plings[1].style, TextStyleType::GreenColourShSt);

    // The fired events announce counts but hire nobody, so the icon for an unstaffed shop is still
    // up.
    EXPECT_TRUE(view->IconManager()->IsShowingIcon(GridTileIconType::NoEmployees)) << "nobody hired yet";
    // The building stays on the island and its event still fires; with the view's object inactive
    // the record stays at two plings.
    view->GetGameObject()->SetActive(false);
    bakery->FireEmployeeCountChangedEvent(3, 1);
    EXPECT_EQ(scene.plings.size(), 2u) << "a view out of sight shows no pling";

    // Citizens of a house: the same texts.
    auto cottage = Place<ResidentialBuilding>("cottage", GridIndex(8, 8));
    scene.plings.clear();
    cottage->FireCitizenCountChangedEvent(4, 4);
    ASSERT_EQ(scene.plings.size(), 1u);
    EXPECT_EQ(scene.plings[0].type, PlingType::Citizen);
    EXPECT_EQ(scene.plings[0].text, "+4");
}

// Flipping mirrors a view with a negative x scale. The bounce sets the scale itself, so both its
// ends need the sign too: 1 to 1.1 becomes -1 to -1.1, or the shop would turn round while it
// bounces.
TEST_F(BuildingKindViewsTest, AFlippedShopBouncesMirroredWhenItsProfitIsCollected) {
    Bind(Live());
    auto bakery = Place<CommercialBuilding>("bakery", GridIndex(3, 3));
    auto* view = scene.ViewOf<CommercialBuildingView>(bakery);
    ASSERT_NE(view, nullptr);
    // Before the flip the track starts from the shared constant, which gives the mirrored values
    // below something to differ from.
    EXPECT_EQ(view->ScaleTweenerTrack()->From(), CommercialBuildingView::FromScale);
    bakery->Flip(true);
    EXPECT_EQ(view->ScaleTweenerTrack()->From(), (Vector3{-1, 1, 1}));
    EXPECT_EQ(view->ScaleTweenerTrack()->To(), (Vector3{-1.1f, 1.1f, 1}));
    scene.plings.clear();
    // Fired directly with 40 Cash, so no profit has to build up first; the pling's amount is that
    // same 40.
    bakery->FireProfitCollectedEvent(CurrenciesOf({{"Cash", 40}}), Decimal(1), 2);
    EXPECT_TRUE(view->ScaleTweener()->IsPlaying());
    ASSERT_EQ(scene.plings.size(), 1u);
    EXPECT_EQ(scene.plings[0].amount, 40);
    // The sound is optional, and empty here means the pling brings none of its own.
    EXPECT_FALSE(scene.plings[0].sound.has_value()) << "the view plays its own coin sound";
}

// Input reports a press as down, up and then pressed, so a hold that collected is followed by the
// same OnPressed as a short tap. The view has to remember the hold and swallow that last call.
TEST_F(BuildingKindViewsTest, AHoldThatCollectsNeverOpensThePopup) {
    Bind(Live());
    LayRoad(GridIndex(4, 3));
    auto bakery = Place<CommercialBuilding>("bakery", GridIndex(3, 3));
    auto* view = scene.ViewOf<CommercialBuildingView>(bakery);
    bakery->StartCurrencyConversion(Conversion("cashForGold"));
    EXPECT_TRUE(view->IconManager()->IsShowingIcon(GridTileIconType::CommercialConvert));
    // Runs the clock until the conversion is over; the change of icons below depends on that.
    Seconds(300.25);
    // The conversion ended: its icon goes, the multi-tap icon comes.
    EXPECT_FALSE(view->IconManager()->IsShowingIcon(GridTileIconType::CommercialConvert));
    EXPECT_TRUE(view->IconManager()->IsShowingIcon(GridTileIconType::MultiTapCollect));

    // Both baselines are read after the wait, so that nothing that happened during the conversion
    // counts as a result of the hold.
    const std::size_t popupsBefore = RequestsOf<BuildingPopupRequest>().size();
    const std::int64_t gold = Balance("Gold");
    view->OnPressDown(Vector2(10, 10));
    // Three steps of 0.13 s hold the press for 0.39 s in all, with the view updated in between as
    // it would be over several frames.
    for (int i = 0; i < 3; ++i) engine->Advance(0.13);
    view->OnPressUp();
    view->OnPressed();  // the release of that press
    EXPECT_GT(Balance("Gold"), gold);
    EXPECT_EQ(RequestsOf<BuildingPopupRequest>().size(), popupsBefore) << "collecting is not a tap";
}

// The underlay is as wide as the building plus its reach on both sides: 2 + 2 x 3 = 8 at first,
// and 2 + 2 x 4 = 10 after two upgrades.
TEST_F(BuildingKindViewsTest, ALandmarksReachShowsWithTheMagnifyingGlass) {
    Bind(Live());
    auto monument = Place<LandmarkBuilding>("monument", GridIndex(10, 10));  // size 2, reach 3
    auto* view = scene.ViewOf<LandmarkBuildingView>(monument);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->BoostUnderlay()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->BoostUnderlay()->WidthInTiles(), 8) << "2 + 2 x 3 tiles";
    // The switch is static and so outlives this grid; it is set back to false below, or later
    // tests would start with their tiles hidden.
    IsometricGridView::SetTilesHidden(true);
    EXPECT_TRUE(view->BoostUnderlay()->GetGameObject()->ActiveSelf());
    IsometricGridView::SetTilesHidden(false);
    // One call raises one level, and the price is asked for again before the second because it is
    // read for the level reached by then.
    monument->UpgradeImmediately(monument->UpgradeInstantCost());
    monument->UpgradeImmediately(monument->UpgradeInstantCost());
    EXPECT_EQ(view->BoostUnderlay()->WidthInTiles(), 10) << "reach 4 at level 2";
}

// ---- the placement preview ----

TEST_F(BuildingKindViewsTest, ThePreviewSnapsCellByCellAndTurnsRedWhereItCannotStand) {
    // The reference is kept because the grid, the builder's view and the placement calls must all
    // work on the same island.
    Island& island = Live();
    Bind(island);
    auto* builderView = BuilderView(island);
    auto cottage = Place<ResidentialBuilding>("cottage", GridIndex(5, 5));
    // This second cottage is the obstacle that the preview is dragged onto below.
    Place<ResidentialBuilding>("cottage", GridIndex(7, 5));
    island.BuildingBuilder().StartMoving(cottage, false);
    BuildingPreviewView* preview = builderView->PreviewBuildingView();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(scene.input->IsBlocked()) << "the island is off limits while placing";
    EXPECT_FALSE(scene.ViewOf(cottage)->GetGameObject()->ActiveSelf()) << "the moved building hides";
    EXPECT_EQ(preview->CurrentColor(), Color::White());

    // A drag: the plate snaps to the cell, the sprite stays under the finger.
    auto dragTo = [&](GridIndex cell, Vector3 nudge) {
        // Builds the event of a finger resting on a cell. The point is the cell's world position
        // raised by half a tile height, and the nudge moves it off that point: 6 to the side still
        // counts as the same cell.
        UI::PointerEventData data;
        const float h = IsometricGridView::ElementSize.y;
        data.pointerCurrentRaycast.worldPosition =
            scene.grid->GridIndexToWorldPosition(cell) + Vector3{0, h * 0.5f, 0} + nudge;
        preview->OnDrag(data);
    };
    UI::PointerEventData begin;
    preview->OnBeginDrag(begin);
    // Plate and sprite part here: the area reads exactly (7,5), while the sprite keeps the
    // sideways rest of the finger's position as its local x.
    dragTo({7, 5}, {6, 0, 0});
    EXPECT_EQ(preview->Preview()->Area().Index, GridIndex(7, 5));
    EXPECT_NE(preview->CurrentColor(), Color::White()) << "over the other cottage";
    EXPECT_NE(preview->Design().buildingHover->LocalPosition().x, 0) << "the sprite follows the finger";
    // A free cell turns the preview white again, so the colour follows the present cell and does
    // not stick after one bad one.
    dragTo({9, 9}, {});
    EXPECT_EQ(preview->CurrentColor(), Color::White());
    // No cell exists at (500,500), so the preview keeps the last one it had, (9,9), instead of
    // taking an index outside the grid.
    dragTo({500, 500}, {});
    EXPECT_EQ(preview->Preview()->Area().Index, GridIndex(9, 9)) << "off the grid it stays";
    preview->OnEndDrag(begin);
    // Ending the drag drops the sideways offset; the sprite rests at 12 above its plate, whatever
    // the last finger position was.
    EXPECT_EQ(preview->Design().buildingHover->LocalPosition(), (Vector3{0, 12, 0})) << "back on its plate";

    // Cancelling a move: back to its own cell, the outro, then the building shows again.
    island.BuildingBuilder().CancelProcess();
    EXPECT_EQ(preview->Preview(), nullptr) << "the view forgot the ended placement";
    Seconds(0.5, 0.05);
    EXPECT_TRUE(scene.ViewOf(cottage)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(scene.input->IsBlocked());
}
TEST_F(BuildingKindViewsTest, APreviewLandmarksReachAndPulseLeaveTheMovedOneOut) {
    Island& island = Live();
    Bind(island);
    auto* builderView = BuilderView(island);
    // The neighbour at (12,12) lies well inside a reach of 4 around a monument at (10,10), so it
    // should pulse.
    auto monument = Place<LandmarkBuilding>("monument", GridIndex(10, 10));  // size 2, reach 3 at level 0
    auto neighbour = Place<ResidentialBuilding>("cottage", GridIndex(12, 12));
    monument->UpgradeImmediately(monument->UpgradeInstantCost());
    monument->UpgradeImmediately(monument->UpgradeInstantCost());  // reach 4
    island.BuildingBuilder().StartMoving(monument, false);
    BuildingPreviewView* preview = builderView->PreviewBuildingView();
    ASSERT_NE(preview, nullptr);
    // The reach comes from the building being moved, at its level of 2. Taking the kind's first
    // level instead would give 3 here and an underlay of 8 instead of 10.
    EXPECT_EQ(preview->Preview()->BoostTiles(), 4) << "a moved landmark: its own reach";
    EXPECT_EQ(preview->Design().boostUnderlay->WidthInTiles(), 10);
    // Pulses take a while to come, so the clock runs a little over two seconds before looking.
    Seconds(2.1, 0.05);
    EXPECT_TRUE(scene.ViewOf<GridTileView>(neighbour)->IsPulsing()) << "a building in its reach pulses";
    EXPECT_FALSE(scene.ViewOf<GridTileView>(monument)->IsPulsing()) << "never the one being moved";
    // Ends the move before the builder is asked to start the next placement.
    island.BuildingBuilder().CancelProcess();

    // A new one: the first level's reach.
    island.BuildingBuilder().StartBuilding(Kind<BuildingProperties>("obelisk"), GridIndex(5, 5),
                                           BuildingSource::Shop, Currency::CashCurrency(10), true, true, true, false,
                                           false);
    // Fetched anew, since the earlier pointer belongs to the move that has ended.
    preview = builderView->PreviewBuildingView();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Preview()->BoostTiles(), 2);
    EXPECT_EQ(preview->Design().boostUnderlay->WidthInTiles(), 5) << "1 + 2 x 2";
    // Cancelling a new building drops its preview at once.
    GameObject* object = preview->GetGameObject();
    island.BuildingBuilder().CancelProcess();
    EXPECT_TRUE(object->IsDestroyRequested());
}

TEST_F(BuildingKindViewsTest, RedOverLockedLandAndTheWrongGround) {
    struct Case {
        bool unlocked;
        GridIndex at;
        bool white;
        const char* what;
    };
    // The first case is the reference. The second changes just the cell and the third just the
    // locked blocks, so a wrong colour points to one cause; the text names it in the failure
    // message.
    for (Case c : {Case{true, {3, 3}, true, "free grass"}, Case{true, {3, 14}, false, "water for a grass kind"},
                   Case{false, {3, 3}, false, "every block locked"}}) {
        // The fixture's list owns the island past this pass of the loop. It is held through a
        // pointer, so the reference stays good when the list grows for the next case.
        auto& island = *islands.emplace_back(std::make_unique<Island>(
            StorageDictionary(), SmallTestIsland(c.unlocked), &timing, &Runner(), nullptr, nullptr, *properties,
            &Multipliers(), &State(), &Stats(), &Cranes(), nullptr, nullptr, &notifications, nullptr, nullptr, nullptr,
            &presents, nullptr, &telemetry, &liveOps, nullptr, noScenery));
        // A new grid for this case's island, so no tiles or views of the previous case are in the
        // way.
        scene.grid = GameObject::Create("Grid")->AddComponent<IslandIsometricGridView>();
        Bind(island);
        auto* builderView = BuilderView(island);
        island.BuildingBuilder().StartBuilding(Kind<BuildingProperties>("cottage"), c.at, BuildingSource::Shop,
                                               Currency::CashCurrency(10), true, true, true, false, false);
        BuildingPreviewView* preview = builderView->PreviewBuildingView();
        ASSERT_NE(preview, nullptr);
        // Puts the preview on the cell under test explicitly, so the result does not depend on
        // where the builder chose to start it.
        island.BuildingBuilder().Preview()->MoveTo(c.at);
        UI::PointerEventData data;
        preview->OnEndDrag(data);  // the colour of where it stands
        EXPECT_EQ(preview->CurrentColor() == Color::White(), c.white) << c.what;
        // The cases share scene.input, so the placement is closed before the next island is bound.
        island.BuildingBuilder().CancelProcess();
    }
}

// The finger goes down on the island, and the preview appears under it only afterwards. Entering
// the preview must redirect the running press to it, or the user would have to lift the finger and
// press again.
TEST_F(BuildingKindViewsTest, APressThatLiftedTheBuildingGoesOnAsADragOfItsPreviewOnce) {
    Island& island = Live();
    Bind(island);
    auto* builderView = BuilderView(island);
    auto cottage = Place<ResidentialBuilding>("cottage", GridIndex(5, 5));
    island.BuildingBuilder().StartMoving(cottage, false);
    BuildingPreviewView* preview = builderView->PreviewBuildingView();
    ASSERT_NE(preview, nullptr);
    UI::PointerEventData data;
    GameObject* pressed = GameObject::Create("IslandSurface");
    // Stands for the surface that received the press; after the handover the event must no longer
    // name it.
    data.SetPointerPress(pressed);
    data.pointerCurrentRaycast.worldPosition = {1, 2, 0};
    // The handover replaces the press and drag targets and copies the current hit to the press
    // hit, so the drag starts from where the finger is now and not from the old press.
    preview->OnPointerEnter(data);
    EXPECT_EQ(data.PointerPress(), preview->GetGameObject());
    EXPECT_EQ(data.PointerDrag(), preview->GetGameObject());
    EXPECT_EQ(data.pointerPressRaycast.worldPosition, (Vector3{1, 2, 0}));
    // The flag is used up by the first handover, which is what makes the second entry below leave
    // the event alone.
    EXPECT_FALSE(preview->TransferDrag());
    // Only the first time.
    data.SetPointerPress(pressed);
    preview->OnPointerEnter(data);
    EXPECT_EQ(data.PointerPress(), pressed);
    // No press: nothing to take over.
    island.BuildingBuilder().CancelProcess();
}

// ---- the confirmation popup ----

class BuildConfirmPopupTest : public BuildingKindViewsTest {
protected:
    // Built on first use and then kept, so the request, the island and the builder that a test
    // fetches in turn all belong to the same manager.
    IslandsManager& Islands() {
        if (!islands_) {
            std::vector<IslandSetupPtr> setups;
            // The helper returns a setup that is const, but it needs an id before the manager can
            // open it or find it by that id.
            auto setup = std::const_pointer_cast<IslandSetup>(SmallTestIsland());
            setup->SetIsland(IslandId::Island01);
            setups.push_back(setup);
            islands_ = std::make_unique<IslandsManager>(
                StorageDictionary(), gameSave, std::move(setups), &Stats(), nullptr, *properties, &Runner(), &timing,
                &Multipliers(), &State(), &Cranes(), &Popups(), &notifications, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, &telemetry, &liveOps, nullptr);
        }
        return *islands_;
    }
    // Drops the islands while the scene and the fixture's runner, clock and state, to which the
    // manager holds pointers, still exist.
    ~BuildConfirmPopupTest() override { islands_.reset(); }
    std::unique_ptr<IslandsManager> islands_;
};

TEST_F(BuildConfirmPopupTest, ThePopupLivesExactlyAsLongAsThePlacement) {
    auto kind = Kind<BuildingProperties>("cottage");
    // The request is made before an island is open and its validity is asked for afresh: the same
    // object is invalid here and valid after OpenIsland.
    auto request = std::make_shared<BuildConfirmBuyPopupRequest>(&Islands(), kind, Currency::CashCurrency(10), true,
                                                                 true, nullptr);
    EXPECT_FALSE(request->IsValid()) << "no island of the player's shown";
    Islands().OpenIsland(IslandId::Island01);
    ASSERT_TRUE(request->IsValid());
    EXPECT_EQ(request->BuildingSource, BuildingSource::Shop);
    EXPECT_TRUE(request->MoveCameraToTarget);

    BuildConfirmPopup* popup = BuildConfirmPopup::Create(GameObject::Create("Canvas"));
    // A queue of its own, gone with the test before the buildings' runner.
    PopupManager closer;
    popup->UsePopupManager(&closer);
    popup->Open(request);
    // The builder belongs to the island, so this pointer can still be read after the popup has let
    // go of it. It also serves the move below, which takes place on the same island.
    BuildingBuilder* builder = request->BuildingBuilder();
    EXPECT_EQ(builder->Mode(), BuildingBuilder::BuilderMode::Building);
    // Closing it any other way (a sequence clearing it) ends the placement.
    popup->Closed();
    EXPECT_EQ(builder->Mode(), BuildingBuilder::BuilderMode::Idle);
    EXPECT_EQ(popup->GetBuildingBuilder(), nullptr);

    // A move ignores price and flags: only the building and the camera count.
    Island* own = Islands().GetIsland(IslandId::Island01);
    // Placed straight on the island and finished, so there is a standing building to move.
    auto house = own->PlaceBuilding(kind, GridIndex(5, 5), true, true, true, false);
    house->FinishConstruction(true);
    auto move = std::make_shared<BuildConfirmMovePopupRequest>(&Islands(), house, false);
    // The same popup opens again with another kind of request; the request decides whether the
    // builder goes to Building or to Moving.
    popup->Open(move);
    EXPECT_EQ(builder->Mode(), BuildingBuilder::BuilderMode::Moving);
    EXPECT_EQ(builder->Preview()->OriginalBuilding(), house);
    popup->OnFlipClicked();
    EXPECT_TRUE(builder->Preview()->IsFlipped());
    // Confirming where it cannot stand changes nothing.
    auto other = own->PlaceBuilding(kind, GridIndex(9, 9), true, true, true, false);
    // The preview now stands on the other cottage, so confirming is refused and the placement
    // stays open, which leaves the cancel below something to end.
    builder->Preview()->MoveTo({9, 9});
    popup->OnConfirmClicked();
    EXPECT_EQ(builder->Mode(), BuildingBuilder::BuilderMode::Moving) << "still placing";
    popup->OnCancelClicked();
    EXPECT_EQ(builder->Mode(), BuildingBuilder::BuilderMode::Idle);
    // The preview had gone to (9,9), yet the house is still at (5,5): a move touches the building
    // itself only when it is confirmed.
    EXPECT_EQ(house->Area().Index, GridIndex(5, 5));
    // Without a popup view the queue does not close it: let go of the request here.
    popup->Closed();
    // Destroy is a request that a frame carries out, so one frame of zero length runs without
    // moving the clock.
    GameObject::Destroy(popup->GetGameObject());
    Frames(1, 0.0);
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

// A shop's view marks where the icons of its earnings start: registered
// with the spawner for the shop itself, and gone with the view.
TEST_F(BuildingKindViewsTest, AShopsViewIsTheStartOfItsEarningsFlightsWhileItLives) {
    // The spawner exists before the shop is placed and is never handed to the view, so the view's
    // source has to find it by itself.
    auto* spawner = GameObject::Create("Flights")->AddComponent<CurrencyAnimationSpawner>();
    Bind(Live());
    auto bakery = Place<CommercialBuilding>("bakery", GridIndex(3, 3));
    auto* view = scene.ViewOf<CommercialBuildingView>(bakery);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->CurrencyAnimationSource(), nullptr);
    // The source is identified by the building's address, so two shops of the same kind remain two
    // different starting points.
    EXPECT_EQ(view->CurrencyAnimationSource()->AnimationSource(), static_cast<const void*>(&*bakery));
    EXPECT_EQ(spawner->SourceCount(), 1u);
    EXPECT_GT(view->CurrencyAnimationSource()->GetGameObject()->LocalPosition().y, 0.0f) << "over the foot";
    GameObject::Destroy(view->GetGameObject());
    // The source leaves the spawner when the view's object is really destroyed, which takes this
    // frame; no time passes in it.
    Frames(1, 0.0);
    EXPECT_EQ(spawner->SourceCount(), 0u);
}

}  // namespace
}  // namespace Korv
