// The level-up popups on the headless popup host with the shipped balancing:
// one popup per level in the level-up sequence, each paying its reward when
// it closes, the unlocked kinds in the strip (with the building popup on
// top), the XP tooltip, and a picture of the popup.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "buildings/BuildingImage.h"
#include "buildings/BuildingPopup.h"
#include "buildings/BuildingPopupRequest.h"
#include "engine/ui/Controls.h"
#include "island/BuildingProperties.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/city/LevelUpPopup.h"
#include "ui/TextWaveAnimation.h"
#include "ui/popups/FPSLimiter.h"
#include "economy/LevelUpPopupRequest.h"
#include "economy/LevelUpPopupSequence.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "game/Game.h"
#include "support/popups/PopupViewFixture.h"
#include "support/render/RenderTestSupport.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

// Derives from BuildingPopup so that the template registered for that type can hand it out; apart
// from the screen name it keeps the base's behaviour.
class StandInBuildingPopup : public BuildingPopup {
public:
    std::string AnalyticsScreenName() const override { return "building"; }
};

// Puts a real game state behind the popup host. A test raises the level with ReachLevel, queues
// the popup with BarReaches and lets time run with Seconds; Shown then gives the open popup.
// Raising the level leaves the reward pending, and the popup pays it on closing.
class LevelUpPopupTest : public Testing::PopupViewTest {
protected:
    LevelUpPopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        GameObject::Create("Currencies")->AddComponent<CurrencySpriteAssetCollection>(art.CurrencySprites());
        // The building popup comes with its own issue; a plain window stands in.
        view->AddPopupTemplate(PopupTemplate::Of<BuildingPopup>([](GameObject* p) {
            GameObject* root = UI::Controls::CreateUIObject("BuildingPopup", p, {300, 200});
            root->SetActive(false);
            return root->AddComponent<StandInBuildingPopup>();
        }));
        // The game scene hands its popups the session's services.
        viewModel->Provide(&State());
        // A service has to be provided before the popup that uses it opens. It may still come
        // after Initialize, as the frame rate test does with the timing.
        viewModel->Provide(&Balancing());
        view->Initialize(&Manager(), model.get(), viewModel.get());
    }

    GameState& State() { return model->Game()->GameState(); }
    Properties& Balancing() { return model->Game()->Properties(); }
    // Earns exactly the missing XP, one step after another; a missing amount of 0 is lifted to 1
    // so that the XP still moves. The level has to lie within the table: XP is held at the highest
    // level, so the loop would not end for a larger one. Nothing happens when the level is already
    // reached.
    void ReachLevel(int level) {
        while (State().Level() < level) {
            State().EarnCurrencies(Currency::XPCurrency(std::max<std::int64_t>(1, State().GetRemainingXpForLevel())),
                                   CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
        }
    }
    // Adds the request the HUD's level bar adds when it reaches a level:
    // the level and its reward; the popup finds the rest in the game.
    std::shared_ptr<LevelUpPopupRequest> BarReaches(int level) {
        auto request = std::make_shared<LevelUpPopupRequest>(level, State().GetLevelReward(level));
        // The first request goes in before the manager gets the sequence, so the manager starts
        // with something to open. Later requests join the same sequence, which shows their popups
        // one after another.
        if (!sequence) {
            sequence = std::make_shared<LevelUpPopupSequence>();
            sequence->AddRequest(request);
            Manager().RequestSequence(sequence);
        } else {
            sequence->AddRequest(request);
        }
        return request;
    }
    // The view can still hold a popup that has closed, so finding one is not enough; the result is
    // null unless it is open.
    LevelUpPopup* Shown() {
        auto* popup = view->GetPopup<LevelUpPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    std::int64_t Held(const char* c) { return State().Balance()->GetValue(c); }

    // Member initialisers run before the constructor body, so the library exists by the time the
    // body takes the sprites from it.
    ArtLibrary art{std::string(HF_DATA_DIR) + "/Art"};
    // Null until the first BarReaches, so a test has to make that call before it uses the sequence
    // directly.
    std::shared_ptr<LevelUpPopupSequence> sequence;
};

TEST_F(LevelUpPopupTest, TheSequenceQueuesLevelUpsAndPutsOtherPopupsOnTop) {
    LevelUpPopupSequence s;
    auto shared = std::make_shared<LevelUpPopupSequence>();
    auto five = std::make_shared<LevelUpPopupRequest>(5, nullptr);
    auto six = std::make_shared<LevelUpPopupRequest>(6, nullptr);
    auto building = std::make_shared<BuildingPopupRequest>(Balancing().Fixed<Slots::AllBuildingProperties>().front(), false, false,
                                                           false, nullptr);
    shared->AddRequest(five);
    shared->AddRequest(six);
    shared->AddRequest(building);
    ASSERT_EQ(shared->Queue().size(), 3u);
    // Added last, the building request still goes to the front, while the level-ups keep their
    // order: building, 5, 6.
    EXPECT_EQ(shared->Queue()[0], building);
    EXPECT_EQ(shared->Queue()[2], six);
    EXPECT_EQ(five->ParentPopupSequence(), shared);
    // With a popup open only the building popup may open.
    EXPECT_TRUE(shared->CanProgress(true));
    // Takes off the building request and leaves level 5 in front, which has to wait until no popup
    // is open.
    shared->Pop();
    EXPECT_FALSE(shared->CanProgress(true));
    EXPECT_TRUE(shared->CanProgress(false));
    // Kept while the HUD may add more; ends only once allowed.
    shared->ClearQueue();
    EXPECT_FALSE(shared->MayDisposeWhenEmpty());
    shared->SetAllowDisposeWhenEmpty();
    EXPECT_TRUE(shared->MayDisposeWhenEmpty());
}

TEST_F(LevelUpPopupTest, FromFourToSixTwoPopupsEachPayTheirRewardOnClose) {
    ReachLevel(4);
    Frames(2);
    ReachLevel(6);
    // Read after both level-ups but before a popup closes. The rewards are pending by now and not
    // in the balance, so the rises checked below come from closing.
    const std::int64_t cashBefore = Held("Cash");
    const std::int64_t fiveCash = State().GetLevelReward(5)->GetValue("Cash");
    const std::int64_t sixCash = State().GetLevelReward(6)->GetValue("Cash");
    ASSERT_GT(fiveCash, 0);
    BarReaches(5);
    BarReaches(6);
    // Without this the sequence would stay after the second popup, waiting for further levels.
    sequence->SetAllowDisposeWhenEmpty();
    Seconds(0.3f);
    LevelUpPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Manager().ActivePopupSequence(), sequence);
    EXPECT_EQ(popup->GetRequest<LevelUpPopupRequest>()->Level, 5);
    EXPECT_NE(popup->Title()->GetText().find("5"), std::string::npos) << popup->Title()->GetText();

    // The continue button waits for the strip.
    EXPECT_FALSE(popup->ContinueButton()->GetGameObject()->ActiveSelf());
    Seconds(4.0f);
    ASSERT_TRUE(popup->ContinueButton()->GetGameObject()->ActiveSelf());
    Click(popup->ContinueButton());
    Seconds(0.5f);
    // Level 5 alone has been paid here; the reward of level 6 waits for its own popup to close.
    EXPECT_EQ(Held("Cash"), cashBefore + fiveCash);

    popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetRequest<LevelUpPopupRequest>()->Level, 6);
    // Closed before its strip has shown: the reward comes all the same, once.
    popup->OnContinueClicked();
    popup->OnContinueClicked();
    Seconds(0.5f);
    EXPECT_EQ(Held("Cash"), cashBefore + fiveCash + sixCash);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(LevelUpPopupTest, OpeningRaisesTheFrameRateAndTheTitleWavesUntilItCloses) {
    // As the game scene's view model does: the popup finds the game's timing there.
    viewModel->Provide(&model->Game()->Timing());
    // The limiter is a shared instance that may already have requesters, so the test compares with
    // a starting count instead of expecting zero.
    const std::size_t requestsBefore = FPSLimiter::Instance()->RequesterCount();
    ReachLevel(2);
    BarReaches(2);
    sequence->SetAllowDisposeWhenEmpty();
    Seconds(0.3f);
    LevelUpPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->TitleWave(), nullptr);
    EXPECT_GT(FPSLimiter::Instance()->RequesterCount(), requestsBefore) << "raised while it shows";
    EXPECT_FALSE(popup->TitleWave()->IsPlaying()) << "the wave waits for the opening animation";
    Seconds(1.2f);
    EXPECT_TRUE(popup->TitleWave()->IsPlaying());
    // Called directly, so the test does not depend on the continue button being up 1.5 seconds in.
    popup->OnContinueClicked();
    Seconds(0.5f);
    EXPECT_FALSE(popup->TitleWave()->IsPlaying());
    EXPECT_EQ(FPSLimiter::Instance()->RequesterCount(), requestsBefore) << "released after closing";
}

TEST_F(LevelUpPopupTest, TheStripListsTheUnlockedKindsWithNewOnlyForAFirstCopy) {
    ReachLevel(5);
    BarReaches(5);
    Seconds(0.3f);
    LevelUpPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> names;
    std::vector<bool> fresh;
    for (const auto& ref : popup->Strip()->Items) {
        names.push_back(ref.Get()->Building()->BaseKey());
        fresh.push_back(ref.Get()->NewLabel()->ActiveSelf());
        EXPECT_EQ(ref.Get()->GetGameObject()->Name(), "LevelUpPopupScrollRectItem:" + ref.Get()->Building()->BaseKey());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"commercialBakery", "commercialMarket", "decorationFlowerBed",
                                               "residentialCottage"}));
    // Runs parallel to the names: position 1, commercialMarket, is the one kind unlocked for the
    // first time, while the other three add a further copy.
    EXPECT_EQ(fresh, (std::vector<bool>{false, true, false, false}));
    // One item per currency in the reward, whatever its amount.
    ASSERT_EQ(popup->RewardItems().size(), static_cast<std::size_t>(State().GetLevelReward(5)->KeyCount()));
}

// Each card's picture keeps to its box, however tall the building (the fire
// station of level 3 reached over its card and name).
TEST_F(LevelUpPopupTest, EveryPictureKeepsInsideItsCard) {
    // Reaching level 5 once is enough for all three requests, since each carries its own level and
    // reward.
    ReachLevel(5);
    for (int level : {2, 3, 5}) BarReaches(level);
    sequence->SetAllowDisposeWhenEmpty();
    for (int level : {2, 3, 5}) {
        SCOPED_TRACE(level);
        Seconds(0.3f);
        LevelUpPopup* popup = Shown();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->GetRequest<LevelUpPopupRequest>()->Level, level);
        // An empty strip would let the loop below pass without checking a single picture.
        ASSERT_FALSE(popup->Strip()->Items.empty());
        for (const auto& ref : popup->Strip()->Items) {
            const Vector2 size = ref.Get()->_buildingImage.Get()->MainImage()->GetRectTransform()->SizeDelta();
            // The box is 200 by 120 with half a unit of slack for rounding; the lower bound on the
            // height catches a picture that was never sized.
            EXPECT_LE(size.x, 200.5f) << ref.Get()->Building()->BaseKey();
            EXPECT_LE(size.y, 120.5f) << ref.Get()->Building()->BaseKey();
            EXPECT_GT(size.y, 0.0f) << ref.Get()->Building()->BaseKey();
        }
        // The button comes up after the strip has run, and the closing needs its own time before
        // the next popup can open.
        Seconds(4.0f);
        Click(popup->ContinueButton());
        Seconds(0.5f);
    }
}

TEST_F(LevelUpPopupTest, ABuildingOpenedFromTheStripShowsOnTopAndReturns) {
    ReachLevel(5);
    BarReaches(5);
    Seconds(4.5f);
    LevelUpPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    // Index 1 is commercialMarket in the strip of level 5, so this relies on the order the strip
    // test checks.
    LevelUpPopupScrollRectItem* market = popup->Strip()->Items[1].Get();
    market->OnClick();
    Seconds(0.5f);
    // The building popup is the manager's newest open popup, over the level-up one.
    bool buildingOpen = false;
    for (const auto& r : Manager().OpenedPopupRequests())
        if (std::dynamic_pointer_cast<BuildingPopupRequest>(r)) buildingOpen = true;
    EXPECT_TRUE(buildingOpen);
    EXPECT_NE(Shown(), nullptr);
    // The newest request is at the back, so this closes the building popup and leaves the level-up
    // popup beneath it open.
    Manager().ClosePopup(Manager().OpenedPopupRequests().back(), true);
    Seconds(0.5f);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Manager().OpenedPopupRequests().size(), 1u);
}

TEST_F(LevelUpPopupTest, ALevelWithoutNewKindsShowsAnEmptyStripAndThenTheButton) {
    ReachLevel(23);
    // Just level 23 is queued, so the levels passed on the way show no popups of their own.
    BarReaches(23);
    Seconds(0.3f);
    LevelUpPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Strip()->Items.empty());
    // The opening's two delays and the strip's start delay.
    Seconds(1.0f + popup->Strip()->StartDelay() + 0.1f);
    EXPECT_TRUE(popup->ContinueButton()->GetGameObject()->ActiveSelf());
}

TEST_F(LevelUpPopupTest, TheXpTooltipTogglesAndHidesItselfAfterThreeSeconds) {
    // The tooltip is built by hand and needs no popup or sequence; its text component is assigned
    // before Initialize and the first click.
    GameObject* badge = GameObject::Create("XPNeeded", canvas);
    auto* tooltip = badge->AddComponent<XPNeededView>();
    tooltip->_text = badge->AddComponent<KorvText>();
    tooltip->Initialize(&State());
    EXPECT_FALSE(tooltip->IsShowing());
    tooltip->OnClicked();
    EXPECT_TRUE(tooltip->IsShowing());
    EXPECT_EQ(tooltip->_text.Get()->GetText(), std::to_string(State().GetRemainingXpForLevel()) + " XP to the next level");
    tooltip->OnClicked();
    EXPECT_FALSE(tooltip->IsShowing());
    tooltip->OnClicked();
    // The checks at 2.9 and 3.1 seconds after the click bracket the limit, so hiding too early
    // fails as well as hiding too late.
    Seconds(2.9f);
    EXPECT_TRUE(tooltip->IsShowing());
    Seconds(0.2f);
    EXPECT_FALSE(tooltip->IsShowing());
}

TEST_F(LevelUpPopupTest, ThePictureOfTheLevelFivePopup) {
    ReachLevel(5);
    BarReaches(5);
    Seconds(4.5f);
    LevelUpPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    // Brings the canvases up to date before they are drawn, so that the picture and the button
    // position read below agree.
    UpdateCanvases();
    auto device = SdlGraphicsDevice::CreateOffscreen(ScreenWidth, ScreenHeight);
    ASSERT_NE(device, nullptr);
    device->Clear(Color(0.3f, 0.5f, 0.3f, 1));
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    const std::string path = (std::filesystem::current_path() / "level_up_popup.png").string();
    ASSERT_TRUE(device->SaveScreenshot(path));
    std::printf("Level-up popup saved to %s\n", path.c_str());

    // The surface from ReadPixels is owned here; the deleter frees it even when a failed ASSERT
    // returns early.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);
    // The continue button's green face shows.
    const Vector2 at = Center(popup->ContinueButton()->GetRectTransform()) + Vector2{-90, 0};
    Color32 c = Testing::PixelAt(shot.get(), static_cast<int>(at.x), static_cast<int>(at.y));
    // The sum is worked out as an int, so a red of 230 asks for a green above 270 instead of
    // wrapping round.
    EXPECT_GT(c.g, c.r + 40);
}

}  // namespace
}  // namespace Korv
