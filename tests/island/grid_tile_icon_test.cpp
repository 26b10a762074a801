/*
 * Tests which of the icons held for a grid object shows above it, and what takes it off the
 * screen. The fixture registers icon templates with their priorities, then gives a linked object
 * an icon manager tied to an overlay manager; the tests set and remove icons by type and look at
 * the icon objects that result. Showing and hiding are animated, so frames have to pass before a
 * settled state can be checked. The tiles-hidden switch is static state that other views share, so
 * the fixture resets it before and after a test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <typeinfo>
#include <vector>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "island/GridTileIconAssetCollection.h"
#include "island/GridTileIconManager.h"
#include "island/IsometricGridView.h"
#include "island/OverlayLink.h"
#include "support/engine/EngineTestSupport.h"
#include "OverlayTestSupport.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

class LevelIcon : public GridTileIcon {
public:
    bool ShowWhileTilesHidden() const override { return true; }
};

class TileIcons : public EngineTest {
protected:
    TileIcons() : manager(OverlayManager::CreateCanvas(nullptr)) {
        IsometricGridView::SetTilesHidden(false);
        // The number given with a template is its priority: Profit at 5 beats the two at 2, which
        // tie with each other, and Level at 1 comes last. Demolish has no entry, which a test
        // below relies on.
        GameObject::Create("Icons")->AddComponent<GridTileIconAssetCollection>(
            std::vector<std::optional<Korv::GridTileIcons>>{
                Korv::GridTileIcons(GridTileIconType::MissingRoad, IconTemplateOf("MissingRoad", 2)),
                Korv::GridTileIcons(GridTileIconType::UpgradeArrow, IconTemplateOf("UpgradeArrow", 2)),
                Korv::GridTileIcons(GridTileIconType::Profit, IconTemplateOf<ButtonGridTileIcon>("Profit", 5)),
                Korv::GridTileIcons(GridTileIconType::Level, IconTemplateOf<LevelIcon>("Level", 1)),
            });
        house = MakeLinkedObject("House");
        holder = house->AddComponent<GridTileIconManager>();
        holder->Initialize(manager);
    }
    // The switch outlives the fixture, so a test that fails while tiles are hidden would otherwise
    // pass that state on to the next one.
    ~TileIcons() override { IsometricGridView::SetTilesHidden(false); }

    // Shown: active and showing, once its animation has run.
    static bool Visible(const GridTileIcon* icon) { return icon->GetGameObject()->ActiveSelf() && icon->IsShowing(); }
    // Half a second at 1/60 s a frame, taken as enough for a show or hide animation to end.
    void Settle() { Frames(30); }

    OverlayManager* manager;
    GameObject* house;
    GridTileIconManager* holder;
};

}  // namespace

TEST_F(TileIcons, OnlyTheIconOfHighestPriorityShowsAndRemovingItShowsTheNextAnimated) {
    auto* missingRoad = holder->SetIcon<GridTileIcon>(GridTileIconType::MissingRoad);
    auto* profit = holder->SetIcon<ButtonGridTileIcon>(GridTileIconType::Profit);
    Settle();
    EXPECT_TRUE(Visible(profit));
    EXPECT_FALSE(Visible(missingRoad));
    EXPECT_TRUE(holder->IsShowingIcon(GridTileIconType::MissingRoad));  // held, though hidden

    holder->RemoveIcon(GridTileIconType::Profit);
    EXPECT_FALSE(holder->IsShowingIcon(GridTileIconType::Profit));
    // No frame has run since the removal: the next icon becomes active within RemoveIcon itself,
    // while its tween is still playing.
    EXPECT_TRUE(Visible(missingRoad));
    EXPECT_TRUE(missingRoad->GetTweener()->IsPlaying());
    Settle();
    EXPECT_TRUE(Visible(missingRoad));
    holder->RemoveIcon(GridTileIconType::Profit);  // not held: nothing
    EXPECT_EQ(holder->CurrentIcon(), missingRoad);
}

TEST_F(TileIcons, OnATieTheIconMetFirstShows) {
    // Both have priority 2. UpgradeArrow wins although MissingRoad comes earlier in the template
    // list, so that list's order does not settle a tie.
    auto* first = holder->SetIcon<GridTileIcon>(GridTileIconType::UpgradeArrow);
    auto* second = holder->SetIcon<GridTileIcon>(GridTileIconType::MissingRoad);
    Settle();
    EXPECT_TRUE(Visible(first));
    EXPECT_FALSE(Visible(second));
}

TEST_F(TileIcons, IconsHideWhileOverlayInteractionIsOffAndComeBackAfter) {
    auto* profit = holder->SetIcon<GridTileIcon>(GridTileIconType::Profit);
    Settle();
    // The address identifies who asked; the request that ends the block has to pass the same one.
    int roadBuilder = 0;
    manager->DisableInteractionRequest(&roadBuilder);
    Settle();
    EXPECT_FALSE(Visible(profit));
    // A new icon set meanwhile stays hidden too.
    auto* missingRoad = holder->SetIcon<GridTileIcon>(GridTileIconType::MissingRoad);
    Settle();
    EXPECT_FALSE(Visible(missingRoad));
    manager->EnableInteractionRequest(&roadBuilder);
    Settle();
    EXPECT_TRUE(Visible(profit));
    EXPECT_FALSE(Visible(missingRoad));
}

TEST_F(TileIcons, WhileTilesAreHiddenOnlyLevelIconsStay) {
    // A second object is needed because one holder shows just its top icon: on a shared holder
    // Level (1) would lose to Profit (5) whatever the switch says.
    GameObject* villa = MakeLinkedObject("Villa");
    auto* villaHolder = villa->AddComponent<GridTileIconManager>();
    villaHolder->Initialize(manager);
    auto* level = villaHolder->SetIcon<GridTileIcon>(GridTileIconType::Level);
    auto* profit = holder->SetIcon<GridTileIcon>(GridTileIconType::Profit);
    Settle();
    IsometricGridView::SetTilesHidden(true);
    Settle();
    EXPECT_TRUE(Visible(level));
    EXPECT_FALSE(Visible(profit));
    IsometricGridView::SetTilesHidden(false);
    Settle();
    EXPECT_TRUE(Visible(profit));
}

TEST_F(TileIcons, SettingATypeAgainGivesTheSameIconAndCreatesNothing) {
    auto* once = holder->SetIcon<GridTileIcon>(GridTileIconType::Profit);
    auto* twice = holder->SetIcon<GridTileIcon>(GridTileIconType::Profit);
    EXPECT_EQ(once, twice);
    // Equal pointers alone would not reveal an extra icon left under the overlay parent; the child
    // count does.
    EXPECT_EQ(house->GetComponent<OverlayLink>()->OverlayParent()->ChildCount(), 1u);
    // The MissingRoad template is a plain icon, so asking for it as a button icon fails the cast
    // and throws instead of returning null.
    EXPECT_THROW(holder->SetIcon<ButtonGridTileIcon>(GridTileIconType::MissingRoad), std::bad_cast);
}

TEST_F(TileIcons, ATypeWithoutTemplateGivesNothing) {
    // Has to exist before SetIcon runs, or the error would go unrecorded.
    LogCapture log;
    EXPECT_EQ(holder->SetIcon<GridTileIcon>(GridTileIconType::Demolish), nullptr);
    EXPECT_FALSE(holder->IsShowingIcon(GridTileIconType::Demolish));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No icon template for Demolish"));
}

TEST_F(TileIcons, AButtonIconRunsItsCallbackAndDoesNothingWithoutOne) {
    auto* profit = holder->SetIcon<ButtonGridTileIcon>(GridTileIconType::Profit);
    profit->OnClicked();  // no callback yet
    int taps = 0;
    profit->Initialize([&] { ++taps; });
    profit->OnClicked();
    profit->OnClick();
    // OnClicked and OnClick both reach the callback. The click made before Initialize was dropped,
    // not queued, or the count would be 3.
    EXPECT_EQ(taps, 2);
}
