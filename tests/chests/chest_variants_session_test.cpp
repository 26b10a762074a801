// The shipped variant sessions (docs/chest-session-v2.txt, -v3.txt and
// -v4.txt) played in the game as their headless runs play them, each with
// the operators' remote configuration naming its contents variant, on one
// fixture with keys for a platinum chest: each variant's contents windows
// as the shop's contents buttons open them, and (in variant 4) the platinum
// chest bought with keys, its landmark on its own stage, then the overview.
// The pictures are written into the working folder (docs/chests/ keeps them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChestSessionFixture.h"
#include "buildings/BuildingImage.h"
#include "chests/TreasureChestContentsPopups.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestPopup.h"
#include "chests/TreasureChestProperties.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Game.h"
#include "shop/popup/ShopPopup.h"
#include "support/game/GameChainFixture.h"
#include "support/game/RemoteConfigurationScope.h"
#include "ui/KorvButton.h"

namespace Korv {
namespace {

// Plays three scripted sessions, for contents variants 2, 3 and 4, and checks the open popups each
// time a script takes a picture. One callback serves all the sessions and picks its expectations
// by the picture's file name, so the names in the scripts and in the callback must agree. The
// sessions share one fixture and run in order, each after a relaunch under its own remote
// configuration. A last launch then looks at what the sessions left behind.
class ChestVariantsSessionTest : public Testing::ChestSessionFixture {
protected:
    // The gold balance has to cover the platinum chest's price of 35 keys; the check after the
    // purchase expects 40 - 35 = 5 left.
    static constexpr std::int64_t FixtureSilverKeys = 40, FixtureGoldKeys = 40;

    // Returns PlayScript's result, which the test compares with the number of pictures it expects
    // from that variant. The configuration scope is a local, so it lasts until the script has
    // ended and is gone before the next variant sets its own.
    int PlayVariant(int variant, const PictureCheck& atPicture) {
        Testing::RemoteConfigurationScope remoteConfiguration(
            "property_featureFlags_treasureChestContentVariant = Version" + std::to_string(variant) + "\n",
            HeadlessAnswerWait);
        // The relaunch must follow the scope above, so that the new launch starts with this
        // variant configured.
        Relaunch();
        return PlayScript("chest-session-v" + std::to_string(variant) + ".txt", atPicture);
    }
    // Null counts as not shown, and so does an active object under an inactive parent.
    static bool Shown(const Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static bool Shown(const GameObject* o) { return o && o->ActiveInHierarchy(); }
};

TEST_F(ChestVariantsSessionTest, EachVariantShowsTheChestsContentsAndThePlatinumChestItsLandmark) {
    using Panel = TreasureChestContents2Popup::Panel;
    // Made once for all three variants, so keys spent in one session stay spent in the next. The
    // check of 5 gold keys in variant 4 therefore also needs variants 2 and 3 to spend none.
    MakeFixture(FixtureSilverKeys, FixtureGoldKeys, 0);
    const auto chestOf = [](const TreasureChestContentsPopupBase* popup) {
        return popup->Chest()->Properties().TreasureChestType();
    };
    // A failed ASSERT in here leaves only this callback, not the test.
    const auto check = [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        // May be null: the chest popup's pictures don't use it, and for the others the cast of a
        // null pointer gives null, which the ASSERT after it catches.
        auto* contents = Open<TreasureChestContentsPopupBase>();
        if (file == "chest-contents-v2-gold.png" || file == "chest-contents-v2.png") {
            auto* panels = dynamic_cast<TreasureChestContents2Popup*>(contents);
            ASSERT_NE(panels, nullptr) << file << ": variant 2's popup";
            const bool platinum = file == "chest-contents-v2.png";
            EXPECT_EQ(chestOf(panels), platinum ? TreasureChestType::Platinum : TreasureChestType::Gold);
            const Panel shown = platinum ? Panel::Platinum : Panel::Gold;
            // Goes through all three panels, so a second panel left showing fails as well as a
            // missing one.
            for (const Panel panel : {Panel::Silver, Panel::Gold, Panel::Platinum})
                EXPECT_EQ(Shown(panels->PanelView(panel)), panel == shown) << static_cast<int>(panel);
            if (platinum) {
                // The shipped catalogue has two landmarks; the third picture
                // names none and is hidden rather than shown empty.
                TreasureChestContents2LandmarkContentView* landmarks = panels->PanelView(Panel::Platinum)->Landmarks();
                ASSERT_NE(landmarks, nullptr);
                EXPECT_TRUE(Shown(landmarks->Image(0)));
                EXPECT_TRUE(Shown(landmarks->Image(1)));
                EXPECT_FALSE(Shown(landmarks->Image(2)));
            } else {
                EXPECT_TRUE(Shown(panels->PanelView(Panel::Gold)->Rare())) << "the gold chest's rare rewards";
            }
        } else if (file == "chest-contents-v3.png" || file == "chest-contents-v4.png") {
            auto* list = dynamic_cast<TreasureChestContents3Popup*>(contents);
            ASSERT_NE(list, nullptr) << file << ": variant 3's popup";
            EXPECT_EQ(chestOf(list), TreasureChestType::Platinum);
            // Variants 3 and 4 share one popup class; the screen name, the number of groups and
            // the order of the rows tell them apart.
            const bool four = file == "chest-contents-v4.png";
            EXPECT_EQ(list->AnalyticsScreenName(), four ? "treasure_chest_contents4" : "treasure_chest_contents3");
            // The list opens at its top, its landmark entry in view.
            EXPECT_GT(list->List()->VerticalNormalizedPosition(), 0.99f) << "at the top";
            std::vector<TreasureChestContents3RewardGroupView*> groups;
            // Entries that are gone or carry no reward group are skipped.
            for (const auto& entry : list->CreatedEntries())
                if (auto* group = entry.Get() ? entry.Get()->GetComponent<TreasureChestContents3RewardGroupView>() : nullptr)
                    groups.push_back(group);
            // The rows of all groups in one run, top group first, so variant 3's rare rows come
            // before its guaranteed ones.
            std::vector<std::string> order;
            for (auto* group : groups)
                for (const auto& item : group->Items())
                    if (item.Get()) order.push_back(item.Get()->Currency());
            if (four) {
                ASSERT_EQ(groups.size(), 1u) << "one list";
                EXPECT_FALSE(Shown(groups[0]->BannerRoot())) << "without a title";
                EXPECT_EQ(order, (std::vector<std::string>{"Landmark", "Token", "BuildingGold", "Gold"}));
            } else {
                ASSERT_EQ(groups.size(), 2u) << "the rare rewards, then the guaranteed";
                for (std::size_t g = 0; g < 2; ++g) {
                    EXPECT_TRUE(Shown(groups[g]->BannerRoot()));
                    for (const auto& item : groups[g]->Items())
                        EXPECT_EQ(Shown(item.Get()->ChanceBanner()), g == 0)
                            << item.Get()->Currency() << ": a chance badge on rare rows only";
                }
                EXPECT_EQ(order, (std::vector<std::string>{"Token", "Landmark", "BuildingGold", "Gold"}));
            }
        } else if (file == "chest-landmark-stage.png" || file == "chest-platinum-overview.png") {
            TreasureChestPopup* chest = Open<TreasureChestPopup>();
            ASSERT_NE(chest, nullptr) << file;
            ASSERT_NE(chest->Rewards(), nullptr);
            EXPECT_EQ(chest->Rewards()->TreasureChestType(), TreasureChestType::Platinum);
            // Holds for both pictures: the price is already paid when the landmark's stage shows,
            // and the overview takes nothing more.
            EXPECT_EQ(Keys(game, "GoldKey"), FixtureGoldKeys - 35) << "bought with keys";
            if (file == "chest-landmark-stage.png") {
                EXPECT_EQ(chest->CurrentContent(), TreasureChestPopup::Content::Landmark);
                EXPECT_TRUE(Shown(chest->LandmarkContinueButton()));
            } else {
                EXPECT_EQ(chest->CurrentContent(), TreasureChestPopup::Content::Overview);
                EXPECT_TRUE(Shown(chest->SingleLandmarkGroup())) << "its one landmark among the highlights";
            }
        } else {
            ADD_FAILURE() << "an unexpected picture " << file;
        }
    };
    // Variant 4 ends on the platinum chest's overview, collected.
    const int expected[] = {2, 1, 3};
    // The counts are indexed from variant 2: variant 4 reads expected[2], which is 3, for its
    // contents, the landmark's stage and the overview.
    for (const int variant : {2, 3, 4}) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(PlayVariant(variant, check), expected[variant - 2]);
    }
    // Starts once more after the last variant's configuration has ended, so the rewards are looked
    // up in a new launch and not in the one that opened the chest.
    Relaunch();
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(game->TreasureChestManager().UnconsumedRewards().empty()) << "the platinum chest was collected";
}

}  // namespace
}  // namespace Korv
