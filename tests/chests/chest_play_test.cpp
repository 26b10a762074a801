// The chests and key deals as a player meets them in the game window, by
// mouse: an earned chest tapped open to its overview and collected, and the
// HUD's key-deals button, a deal bought; with pictures of each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "buildings/BuildingImage.h"
#include "analytics/VideoAds3Manager.h"
#include "chests/ChestShopItemViews.h"
#include "chests/KeyDealsManager.h"
#include "chests/TreasureChestContentsPopups.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shop/ShopPopupRequest.h"
#include "shop/popup/ShopPopup.h"
#include "chests/KeyDealsPopup.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestPopup.h"
#include "chests/TreasureChestPopupRequest.h"
#include "content/properties/Properties.h"
#include "economy/city/Reward.h"
#include "island/BuildingProperties.h"
#include "chests/TreasureChestView.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "game/hud/HUDView.h"
#include "support/game/GameChainFixture.h"
#include "support/game/RemoteConfigurationScope.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

// Fixture for tests that play the whole game by input script. A test calls Start first, brings a
// popup up through a manager or a tap, and then looks it up again with Shown. The positions to tap
// are read from the live layout, so the tests hold no pixel coordinates of their own.
class ChestPlayTest : public Testing::GameChainTest {
protected:
    // The move is scripted at 0 and the tap from 1, so the pointer rests on the spot before the
    // press arrives. The frames run afterwards let the script play out and the window react;
    // callers pass more where an animation follows. Nothing here checks that the tap hit anything,
    // so the caller has to.
    void TapAt(Vector2 at, int frames = 20) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    template <typename T>
    T* Shown() {
        // Gives null both when no such component is active and when one is found that is no longer
        // open. That is why the tests can use it to prove a popup came up and also to prove it has
        // gone.
        T* popup = engine->FindActiveComponent<T>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // The operators' remote configuration holds these lines from the next
    // session on: the game syncs it, and is started again on its save.
    void StartWithRemoteConfiguration(const std::string& lines) {
        // The scope object lives until this function returns, so it spans both the relaunch and
        // the start that follows.
        Testing::RemoteConfigurationScope remoteConfiguration(lines, HeadlessAnswerWait);
        Relaunch();
        // Drops the pointer to the game from before the relaunch. If the new start fails, the
        // caller's null check on game catches it instead of the test going on with a stale object.
        game = nullptr;
        Start();
    }
    // In these rectangles y grows upwards: y is the lower edge and y + height the upper one. The
    // above and below checks in the variants test and the row flip in GreyShareOfTheInnerFrame
    // depend on it.
    static RectF RectOf(GameObject* o) { return UI::RectTransform::Of(o)->WorldRect(); }
    // Allows half a unit of overhang on each side, so rounding in the layout does not fail a test.
    // Against a screen 720 high, a window from -0.4 to 720.4 passes and one starting at -0.6 does
    // not.
    static bool Inside(const RectF& inner, const RectF& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
    // Clicks the chest, and its continue buttons once shown, until the
    // overview opens.
    void ClickThroughToOverview(TreasureChestPopup* popup) {
        const Vector2 at = popup->ChestScreenPoint();
        // The cap of 40 rounds ends the loop if the popup is stuck on Opening; the caller's check
        // for the overview then fails instead of the test hanging. A popup already past Opening
        // skips the loop.
        for (int i = 0; i < 40 && popup->CurrentContent() == TreasureChestPopup::Content::Opening; ++i) {
            if (popup->ContinueButton()->GetGameObject()->ActiveInHierarchy())
                TapAt(Centre(popup->ContinueButton()), 30);
            else
                TapAt(at, 20);
        }
        // Landmarks, if the chest held any, continue to the overview.
        for (int i = 0; i < 10 && popup->CurrentContent() == TreasureChestPopup::Content::Landmark; ++i) {
            // With several landmarks the continue button appears on the last one, so rounds
            // without it just let time pass. Ten rounds of 30 frames bound the wait at 300 frames.
            if (popup->LandmarkContinueButton()->GetGameObject()->ActiveInHierarchy())
                TapAt(Centre(popup->LandmarkContinueButton()), 30);
            else
                Frames(30, Step);
        }
    }
    // The share of a card's inner frame (and the building on it) that the
    // saved picture shows grey: the channels of a pixel within 4 of each other.
    static double GreyShareOfTheInnerFrame(const std::string& file, KeyDealItem* card) {
        // Works on the saved file, so Picture must have written it before the call. A missing
        // file, a missing "Inner" child or a frame too small to sample gives -1, which no real
        // share from 0 to 1 can be mistaken for.
        const TexturePtr shot = Texture::Load(file);
        GameObject* inner = card->GetGameObject()->FindChild("Inner");
        if (!shot || !inner) return -1;
        const RectF r = RectOf(inner);
        int grey = 0, read = 0;
        // Samples one pixel in four each way and keeps 4 units off the frame's edge. A 100 x 100
        // frame at the origin is read at 4, 8, up to 92, which is 23 steps each way or 529 pixels.
        // World units are used directly as pixel positions, so the picture must be saved at one
        // pixel per unit.
        for (float y = r.y + 4; y < r.y + r.height - 4; y += 4)
            for (float x = r.x + 4; x < r.x + r.width - 4; x += 4) {
                // The picture's rows run from the top.
                const Color32 c = shot->GetPixel(static_cast<int>(x), shot->Height() - 1 - static_cast<int>(y));
                // Adds 1 for a grey pixel and 0 otherwise. For (120, 122, 119) the differences are
                // 2, 3 and 1, so the largest is 3 and it counts; (120, 126, 120) has a difference
                // of 6 and does not.
                grey += std::max({std::abs(c.r - c.g), std::abs(c.g - c.b), std::abs(c.r - c.b)}) <= 4;
                ++read;
            }
        return read ? static_cast<double>(grey) / read : -1;
    }
    void Earn(const char* currency, std::int64_t amount) {
        game->GameState().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::Unknown,
                                         FlyingCurrenciesData());
    }
};

// The chest is earned through its manager, so its record sits among the unconsumed rewards until
// Collect. What it holds is not fixed here, so the test checks the steps and not the amounts.
TEST_F(ChestPlayTest, AnEarnedChestIsTappedOpenToItsOverviewAndCollected) {
    ASSERT_NE(Start(), nullptr);
    game->TreasureChestManager().EarnTreasureChest(TreasureChestType::Silver, 1, false, false, true);
    Frames(30, Step);
    TreasureChestPopup* popup = Shown<TreasureChestPopup>();
    ASSERT_NE(popup, nullptr) << "the request is shown, not logged and closed";
    EXPECT_TRUE(Picture("chest-closed.png"));
    TreasureChestView* chest = popup->ChestView();
    const Vector2 at = popup->ChestScreenPoint();
    TapAt(at, 30);
    // An assertion and not an expectation, because clicking on through a chest that did not open
    // would only produce misleading failures further down.
    ASSERT_TRUE(chest->ChestOpened()) << "a click on the chest opens it";
    EXPECT_TRUE(Picture("chest-open.png"));
    ClickThroughToOverview(popup);
    ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
    EXPECT_TRUE(Picture("chest-overview.png"));
    // Checked just before the click: opening the chest and reaching the overview leave the record
    // unconsumed, so the empty list below is the work of Collect.
    ASSERT_EQ(game->TreasureChestManager().UnconsumedRewards().size(), 1u);
    TapAt(Centre(popup->CollectButton()), 40);
    EXPECT_TRUE(game->TreasureChestManager().UnconsumedRewards().empty()) << "collected";
    EXPECT_EQ(Shown<TreasureChestPopup>(), nullptr);
    EXPECT_TRUE(Picture("chest-collected.png"));
}

TEST_F(ChestPlayTest, ALandmarkBurstsOutOntoItsOwnStage) {
    ASSERT_NE(Start(), nullptr);
    const auto& landmarks = game->Properties().Fixed<Slots::AllLandmarkBuildings>();
    ASSERT_FALSE(landmarks.empty());
    // Builds the record by hand instead of earning it, so the contents are known: 5 gold and one
    // landmark, which makes exactly two items to tap out.
    auto rewards = std::make_shared<TreasureChestRewards>(TreasureChestType::Gold, false, nullptr);
    *rewards->Reward().Currencies = *Currencies::Parse("[Gold,5]");
    rewards->Reward().Buildings = {landmarks.front()};
    game->PopupManager().RequestSinglePopup(std::make_shared<TreasureChestPopupRequest>(rewards, false, false, true));
    Frames(30, Step);
    TreasureChestPopup* popup = Shown<TreasureChestPopup>();
    ASSERT_NE(popup, nullptr);
    const Vector2 at = popup->ChestScreenPoint();
    // The first tap opens the lid and brings the gold out with it. The second one releases the
    // landmark and gets 45 frames, since the popup must also change over to the landmark's stage.
    TapAt(at, 30);
    TapAt(at, 45);
    ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Landmark);
    EXPECT_TRUE(Picture("chest-landmark.png"));
    // The single landmark is also the last one, so its continue button is there without waiting
    // for others.
    TapAt(Centre(popup->LandmarkContinueButton()), 30);
    EXPECT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
}

// The free chest's overview offers to double its reward behind a video:
// the double button, clicked, plays it, the amounts shown and stored double
// and Collect, clicked next, grants the doubled amounts.
TEST_F(ChestPlayTest, AWoodenChestsRewardIsDoubledByMouseAndCollectedDoubled) {
    ASSERT_NE(Start(), nullptr);
    // Without a ready video the double button would lead to a notice and leave the reward as it
    // was.
    game->VideoAds3Manager().SetVideoReady(true);
    game->TreasureChestManager().EarnTreasureChest(TreasureChestType::Wooden, 1, false, false, true);
    Frames(30, Step);
    TreasureChestPopup* popup = Shown<TreasureChestPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rewards()->TreasureChestType(), TreasureChestType::Wooden);
    ClickThroughToOverview(popup);
    ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
    const TreasureChestRewardsPtr rewards = popup->Rewards();
    // A copy by value, because doubling changes the record's own currencies in place. It keeps the
    // amounts as won for the sum at the end.
    const Currencies won = *rewards->Reward().Currencies;
    ASSERT_FALSE(won.IsEmpty());
    KorvButton* twice = popup->DoubleButton();
    ASSERT_TRUE(twice->GetGameObject()->ActiveInHierarchy()) << "a wooden chest offers to double";
    ASSERT_NE(popup->DoubleRewardBadge(), nullptr);
    EXPECT_FALSE(popup->DoubleRewardBadge()->ActiveInHierarchy()) << "no x2 before doubling";
    TapAt(Centre(twice), 40);
    ASSERT_EQ(game->VideoAds3Manager().ShownSources().size(), 1u) << "behind a video";
    EXPECT_EQ(game->VideoAds3Manager().ShownSources()[0], VideoSource::DoubleWoodenChestReward);
    EXPECT_TRUE(rewards->IsDoubled());
    EXPECT_FALSE(twice->GetGameObject()->ActiveInHierarchy()) << "offered once";
    EXPECT_TRUE(popup->DoubleRewardBadge()->ActiveInHierarchy()) << "the x2 badge pops in";
    Frames(60, Step);  // the shown amounts count up to the doubled ones
    EXPECT_TRUE(Picture("chest-doubled.png"));
    // The plain balances (cranes, XP and the like go elsewhere).
    std::map<std::string, std::int64_t> before;
    // Read after doubling and before collecting, so the difference found later is what Collect
    // granted.
    for (const std::string& key : won.Keys())
        if (key == "Cash" || key == "Gold" || key == "SilverKey" || key == "GoldKey" || key == "Token")
            before[key] = game->GameState().Balance()->GetValue(key);
    // Guards against an empty pass: if the chest held none of the five currencies, the loop at the
    // end would compare nothing and succeed.
    ASSERT_FALSE(before.empty()) << won.Keys().front();
    TapAt(Centre(popup->CollectButton()), 40);
    EXPECT_EQ(Shown<TreasureChestPopup>(), nullptr);
    // With 40 cash won and 100 in the balance, 180 is expected. Either 140 or 260 would show that
    // doubling was lost or applied twice.
    for (const auto& [key, had] : before)
        EXPECT_EQ(game->GameState().Balance()->GetValue(key), had + 2 * won.GetValue(key)) << key;
}

// The remote configuration picks the contents popup the shop's contents
// buttons open, and each variant's window keeps on a 1280 x 720 screen with
// its parts inside it: the list between the title and the price buttons,
// variant 2's landmarks above them.
TEST_F(ChestPlayTest, TheRemoteConfigurationPicksTheContentsVariantAndEachWindowFitsTheScreen) {
    using V = TreasureChestContentPopupVariant;
    const RectF screen{0, 0, 1280, 720};
    for (const V variant : {V::Version2, V::Version3, V::Version4}) {
        // The enum's numeric value goes into the configuration line, the expected screen name and
        // the picture's file name, so it has to stay equal to the number in the variant's name.
        const int number = static_cast<int>(variant);
        SCOPED_TRACE(number);
        // For variant 3 the line ends in "= Version3". The game is restarted for each variant
        // because the configuration takes effect from the next session.
        StartWithRemoteConfiguration("property_featureFlags_treasureChestContentVariant = Version" +
                                     std::to_string(number) + "\n");
        ASSERT_NE(game, nullptr);
        game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Chests));
        Frames(30, Step);
        ShopPopup* shop = Shown<ShopPopup>();
        ASSERT_NE(shop, nullptr);
        auto* tab = shop->ExternalContent(ShopMenuTabs::Chests)->GetComponent<ChestsShopContent>();
        ASSERT_NE(tab, nullptr);
        for (const TreasureChestType type : {TreasureChestType::Silver, TreasureChestType::Gold, TreasureChestType::Platinum}) {
            SCOPED_TRACE(static_cast<int>(type));
            TapAt(Centre(tab->PaidItem(type)->ContentsButton()), 30);
            // Looked up by the common base class, so the same steps serve all variants; the screen
            // name checked next tells which variant really opened.
            auto* popup = engine->FindActiveComponent<TreasureChestContentsPopupBase>();
            ASSERT_TRUE(popup && popup->IsOpen());
            EXPECT_EQ(popup->AnalyticsScreenName(), "treasure_chest_contents" + std::to_string(number));
            GameObject* window = popup->GetGameObject()->FindChild("Window");
            ASSERT_NE(window, nullptr);
            const RectF frame = RectOf(window);
            EXPECT_TRUE(Inside(frame, screen)) << frame.y << " + " << frame.height;
            const RectF keys = RectOf(popup->Buttons()->KeyButton()->GetGameObject());
            EXPECT_TRUE(Inside(keys, frame)) << "the price buttons within the window's foot";
            const RectF title = RectOf(window->FindChild("TitleBanner"));
            // The popup's type decides which layout is checked: a list between title and buttons,
            // or else panels. A window that is neither fails on the second cast.
            if (auto* list = dynamic_cast<TreasureChestContents3Popup*>(popup)) {
                const RectF rows = RectOf(list->List()->GetGameObject());
                // The list's lower edge is held against the buttons' upper edge. With buttons at
                // 80 and 60 high, the list may start at 140 or higher.
                EXPECT_GE(rows.y, keys.y + keys.height) << "the list ends above the buttons";
                EXPECT_LE(rows.y + rows.height, title.y) << "and starts below the title";
                EXPECT_GE(rows.height, 300.0f) << "and fills the window between them";
            } else {
                auto* panels = dynamic_cast<TreasureChestContents2Popup*>(popup);
                ASSERT_NE(panels, nullptr);
                if (type == TreasureChestType::Platinum) {
                    TreasureChestContents2LandmarkContentView* landmarks = panels->PanelView(
                        TreasureChestContents2Popup::Panel::Platinum)->Landmarks();
                    ASSERT_NE(landmarks, nullptr);
                    const RectF band = RectOf(landmarks->GetGameObject());
                    EXPECT_GE(band.y, keys.y + keys.height) << "the landmarks above the buttons";
                    for (int i = 0; i < 3; ++i) {
                        // A slot may have no image or an inactive one, and such slots are passed
                        // over. A slot in use must lie within the landmarks' band.
                        UI::Image* image = landmarks->Image(i)->MainImage();
                        if (image && image->GetGameObject()->ActiveInHierarchy()) {
                            EXPECT_TRUE(Inside(RectOf(image->GetGameObject()), band)) << "landmark " << i + 1;
                        }
                    }
                }
            }
            if (type == TreasureChestType::Platinum) {
                EXPECT_TRUE(Picture("chest-contents-v" + std::to_string(number) + ".png"));
            }
            // Closes the contents popup before the next round, so that the shop's contents button
            // underneath can be clicked again.
            popup->OnCloseClicked();
            Frames(30, Step);
        }
    }
}

TEST_F(ChestPlayTest, TheHudButtonOpensTheKeyDealsAndADealIsBoughtByMouse) {
    ASSERT_NE(Start(), nullptr);
    HUDView* hud = engine->FindActiveComponent<HUDView>();
    ASSERT_NE(hud, nullptr);
    HUDKeyDealsButton* button = hud->KeyDealsButton();
    ASSERT_TRUE(button && button->GetGameObject()->ActiveInHierarchy());
    // Both kinds of key are earned because the first deal's price may be in either. The balance
    // check below counts from exactly 20, so the new game must start without keys of the price's
    // kind.
    Earn("GoldKey", 20);
    Earn("SilverKey", 20);
    TapAt(Centre(button), 30);
    KeyDealsPopup* popup = Shown<KeyDealsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Picture("key-deals.png"));
    KeyDealItem* card = popup->Cards()[0];
    // The same card is measured in the pictures before and after the purchase, so the change to
    // grey is judged by what was drawn and not just by the card's flag.
    const double greyBefore = GreyShareOfTheInnerFrame("key-deals.png", card);
    EXPECT_GE(greyBefore, 0);
    EXPECT_LT(greyBefore, 0.3) << "a deal on sale shows its colours";
    ASSERT_TRUE(card->BuyButton()->Interactable());
    // Copied before the purchase, so the check does not depend on what the deal reports
    // afterwards. A price of 5 keys leaves 15.
    const Currency price = card->Deal()->Price();
    TapAt(Centre(card->BuyButton()), 30);
    EXPECT_TRUE(card->Deal()->Purchased());
    EXPECT_TRUE(card->BoughtBanner()->ActiveSelf());
    EXPECT_EQ(game->GameState().Balance()->GetValue(*price.Name), 20 - price.Value);
    EXPECT_TRUE(Picture("key-deals-bought.png"));
    EXPECT_TRUE(card->IsGreyed());
    EXPECT_GT(GreyShareOfTheInnerFrame("key-deals-bought.png", card), 0.6) << "a bought deal is drawn grey (the banner over it stays purple)";
}

}  // namespace
}  // namespace Korv
