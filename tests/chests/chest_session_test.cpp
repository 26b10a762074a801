// The shipped chest session (docs/chest-session.txt) played in the game as
// its headless run plays it, on its fixture: a save begun before 1.8.0 (its
// free chest opens without a video), with keys for a silver chest, whose
// free chest's timer has run out. At each picture the game shows what the
// picture is meant to show; the pictures are written into the working
// folder (docs/chests/ keeps them).
#include <gtest/gtest.h>

#include <string>

#include "ChestSessionFixture.h"
#include "chests/KeyDeal.h"
#include "chests/KeyDealsManager.h"
#include "chests/KeyDealsPopup.h"
#include "chests/TreasureChestContentsPopups.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestPopup.h"
#include "chests/TreasureChestView.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/TutorialViews.h"
#include "shop/popup/ShopPopup.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"

namespace Korv {
namespace {

class ChestSessionTest : public Testing::ChestSessionFixture {
protected:
    static constexpr std::int64_t FixtureSilverKeys = 25, FixtureGoldKeys = 6;
    // Nine hours away: the free chest's eight run out.
    void MakeFixture() { ChestSessionFixture::MakeFixture(FixtureSilverKeys, FixtureGoldKeys, 9); }
};

TEST_F(ChestSessionTest, EachPictureShowsWhatTheScriptSays) {
    MakeFixture();
    const auto keys = &ChestSessionTest::Keys;
    const int pictures = PlayScript("chest-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        TreasureChestManager& chests = game->TreasureChestManager();
        TreasureChestPopup* chest = Open<TreasureChestPopup>();
        const auto kind = [&] { return chest->Rewards() ? chest->Rewards()->TreasureChestType() : TreasureChestType(-1); };
        if (file == "chest-tab.png") {
            EXPECT_FALSE(chests.ShouldWatchVideoToOpenWoodenChest()) << "begun before 1.8.0";
            EXPECT_TRUE(chests.WoodenChestTimeExpired());
            EXPECT_NE(Open<ShopPopup>(), nullptr);
            EXPECT_EQ(keys(game, "SilverKey"), FixtureSilverKeys);
        } else if (file == "chest-closed.png" || file == "chest-open.png" || file == "chest-overview.png") {
            ASSERT_NE(chest, nullptr) << file;
            EXPECT_EQ(kind(), TreasureChestType::Wooden) << "opened at once, without a video";
            if (file == "chest-overview.png") {
                EXPECT_EQ(chest->CurrentContent(), TreasureChestPopup::Content::Overview);
                // The free chest's lesson ended as it opened and the paid
                // chest's began at once: its advisor, hidden with the chest
                // popup on top, must not come back over Collect.
                EXPECT_EQ(engine->FindActiveComponent<TutorialDialog>(), nullptr) << "the advisor stays away";
                EXPECT_TRUE(chest->CollectButton()->GetGameObject()->ActiveInHierarchy());
            } else {
                EXPECT_EQ(chest->CurrentContent(), TreasureChestPopup::Content::Opening);
                EXPECT_EQ(chest->ChestView()->ChestOpened(), file == "chest-open.png");
            }
        } else if (file == "chest-collected.png") {
            EXPECT_EQ(chest, nullptr);
            EXPECT_TRUE(chests.UnconsumedRewards().empty()) << "collected";
            EXPECT_FALSE(chests.WoodenChestTimeExpired()) << "the timer starts again";
        } else if (file == "chest-contents.png") {
            auto* contents = Open<TreasureChestContents1Popup>();
            ASSERT_NE(contents, nullptr) << "the shipped flag's variant";
            EXPECT_EQ(contents->AnalyticsScreenName(), "treasure_chest_contents");
        } else if (file == "chest-silver-overview.png") {
            ASSERT_NE(chest, nullptr);
            EXPECT_EQ(kind(), TreasureChestType::Silver);
            EXPECT_EQ(chest->CurrentContent(), TreasureChestPopup::Content::Overview);
            EXPECT_EQ(keys(game, "SilverKey"), FixtureSilverKeys - 20) << "bought with keys";
        } else if (file == "key-deals.png" || file == "key-deals-bought.png") {
            KeyDealsPopup* deals = Open<KeyDealsPopup>();
            ASSERT_NE(deals, nullptr);
            ASSERT_FALSE(deals->Cards().empty());
            KeyDealItem* first = deals->Cards()[0];
            ASSERT_NE(first->Deal(), nullptr);
            const bool bought = file == "key-deals-bought.png";
            EXPECT_EQ(first->Deal()->Purchased(), bought);
            EXPECT_EQ(first->BoughtBanner()->ActiveSelf(), bought);
            // The free chest's gold keys join the fixture's; the deal costs two.
            EXPECT_EQ(keys(game, "GoldKey"), bought ? 7 : 9);
        }
    });
    EXPECT_EQ(pictures, 9);
}

}  // namespace
}  // namespace Korv
