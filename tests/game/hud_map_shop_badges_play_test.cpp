// The HUD's shop and world-map badges in the game scene: the shop counts the
// new buildings not yet viewed and follows the viewed history, and marks a
// wooden chest that can be opened; the map shows
// a new island noticed while it was closed, clears when it opens, and tells
// of a trader offer only on another unlocked island.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "buildings/BuildingsManager.h"
#include "analytics/VideoAds3Manager.h"
#include "chests/TreasureChestManager.h"
#include "island/BuildingProperties.h"
#include "content/properties/Properties.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "engine/GameObject.h"
#include "game/Game.h"
#include "game/hud/HUDFeatureButtons.h"
#include "ui/popups/HUDRegion.h"
#include "game/hud/HUDMapButton.h"
#include "game/hud/HUDView.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandsManager.h"
#include "social/FriendsManager.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvText.h"
#include "ui/widgets/BadgeView.h"
#include "worldmap/WorldMap.h"

namespace Korv {
namespace {

class HUDBadgesPlayTest : public Testing::GameChainTest {
protected:
    HUDView* Hud() { return engine->FindActiveComponent<HUDView>(); }
    bool RunUntil(const std::function<bool()>& done, long frames = 900) { return engine->AdvanceUntil(done, Step, frames); }
};

TEST_F(HUDBadgesPlayTest, TheShopBadgeCountsTheNewBuildingsUntilTheyAreViewed) {
    ASSERT_TRUE(Start());
    BuildingsManager& buildings = game->BuildingsManager();
    BadgeView* badge = Hud()->ShopButton()->NewBuildingsCountBadge()->Badge();
    const int fresh = buildings.GetNewBuildingCount();
    ASSERT_GT(fresh, 1) << "a new player has buildings to discover";
    auto shown = [&] { return badge->GetGameObject()->ActiveSelf() ? std::stoi(badge->Text()->LocalizedString()->Translate()) : 0; };
    EXPECT_EQ(shown(), fresh);
    EXPECT_TRUE(Picture("hud_shop_badge.png"));

    // Viewing kinds one by one counts down; a decoration was never counted.
    std::vector<std::shared_ptr<BuildingProperties>> counted;
    for (auto slot : {&game->Properties().Fixed<Slots::AllResidentialBuildings>(),
                      &game->Properties().Fixed<Slots::AllCommercialBuildings>(),
                      &game->Properties().Fixed<Slots::AllCommunityBuildings>()})
        for (const auto& kind : *slot)
            if (kind->ShowInShop() && kind->IsUnlocked(game->GameState().Level())) counted.push_back(kind);
    ASSERT_EQ(static_cast<int>(counted.size()), fresh);
    buildings.AddViewedBuilding(*counted[0]);
    EXPECT_EQ(shown(), fresh - 1);
    buildings.AddViewedBuilding(*counted[0]);
    EXPECT_EQ(shown(), fresh - 1) << "a kind seen again is not new again";
    for (const auto& kind : counted) buildings.AddViewedBuilding(*kind);
    EXPECT_FALSE(badge->GetGameObject()->ActiveSelf()) << "nothing new: no badge";
}

// The chest mark follows whether the wooden chest can be opened: its wait
// (a new player's first chest comes at level 2) and its video, both ways,
// and it goes once the chest is opened.
TEST_F(HUDBadgesPlayTest, TheShopsChestMarkFollowsTheWoodenChest) {
    ASSERT_TRUE(Start());
    TreasureChestManager& chests = game->TreasureChestManager();
    GameObject* mark = Hud()->ShopButton()->ChestBadge();
    ASSERT_TRUE(mark);
    ASSERT_FALSE(chests.HasOpenableWoodenChest()) << "a new player's chest waits";
    EXPECT_FALSE(mark->ActiveSelf());
    game->VideoAds3Manager().SetVideoReady(true);
    EXPECT_FALSE(mark->ActiveSelf()) << "a video alone does not end the wait";
    game->GameState().EarnLevels(Decimal(1));
    ASSERT_TRUE(chests.HasOpenableWoodenChest());
    EXPECT_TRUE(mark->ActiveSelf());
    game->VideoAds3Manager().SetVideoReady(false);
    EXPECT_FALSE(mark->ActiveSelf()) << "the chest opens by video";
    game->VideoAds3Manager().SetVideoReady(true);
    EXPECT_TRUE(mark->ActiveSelf());
    chests.OpenWoodenChest(false);
    ASSERT_FALSE(chests.HasOpenableWoodenChest());
    EXPECT_FALSE(mark->ActiveSelf());
}

TEST_F(HUDBadgesPlayTest, TheMapBadgeTellsOfANewIslandOnlyWhileTheMapIsClosed) {
    ASSERT_TRUE(Start());
    HUDMapButton* map = Hud()->MapButton();
    ASSERT_TRUE(map && map->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(map->BadgeShown());
    game->GameStats().IslandUnlocked();
    EXPECT_TRUE(map->BadgeShown());

    // The click leaves the island for the map, the island's camera backing away.
    IslandCameraOperatorView* camera = View()->CameraOperatorView();
    const float zoom = camera->Zoom();
    map->OnMapClicked();
    Frames(6, Step);
    EXPECT_GT(camera->Zoom(), zoom);
    ASSERT_TRUE(RunUntil([&] { return game->WorldMap().IsVisible(); }));
    EXPECT_FALSE(map->BadgeShown()) << "the map is open: the news is seen";

    // Unlocked while the map shows: nothing waits on return (no trader offer elsewhere).
    game->GameStats().IslandUnlocked();
    EXPECT_FALSE(map->BadgeShown());
    game->IslandsManager().OpenIsland(IslandId::Island01);
    ASSERT_TRUE(RunUntil([&] { return !game->WorldMap().IsVisible(); }));
    EXPECT_FALSE(map->BadgeShown());
    game->GameStats().IslandUnlocked();
    EXPECT_TRUE(map->BadgeShown()) << "back on the island, news shows again";
}

// The leaderboard's gift badge is judged again whenever the friend list
// comes (a request or a gift arrives with it), as when the gifts change: a
// list with neither clears a badge left from before.
TEST_F(HUDBadgesPlayTest, TheLeaderboardBadgeFollowsTheFriendList) {
    ASSERT_TRUE(Start());
    auto* button = Hud()->GetGameObject()->GetComponentInChildren<HUDLeaderboardButton>(true);
    ASSERT_TRUE(button && button->Badge());
    FriendsManager& friends = game->FriendsManager();
    ASSERT_FALSE(friends.HasPendingGift() || friends.HasFriendRequest());
    for (bool list : {true, false}) {
        SCOPED_TRACE(list ? "the friend list changes" : "the gifts change");
        button->Badge()->SetActive(true);
        if (list)
            friends.FriendListChangedEvent.Fire(nullptr);
        else
            friends.GiftsChangedEvent.Fire();
        EXPECT_FALSE(button->BadgeShown());
    }
}

// The trader rule: false without a trader island or while on one; otherwise
// true once an island with the trader is unlocked.
TEST(HUDMapButtonRule, TheTraderBadgeWantsAnUnlockedTraderIslandThePlayerIsNotOn) {
    using I = IslandId;
    struct Case {
        std::vector<IslandId> withTrader;
        std::optional<IslandId> current;
        std::vector<IslandId> open;
        bool expected;
        const char* why;
    } cases[] = {
        {{}, I::Island01, {I::Island01}, false, "no island has a trader"},
        {{I::Island02}, I::Island02, {I::Island01, I::Island02}, false, "on the trader's island"},
        {{I::Island02, I::Island03}, I::Island03, {I::Island02, I::Island03}, false, "on one of the trader islands"},
        {{I::Island02}, I::Island01, {I::Island01}, false, "the trader's island is still locked"},
        {{I::Island02}, I::Island01, {I::Island01, I::Island02}, true, "an unlocked trader island elsewhere"},
        {{I::Island02}, std::nullopt, {I::Island02}, true, "off any island (the map)"},
    };
    for (const Case& c : cases) {
        std::vector<IslandId> open = c.open;
        auto isUnlocked = [open](IslandId id) { return std::find(open.begin(), open.end(), id) != open.end(); };
        EXPECT_EQ(HUDMapButton::TraderOnOtherIsland(c.withTrader, c.current, isUnlocked), c.expected) << c.why;
    }
}

}  // namespace
}  // namespace Korv
