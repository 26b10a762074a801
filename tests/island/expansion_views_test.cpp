// The views of the expansion side of an island: scenery that stays when the
// tiles hide and leaves in a staggered puff when its block is bought, the buy
// sign's land, water and sale frames, the chest's drop-in, idle looks and
// opening, the taps on buyable land, and every placed object of the shipped
// Island01 on its cells.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <set>
#include <string>

#include "support/liveops/LiveOpsTestSupport.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "island/BaseIslandView.h"
#include "support/render/RenderTestSupport.h"
#include "island/IsometricGridView.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandView.h"
#include "engine/render/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionChest.h"
#include "island/ExpansionChestView.h"
#include "island/ExpansionManager.h"
#include "island/ExpansionManagerView.h"
#include "island/ExpansionSign.h"
#include "island/ExpansionSignView.h"
#include "island/Island.h"
#include "island/IslandInput.h"
#include "island/IslandIsometricGridView.h"
#include "island/IslandSetupLoader.h"
#include "island/IslandViewTemplates.h"
#include "island/Scenery.h"
#include "island/SceneryView.h"
#include "liveops/ExpansionSaleEvent.h"
#include "ui/AnimatedSprite.h"
#include "ui/popups/PopupManager.h"
#include "support/popups/StorageSandbox.h"
#include "ExpansionTestSupport.h"

namespace Korv {
namespace {

// Builds a setup of 8 by 8 blocks in one row along u, all on the same ground: Row(2, ...) is 16 by
// 8 cells with 64 * 2 = 128 surfaces. Only the first block starts out owned, so block (1, 0) is
// the one the tests can buy.
std::shared_ptr<IslandSetup> Row(int blocks, SurfaceType ground, int sceneryCount, bool chests = false) {
    auto setup = std::make_shared<IslandSetup>();
    setup->SetIsland(IslandId::Island01);
    setup->SetSize({8 * blocks, 8});
    setup->SetTiles(std::vector<SurfaceType>(static_cast<std::size_t>(64 * blocks), ground));
    std::vector<IslandSetupExpansion> expansions;
    for (int i = 0; i < blocks; ++i) expansions.emplace_back(Vector2Int(i, 0), i == 0, false, sceneryCount, chests);
    setup->SetExpansions(std::move(expansions));
    return setup;
}

class ExpansionViewsTest : public Testing::ExpansionTest {
protected:
    // Puts views over an island that the caller must keep alive, since it is handed on by address.
    // Each call replaces input and gridView without destroying the former objects, so a test that
    // shows twice destroys the grid first and runs a frame.
    void Show(Island& shown) {
        if (!BuildingsAssetCollection::IsAvailable())
            GameObject::Create("Templates")
                ->AddComponent<BuildingsAssetCollection>(
                    IslandViewTemplates::TileViewTemplates(Properties(), IslandViewTemplates::SharedArt()));
        input = GameObject::Create("IslandInput")->AddComponent<IslandInput>();
        gridView = GameObject::Create("Grid")->AddComponent<IslandIsometricGridView>();
        gridView->Initialize(&shown, &timing, nullptr, &State(), nullptr, nullptr, nullptr, nullptr, nullptr, input);
    }
    template <typename View>
    View* ViewOf(const IGridObject* object) const {
        // The cast gives null both for an object without a view and for one whose view is of
        // another class, so a non-null result also proves the class.
        return dynamic_cast<View*>(gridView->GetGridObjectView(object));
    }
    template <typename View>
    std::size_t LiveViews() const {
        // Counts the grid's direct children instead of asking by grid object, because a view can
        // outlast the object it stood for. One whose destruction is already requested counts as
        // gone, even while it is still a child.
        std::size_t n = 0;
        for (GameObject* child : gridView->GetGameObject()->Children())
            if (child->GetComponent<View>() && !child->IsDestroyRequested()) ++n;
        return n;
    }
    // Runs whole frames of 0.05 s. The added frame makes up for what the cast cuts off, so the
    // time is never shorter than asked: Seconds(2) runs 40 + 1 = 41 frames, 2.05 s.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.05) + 1, 0.05); }

    Timing timing{StorageDictionary()};
    IslandInput* input = nullptr;
    IslandIsometricGridView* gridView = nullptr;
};

TEST_F(ExpansionViewsTest, SceneryStaysWhenTilesHideAndLeavesInAStaggeredPuffWhenItsBlockIsBought) {
    auto island = MakeIsland(Row(2, SurfaceType::Grass, 5));
    Show(*island);
    ExpansionBlock* block = island->ExpansionManager().GetBlock(1, 0);
    std::vector<SceneryView*> views;
    for (Scenery* piece : island->IsometricGrid().FindGridObjects<Scenery>()) {
        auto* view = ViewOf<SceneryView>(piece);
        ASSERT_NE(view, nullptr) << "scenery has its own view class";
        views.push_back(view);
    }
    // Both blocks ask for five pieces, yet five is the whole count: the owned block gets none, so
    // all of them stand on block (1, 0).
    ASSERT_EQ(views.size(), 5u);
    IsometricGridView::SetTilesHidden(true);
    for (SceneryView* view : views) EXPECT_TRUE(view->MainSpriteRenderer()->Enabled()) << "scenery stays";
    IsometricGridView::SetTilesHidden(false);

    ASSERT_TRUE(block->Unlock(Currency("Cash", 1)));
    EXPECT_TRUE(island->IsometricGrid().FindGridObjects<Scenery>().empty()) << "the tiles leave at once";
    // A frame of zero length lets a removal with no wait finish without running down the others,
    // which leaves 5 - 1 = 4.
    Frames(1, 0.0);
    EXPECT_EQ(LiveViews<SceneryView>(), 4u) << "the first puff is at once, the other four wait";
    Seconds(SceneryView::MaxRemoveDelaySeconds + 0.1);
    EXPECT_EQ(LiveViews<SceneryView>(), 0u) << "every wait is at most a second";
}

// A view that waits for its puff has already been told to leave. A second call of the same
// callback must not disturb the removal under way, and the view must still go in the end.
TEST_F(ExpansionViewsTest, ASceneryViewDroppedTwiceWhileItWaitsGoesOnce) {
    auto island = MakeIsland(Row(2, SurfaceType::Grass, 5));
    Show(*island);
    ExpansionBlock* block = island->ExpansionManager().GetBlock(1, 0);
    ASSERT_TRUE(block->Unlock(Currency("Cash", 1)));
    SceneryView* waiting = nullptr;
    for (GameObject* child : gridView->GetGameObject()->Children())
        if (auto* view = child->GetComponent<SceneryView>(); view && view->IsRemoving()) waiting = view;
    ASSERT_NE(waiting, nullptr);
    waiting->OnRemovedFromGridView(gridView);
    EXPECT_TRUE(waiting->IsRemoving()) << "the second drop changes nothing";
    Seconds(SceneryView::MaxRemoveDelaySeconds + 0.1);
    EXPECT_EQ(LiveViews<SceneryView>(), 0u);
}

// The sign starts on its regular frames, turns to the sale frames when the event starts and turns
// back when it ends. The test runs no frames between those steps, so the change must come with the
// event, not with a later update.
TEST_F(ExpansionViewsTest, TheSignShowsItsGroundsFramesAndFollowsASaleWithoutARebuild) {
    for (SurfaceType ground : {SurfaceType::Grass, SurfaceType::Water}) {
        SCOPED_TRACE(EnumNames<SurfaceType>::Name(ground));
        // Each round starts from an empty save and without a sale; otherwise the water round could
        // begin with what the grass round left.
        gameSave = StorageDictionary();
        Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Expansion, nullptr);
        auto island = MakeIsland(Row(2, ground, 0));
        Show(*island);
        ExpansionSign* sign = island->ExpansionManager().GetBlock(1, 0)->BuySign();
        ASSERT_NE(sign, nullptr);
        auto* view = ViewOf<ExpansionSignView>(sign);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Surface(), ground);
        EXPECT_FALSE(view->CanHide());
        const std::string kind = ground == SurfaceType::Water ? "Water" : "Land";
        const ArtLibrary& art = IslandViewTemplates::SharedArt();
        EXPECT_EQ(view->Animation()->Sprites().front(), art.Get("Expansion/BuySignRegular" + kind + "0"));
        Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Expansion, std::make_shared<ExpansionSaleEvent>(ExpansionDiscountType::Cash));
        EXPECT_TRUE(view->ShowsSale());
        EXPECT_EQ(view->Animation()->Sprites().front(), art.Get("Expansion/BuySignSale" + kind + "0"));
        EXPECT_EQ(ViewOf<ExpansionSignView>(sign), view) << "the same view";
        Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Expansion, nullptr);
        EXPECT_FALSE(view->ShowsSale());
        // The island is local to the round, and the grid view was given its address. The objects
        // are destroyed and get a frame to go before the island dies and the next Show overwrites
        // the pointers.
        GameObject::Destroy(gridView->GetGameObject());
        GameObject::Destroy(input->GetGameObject());
        Frames(1);
    }
}

// Builds the island but leaves Show to each test, because the chest's shown flag decides between
// drop-in and idle when the view is made: a test that wants another start must set the flag first.
class ChestViewTest : public ExpansionViewsTest {
protected:
    // Two blocks with chests; the second is buyable, so both have one.
    void SetUp() override {
        island = MakeIsland(Row(2, SurfaceType::Grass, 0, true));
        block = island->ExpansionManager().GetBlock(1, 0);
        ASSERT_NE(block->Chest(), nullptr);
    }
    ExpansionChestView* ChestView() { return ViewOf<ExpansionChestView>(block->Chest()); }
    // Gives the active look under the view, or null if there is none. Two at a time fail the
    // expectation but don't stop the call, which then returns the later one. The view field must
    // be set first.
    GameObject* Shown() const {
        GameObject* shown = nullptr;
        // The looks, not the anchor where plings and tokens leave from.
        for (GameObject* child : view->GetGameObject()->Children())
            if (child->ActiveSelf() && child->Name() != "PlingAnchor") {
                EXPECT_EQ(shown, nullptr) << "one look at a time";
                shown = child;
            }
        return shown;
    }
    std::unique_ptr<Island> island;
    ExpansionBlock* block = nullptr;
    ExpansionChestView* view = nullptr;
};

TEST_F(ChestViewTest, ANewChestDropsInOnceThenIdlesLocked) {
    ASSERT_FALSE(block->Chest()->HasBeenShown());
    Show(*island);
    view = ChestView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(block->Chest()->HasBeenShown()) << "marked at once, so it drops in once in its life";
    EXPECT_TRUE(view->IsEntering());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Name(), "Enter");
    Seconds(2);
    EXPECT_FALSE(view->IsEntering());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Name(), "LockedLand");
}

TEST_F(ChestViewTest, AChestAlreadyShownIdlesAtOnceAndABlockBoughtDuringTheDropShowsUnlockedAfterIt) {
    block->Chest()->SetHasBeenShown(true);
    Show(*island);
    view = ChestView();
    EXPECT_FALSE(view->IsEntering());
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Name(), "LockedLand");

    // The second half needs a new view over the same chest: the old grid goes first, then the flag
    // is cleared so that the chest drops in again.
    GameObject::Destroy(gridView->GetGameObject());
    Frames(1);
    block->Chest()->SetHasBeenShown(false);
    Show(*island);
    view = ChestView();
    ASSERT_TRUE(view->IsEntering());
    // Bought before any frame has run, so the view is still in its drop. The purchase must not cut
    // the drop short; the unlocked look appears when it ends.
    ASSERT_TRUE(block->Unlock(Currency("Cash", 1)));
    EXPECT_EQ(Shown()->Name(), "Enter") << "the drop goes on";
    Seconds(2);
    EXPECT_EQ(Shown()->Name(), "UnlockedLand");
}

TEST_F(ChestViewTest, ACollectedChestPlingsItsTokensThenOpensAndLeaves) {
    block->Chest()->SetHasBeenShown(true);
    Show(*island);
    view = ChestView();
    ASSERT_TRUE(block->Unlock(Currency("Cash", 1)));
    std::vector<Currency> plings;
    view->CurrencyPlingsEvent.Add([&](const Currency& c, const Decimal&) { plings.push_back(c); });
    // The press collects the chest and takes it off the grid, so from here the test works with the
    // stored view and no longer looks it up through the chest.
    block->Chest()->OnPressed();
    ASSERT_EQ(plings.size(), 1u);
    EXPECT_EQ(plings[0].Name, std::optional<std::string>("Token"));
    EXPECT_TRUE(view->IsOpening()) << "the view outlives its tile to open";
    // Opening shows two looks together, which Shown() would report as a failure, so their names
    // are gathered in a set.
    std::set<std::string> shown;
    for (GameObject* child : view->GetGameObject()->Children())
        if (child->ActiveSelf() && child->Name() != "PlingAnchor") shown.insert(child->Name());
    EXPECT_EQ(shown, (std::set<std::string>{"Open", "Coins"}));
    // After 21 frames, 1.05 s, the view must still be there; after 81 more, about 5.1 s in all, it
    // must be gone. The last check therefore counts views and no longer touches the pointer.
    Seconds(1.0);
    EXPECT_FALSE(view->GetGameObject()->IsDestroyRequested());
    Seconds(4.0);
    EXPECT_EQ(LiveViews<ExpansionChestView>(), 1u) << "only the first block's chest is left";
}

// A click returns true when it is used up and false when it passes on. The result and the popup go
// together: a consumed tap opens one, and a tap passed on opens none.
TEST_F(ExpansionViewsTest, ATapOnBuyableLandPressesItsBlockAndOtherTapsPassOn) {
    auto island = MakeIsland(Row(3, SurfaceType::Grass, 0));
    Show(*island);
    auto* expansions = gridView->GetGameObject()->AddComponent<ExpansionManagerView>();
    expansions->Initialize(&island->ExpansionManager(), gridView, input);
    EXPECT_TRUE(input->IsRegistered(expansions));
    EXPECT_FALSE(expansions->AllowWhileBlocked());
    struct Case {
        const char* name;
        GridPoint point;
        bool consumed;
    };
    // With blocks of 8 cells, u = 3.5 lies in block 0, 11.5 in block 1 and 19.5 in block 2, which
    // isn't next to owned land; -3.5 is off the grid, where there is no block to press.
    for (const Case& c : {Case{"buyable block", {11.5f, 3.5f}, true}, Case{"unlocked block", {3.5f, 3.5f}, false},
                          Case{"locked, not buyable", {19.5f, 3.5f}, false},
                          Case{"outside the grid", {-3.5f, 3.5f}, false}}) {
        SCOPED_TRACE(c.name);
        // Clears the popup of the case before, so that TopPopupRequest tells only of this tap.
        Popups().CloseAllPopups(false);
        UI::PointerEventData data;
        data.pointerCurrentRaycast.worldPosition = gridView->GridPointToWorldPosition(c.point);
        EXPECT_EQ(expansions->HandlePointerClick(data), c.consumed);
        EXPECT_EQ(Popups().TopPopupRequest() != nullptr, c.consumed);
    }
    // The handler is a component of the grid's object, so this destroys both; after a frame it
    // must have left the input.
    GameObject::Destroy(expansions->GetGameObject());
    Frames(1);
    EXPECT_FALSE(input->IsRegistered(expansions));
}

// Found on the shipped Island01: every object the grid lists covers its cells.
TEST_F(ExpansionViewsTest, EveryObjectOfTheShippedIsland01IsOnItsCells) {
    auto loaded = IslandSetupLoader::LoadFile(std::string(HF_DATA_DIR) + "/IslandSetups/Island01.json");
    ASSERT_TRUE(loaded.setup);
    // The seed is set before the island is built on an empty save, so random draws during the
    // build repeat, and the trace names the seed of a failure.
    for (std::uint32_t seed : {1u, 7u, 24u, 99u}) {
        SCOPED_TRACE(seed);
        gameSave = StorageDictionary();
        Random::SetSeed(seed);
        auto island = MakeIsland(loaded.setup);
        const IsometricGrid& grid = island->IsometricGrid();
        for (IGridObject* object : grid.FindGridObjects([](IGridObject*) { return true; })) {
            const GridArea& area = object->Area();
            // Index is the cell with the highest u and v, and the area runs down from it: Index
            // (10, 3) with Size 2 by 2 covers u 9 to 10 and v 2 to 3. If two objects overlapped,
            // the shared cell could give back only one of them, and the other would fail.
            for (int u = area.Index.u - area.Size.u + 1; u <= area.Index.u; ++u)
                for (int v = area.Index.v - area.Size.v + 1; v <= area.Index.v; ++v)
                    EXPECT_EQ(grid.FindGridObject(u, v), object) << object->BaseKey() << " at " << u << "," << v;
        }
    }
}


// The own island's view headless, as a player meets a new island: owned land
// with its checkers, a buyable block with its tint, its buy sign and chest,
// locked land under scenery. Saved as "island_expansions.png" in the working
// folder (the build folder under ctest).
TEST_F(ExpansionViewsTest, TheOwnIslandViewShowsSignsChestsAndSceneryOverTheTintedGround) {
    constexpr int Width = 1024, Height = 640;
    // The screen has the size of the device, so the points the camera computes later are pixels of
    // the frame.
    Screen::SetSize(Width, Height);
    auto device = SdlGraphicsDevice::CreateOffscreen(Width, Height);
    auto island = MakeIsland(Row(3, SurfaceType::Grass, 12, true));
    BaseIslandView* base = IslandViewTemplates::CreateOwnIslandView(nullptr, IslandViewTemplates::SharedArt());
    auto* own = dynamic_cast<IslandView*>(base);
    ASSERT_NE(own, nullptr);
    own->Initialize(island.get(), &timing, nullptr, &State(), nullptr, nullptr, nullptr, &Popups(), nullptr);
    Seconds(3);  // the chests drop in
    Camera* camera = own->CameraOperatorView()->CameraToOperate();
    const Vector3 centre = own->GetIsometricGridView()->GridPointToWorldPosition(GridPoint(12, 4));
    camera->GetGameObject()->SetLocalPosition({centre.x, centre.y, -10});
    camera->SetOrthographicSize(Height / 2.0f * 1.4f);
    device->SetRenderTarget(nullptr);
    device->Clear(Color::Black());
    RenderSystem::RenderAll(*device);
    device->Present();
    SDL_Surface* frame = device->ReadPixels();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(SaveSurfacePng(frame, "island_expansions.png"));
    // Reads the frame at a grid point: grid to world, world to screen, then cut to whole pixels.
    // It uses the surface, so it must not be called after SDL_FreeSurface.
    auto at = [&](GridPoint point) {
        const Vector3 screen = camera->WorldToScreenPoint(own->GetIsometricGridView()->GridPointToWorldPosition(point));
        return Testing::PixelAt(frame, static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    // The sign stands on the buyable block, drawn over the ground.
    ExpansionSign* sign = island->ExpansionManager().GetBlock(1, 0)->BuySign();
    ASSERT_NE(sign, nullptr);
    // u = 2.5 lies in the owned block 0 and u = 9.5 in the buyable block 1. The checks compare
    // channels and sums, not exact colours.
    const Color32 owned = at(GridPoint(2.5f, 5.5f)), buyable = at(GridPoint(9.5f, 1.5f));
    EXPECT_GT(owned.g, owned.b) << "grass, not sea";
    EXPECT_GT(buyable.g, buyable.b);
    EXPECT_LT(buyable.r + buyable.g + buyable.b, owned.r + owned.g + owned.b) << "the buyable block's darker tint";
    SDL_FreeSurface(frame);
    GameObject::Destroy(own->GetGameObject());
    Frames(1);
}

}  // namespace
}  // namespace Korv
