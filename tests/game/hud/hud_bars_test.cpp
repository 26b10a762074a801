// The HUD's balance bars: rises wait for their icons, spends count down at
// once, counts end on the real balance; the crane bar reads available over
// all cranes and resyncs like the currency bars; the popup strip.
#include <gtest/gtest.h>

#include "content/localization/Localization.h"
#include "game/hud/HUDFixture.h"
#include "engine/ui/Image.h"
#include "game/hud/HUDPresentsEventButton.h"
#include "game/hud/HUDCityProgressBars.h"
#include "game/hud/NumberTweenHelper.h"
#include "game/hud/PopupCurrencyBarsView.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "support/localization/LocalizationFixture.h"
#include "buildings/WarehousePopup.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopPopupCurrencyBarsView.h"
#include "shop/ShopPopupRequest.h"
#include "ui/popups/PopupViewModel.h"
#include "engine/ui/RectTransform.h"
#include <functional>
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

// The constructor builds the whole HUD, so a derived fixture already has canvas, cranes and scene
// when its own constructor body runs. Anything BuildHUD reads, such as questsManager, is taken
// before a test body starts.
class HUDBarsTest : public Testing::HUDTest {
protected:
    explicit HUDBarsTest(int width = 1280, int height = 720) : HUDTest(width, height) {
        // Comes before BuildHUD so the HUD's texts are made with English in place; the literal
        // texts expected below, such as "3 levels", rest on it too.
        Testing::UseShippedLocalization("English");
        BuildHUD();
    }
    HUDCurrencyBar* Cash() { return scene.hud->CashBar(); }
    HUDCurrencyBar* Gold() { return scene.hud->GoldBar(); }
    // The number on display at this frame, which lags during a count; EndValue on the same bar is
    // where the count is heading.
    std::int64_t Shown(HUDCurrencyBar* bar) { return bar->ShownValue().ToInt64(); }
    std::string CraneText() { return scene.hud->CraneBar()->Label()->GetText(); }
};

TEST_F(HUDBarsTest, ARiseWaitsForTheLastIconThenCountsUpOverTheTweenTimeAndBumpsPerIcon) {
    // Amounts are checked as differences from this reading, so the test doesn't depend on the
    // session's starting cash.
    const std::int64_t before = Shown(Cash());
    int bumps = 0;
    // Counts bumps that played to their end, not bumps started, and the check at the end asks for
    // at least one rather than three.
    Cash()->ActiveTweener()->FinishedPlaying.Add([&](Tweening::Tweener*) { ++bumps; });
    Earn({{"Cash", 100}}, 3);
    // The waits add up around the last landing at about 0.95 s: 0.8 s is before it, 1.3 s is some
    // 0.35 s into the count, and 2.3 s is past its end. Changing the flight or tween time means
    // moving these waits.
    Seconds(0.8);
    EXPECT_EQ(Shown(Cash()), before) << "the first two icons carry nothing";
    Seconds(0.2);  // the third lands at about 0.95 s
    Seconds(0.3);
    EXPECT_GT(Shown(Cash()), before);
    EXPECT_LT(Shown(Cash()), before + 100) << "counting, not jumping";
    Seconds(1.0);
    EXPECT_EQ(Shown(Cash()), before + 100);
    EXPECT_GE(bumps, 1);
    EXPECT_EQ(Cash()->FlyingCurrenciesPlaying(), 0);
}

TEST_F(HUDBarsTest, SpendingCountsDownAtOnceEvenWhileIconsAreInTheAir) {
    // With zero icons nothing flies, and start is read before a frame runs. The expected end of
    // start + 10 (start - 40 + 50) holds only if these 100 are already in the shown number.
    Earn({{"Gold", 100}}, 0);
    const std::int64_t start = Shown(Gold());
    Earn({{"Gold", 50}}, 2);
    // Three frames at 60 a second, far too few for an icon to land, so the 50 is still flying when
    // the 40 is spent.
    Seconds(0.05);
    ASSERT_TRUE(State().SpendCurrencies(Currency::GoldCurrency(40), CurrenciesSpentReason::SpeedupAirship));
    // The target leaves out the 50 in the air: it is start - 40 here, though the balance already
    // stands at start + 10.
    EXPECT_EQ(Gold()->EndValue().ToInt64(), start - 40) << "heading down at once";
    Seconds(0.4);
    EXPECT_LT(Shown(Gold()), start) << "counting down while the earning still flies";
    Seconds(3.0);
    EXPECT_EQ(Shown(Gold()), start + 10);
    EXPECT_EQ(Shown(Gold()), Balance("Gold"));
}

TEST_F(HUDBarsTest, ACountEndingWithNothingInFlightShowsExactlyTheBalance) {
    // The landing is reported by hand with no flight behind it, so the balance never moves. The
    // bar may count towards balance + 7 on the way, but must end on the balance itself.
    const std::int64_t balance = Balance("Cash");
    // An amount that never was the balance's.
    Cash()->FlyingCurrencyFinishedPlaying(nullptr, Currency("Cash", 7), true);
    Seconds(1.2);
    EXPECT_EQ(Shown(Cash()), balance);
}

TEST_F(HUDBarsTest, ThePlayingEventIsRaisedOnceEachWay) {
    // Keeps order as well as number: three icons must give one true and one false, not a pair for
    // each icon.
    std::vector<bool> changes;
    Cash()->FlyingCurrencyPlayingChangedEvent.Add([&](bool playing) { changes.push_back(playing); });
    Earn({{"Cash", 30}}, 3);
    Seconds(2.0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// The presents bar belongs to its own region (the presents button hides it
// while no event runs), counts presents that fly to it like the other bars,
// takes the event's present picture when told, and stands clear of the bars
// and buttons around it and of the presents popup, which keeps it in view.
TEST_F(HUDBarsTest, ThePresentsBarCountsLandingPresentsInItsOwnRegionUnderTheEventsPicture) {
    HUDPresentsEventCurrencyBar* presents = scene.hud->PresentsCurrencyBar();
    ASSERT_NE(presents, nullptr);
    // The hide here and the show below are both checked only after 30 frames, which gives the
    // region time to change.
    Frames(30);
    EXPECT_FALSE(presents->GetGameObject()->ActiveInHierarchy()) << "no presents event: the button hides its region";
    // An enabled event withdraws the button's hiding.
    scene.hud->HUDRegionUpdater()->RequestShow(&HUDPresentsEventButton::HideBarRequest);
    Frames(30);
    ASSERT_TRUE(presents->GetGameObject()->ActiveInHierarchy());

    // Read after the bar is in view, so the four presents are measured from what it shows once
    // visible.
    const std::int64_t before = Shown(presents);
    Earn({{"Present", 4}}, 2);
    Seconds(3);
    EXPECT_EQ(Shown(presents), before + 4) << "the presents landed on it";
    EXPECT_EQ(presents->Label()->GetText(), std::to_string(before + 4));

    auto* icon = presents->GetGameObject()->FindChild("PresentsBarIcon")->GetComponent<UI::Image>();
    // Emptied first, so the check below can pass only if UpdateIcon itself puts the picture back.
    icon->SetSprite(nullptr);
    presents->UpdateIcon();
    EXPECT_EQ(icon->GetSprite(), CurrencySpriteAssetCollection::Instance()->GetCurrencySprite(CurrencyType::Present,
                                                                                                CurrencySpriteSize::Smallest));

    // World rects come from the last layout, so the canvas is laid out before they are compared;
    // the same is done again once the popup is active.
    UI::Canvas::ForceUpdateCanvases();
    auto rectOf = [](const Component* c) { return UI::RectTransform::Of(c->GetGameObject())->WorldRect(); };
    // Measured once and used for the popup's parts too, so both checks compare against the same
    // place.
    const RectF bar = rectOf(presents);
    for (const Component* other : std::initializer_list<const Component*>{
             scene.hud->GetHUDLevelView(), Cash(), Gold(), scene.hud->CraneBar(), scene.hud->CityBars()->HappinessBar(),
             scene.hud->CityBars()->PopulationBar()}) {
        const RectF r = rectOf(other);
        // Strict comparisons without the half-pixel allowance of Overlap: a bar ending at x = 100
        // and another starting at 100 count as apart, while any shared area fails.
        EXPECT_FALSE(bar.x < r.XMax() && r.x < bar.XMax() && bar.y < r.YMax() && r.y < bar.YMax())
            << "over " << other->GetGameObject()->Name();
    }
    // The presents popup keeps the bar in view: its window, banner and
    // close button leave it uncovered.
    PresentsEventPopup* popup = PresentsEventPopup::Create(canvas);
    popup->GetGameObject()->SetActive(true);
    UI::Canvas::ForceUpdateCanvases();
    GameObject* window = popup->GetGameObject()->FindChild("Window");
    // Must stop the test here, since the list below looks up the banner through window.
    ASSERT_NE(window, nullptr);
    for (GameObject* part : {window, window->FindChild("TitleBanner"), popup->CloseButton()}) {
        ASSERT_NE(part, nullptr);
        const RectF r = UI::RectTransform::Of(part)->WorldRect();
        EXPECT_FALSE(bar.x < r.XMax() && r.x < bar.XMax() && bar.y < r.YMax() && r.y < bar.YMax())
            << "under the presents popup's " << part->Name();
    }
}

TEST_F(HUDBarsTest, TheCraneBarReadsAvailableOverAllAndFollowsBuildsAtOnce) {
    // Setting the total doesn't tell the bar, hence the switch off and on below. Five cranes with
    // two held by "a" leave three, so it reads 3/5.
    cranes->SetTotalCraneCount(5);
    cranes->StartTracking("a", timing.GameTime() + 100, 2);
    scene.hud->CraneBar()->GetGameObject()->SetActive(false);
    scene.hud->CraneBar()->GetGameObject()->SetActive(true);  // shown again: resyncs with the total
    EXPECT_EQ(CraneText(), "3/5");
    // "b" takes one and "a" gives back two: 3 - 1 + 2 = 4 available. No frame runs and the bar
    // isn't shown again before the check, so it has to follow the tracking calls directly.
    cranes->StartTracking("b", timing.GameTime() + 100, 1);
    cranes->FinishTracking("a");
    EXPECT_EQ(CraneText(), "4/5") << "a freed crane shows at once";
    // Unlike a freed crane, added ones fly in: the manager now has 6 of 7 available, but both
    // numbers on the bar stay as they were until the icons land.
    cranes->AddCranes(2);
    Seconds(0.05);
    EXPECT_EQ(CraneText(), "4/5") << "until the second crane icon lands";
    Seconds(2.5);
    EXPECT_EQ(CraneText(), "6/7");
}

// Cranes added without a flight (no crane icon, or while visiting) used to
// leave the bar wrong all session; it now resyncs when a count ends with
// nothing in flight and when it is shown again.
TEST_F(HUDBarsTest, TheCraneBarResyncsWithTheCraneCount) {
    cranes->SetTotalCraneCount(9);  // no event, no flight
    // A landing of zero cranes changes nothing by itself; it only starts a count whose end makes
    // the bar read the manager again.
    scene.hud->CraneBar()->FlyingCurrencyFinishedPlaying(nullptr, Currency("Crane", 0), true);
    Seconds(1.5);
    EXPECT_EQ(CraneText(), "9/9");
    cranes->SetTotalCraneCount(11);
    // The second way to resync: being shown again is enough, and the text is checked without a
    // frame in between.
    scene.hud->CraneBar()->GetGameObject()->SetActive(false);
    scene.hud->CraneBar()->GetGameObject()->SetActive(true);
    EXPECT_EQ(CraneText(), "11/11");
}

TEST_F(HUDBarsTest, AMissingCurrencyViewForLevelsShowsThePluralText) {
    GameObject* object = GameObject::Create("Missing");
    auto* amount = GameObject::Create("Amount", object)->AddComponent<KorvText>();
    auto* required = GameObject::Create("Required", object)->AddComponent<KorvText>();
    auto* view = object->AddComponent<MissingCurrencyView>();
    view->Setup(amount, required, nullptr, CurrencySpriteSize::Smallest);
    // One and three cover both the singular and the plural wording.
    view->Initialize(CurrencyType::LevelUp, Decimal(1), Decimal(3));
    EXPECT_EQ(amount->GetText(), "1 level");
    EXPECT_EQ(required->GetText(), "3 levels");
    // The same view is set up again, so no level wording may linger. The expected text comes from
    // the localization rather than a literal, which keeps the test independent of how thousands
    // are grouped.
    view->Initialize(CurrencyType::Cash, Decimal(1500), Decimal(2000));
    EXPECT_EQ(required->GetText(), Translation::Localization::Integer(std::int64_t{2000})->Translate());
}

TEST_F(HUDBarsTest, ThePlusButtonsAndTheShopButtonOpenTheShopOnTheirTab) {
    // Fires the button's handler directly, without a pointer, so this tests what the buttons do
    // and not whether they can be reached on screen.
    auto click = [](GameObject* object) { object->GetComponent<KorvButton>()->OnClick.Fire(); };
    click(Cash()->GetGameObject()->FindChild("AddCash"));
    click(Gold()->GetGameObject()->FindChild("AddGold"));
    click(scene.hud->ShopButton()->GetGameObject());
    auto requests = RequestsOf<ShopPopupRequest>();
    // Asserted before the indexing below; the requests are expected in the order of the clicks.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0]->Tab(), ShopMenuTabs::Cash);
    EXPECT_EQ(requests[1]->Tab(), ShopMenuTabs::Gold);
    EXPECT_FALSE(requests[2]->Tab().has_value()) << "the shop button opens the shop's own first tab";
}

TEST_F(HUDBarsTest, TheStorageButtonOpensTheWarehouse) {
    scene.hud->WarehouseButton()->GetGameObject()->GetComponent<KorvButton>()->OnClick.Fire();
    EXPECT_EQ(RequestsOf<BuildingWarehousePopupRequest>().size(), 1u);
}

// The strip the shop carries over the HUD it hides, one case a row: the
// shop open with its finder active, as the player sees it.
class ShopStripTest : public HUDBarsTest {
public:
    // The table's rows play on the fixture.
    using HUDBarsTest::Cash;
    using HUDBarsTest::Shown;
    using Testing::EconomyTest::State;
    using Testing::HUDTest::Balance;
    using Testing::HUDTest::cranes;
    using Testing::HUDTest::Earn;
    using Testing::HUDTest::Seconds;
    using Testing::HUDTest::timing;

    // The base has already built the HUD, so the state and cranes exist to be provided. Both go
    // into the view model before the shop is initialised with it, and each test starts with the
    // shop open.
    explicit ShopStripTest(int width = 1280, int height = 720)
        : HUDBarsTest(width, height), viewModel(nullptr, nullptr, nullptr, nullptr, nullptr) {
        viewModel.Provide(&State());
        viewModel.Provide(cranes.get());
        shop = ShopPopup::Create(canvas);
        shop->Initialize(nullptr, &viewModel);
        Open();
    }
    // The shop is activated before it is told to open, and Close undoes this in reverse.
    // Initialize is not repeated, so reopening tests what the strip refreshes by itself.
    void Open() {
        shop->GetGameObject()->SetActive(true);
        shop->Open(std::make_shared<ShopPopupRequest>());
    }
    void Close() {
        shop->Closed();
        shop->GetGameObject()->SetActive(false);
    }
    PopupCurrencyBarsCurrencyBarView* StripCash() { return shop->CurrencyBars()->CashBar(); }
    std::int64_t StripCashShown() { return StripCash()->ShownValue().ToInt64(); }
    std::string StripCraneText() { return shop->CurrencyBars()->CraneBar()->AmountText()->GetText(); }
    PopupCurrencyBarsLevelView* StripLevel() { return shop->CurrencyBars()->LevelView(); }
    // Tells whether a bump is playing now, as 1 or 0, and is no running total; ask within a few
    // frames of the landing.
    int Bumps(PopupCurrencyBarsTweenHelper* bar) {
        // The bump swells the bar's icon, the landing target's object.
        return bar->AnimationTarget()->GetGameObject()->GetComponent<Tweening::Tweener>()->IsPlaying() ? 1 : 0;
    }

    PopupViewModel viewModel;
    ShopPopup* shop = nullptr;
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. A failed ASSERT inside play leaves only that function, which is enough because
// Plays does nothing after it.
struct StripCase {
    const char* name;
    std::function<void(ShopStripTest&)> play;
};

class ShopStripCases : public ShopStripTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(ShopStripCases, Plays) { GetParam().play(*this); }

INSTANTIATE_TEST_SUITE_P(
    PopupStrip, ShopStripCases,
    ::testing::Values(
        StripCase{"EarnedCashLandsOnTheShopsBarAndTheHUDBarWaits",
                  [](ShopStripTest& t) {
                      const std::int64_t hud = t.Shown(t.Cash()), strip = t.StripCashShown();
                      t.Earn({{"Cash", 1000}}, 5);
                      t.Seconds(0.5);
                      EXPECT_EQ(t.StripCashShown(), strip) << "the first icons carry nothing";
                      t.Seconds(2.0);
                      EXPECT_EQ(t.StripCashShown(), strip + 1000);
                      // The cash went to the strip alone, so the HUD bar is now 1000 behind the
                      // balance.
                      EXPECT_EQ(t.Shown(t.Cash()), hud) << "the covered HUD bar waits for its resync";
                      t.Close();
                      t.Earn({{"Cash", 10}}, 1);
                      t.Seconds(2.0);
                      EXPECT_EQ(t.StripCashShown(), strip + 1000) << "closed, the shop no longer catches";
                      // Only 10 landed here, yet the HUD bar rises by 1010 in all, because a count
                      // ending with nothing in flight settles on the balance.
                      EXPECT_EQ(t.Shown(t.Cash()), t.Balance("Cash")) << "the HUD's landing counts to the balance";
                  }},
        StripCase{"SpendingCountsDownWhileShownAndWaitsForTheNextShowWhileHidden",
                  [](ShopStripTest& t) {
                      t.Earn({{"Cash", 100}}, 0);
                      // Lets the strip settle first; the assertion below confirms it, as the later
                      // amounts are all measured from start.
                      t.Seconds(1.2);
                      const std::int64_t start = t.StripCashShown();
                      ASSERT_EQ(start, t.Balance("Cash"));
                      ASSERT_TRUE(t.State().SpendCurrencies(Currency::CashCurrency(30), CurrenciesSpentReason::SpeedupAirship));
                      t.Seconds(0.1);
                      EXPECT_LT(t.StripCashShown(), start) << "at once";
                      t.Seconds(1.2);
                      EXPECT_EQ(t.StripCashShown(), start - 30);
                      t.Close();
                      // After this second spend the balance is start - 60 while the hidden strip
                      // stays at start - 30. Open must close that gap at once, with no frame run
                      // before the check.
                      ASSERT_TRUE(t.State().SpendCurrencies(Currency::CashCurrency(30), CurrenciesSpentReason::SpeedupAirship));
                      t.Seconds(1.2);
                      EXPECT_EQ(t.StripCashShown(), start - 30) << "hidden: nothing until shown";
                      t.Open();
                      EXPECT_EQ(t.StripCashShown(), t.Balance("Cash"));
                  }},
        StripCase{"XPThatRaisesTheLevelFillsTheBarAndKeepsTheOldNumberUntilShown",
                  [](ShopStripTest& t) {
                      const int before = t.State().Level();
                      t.Earn({{"XP", 120}}, 3);
                      // Without a level gained the checks below would prove nothing, so the case
                      // stops if 120 XP is ever too little.
                      ASSERT_GT(t.State().Level(), before);
                      t.Seconds(2.5);
                      // Exactly full, not the progress into the new level, since the strip still
                      // shows the old level's number.
                      EXPECT_EQ(t.StripLevel()->ShownProgress().ToFloat(), 1.0f);
                      EXPECT_EQ(t.StripLevel()->ShownLevel(), before);
                      t.Close();
                      t.Open();
                      EXPECT_EQ(t.StripLevel()->ShownLevel(), t.State().Level());
                  }},
        StripCase{"ALandingWithoutAnimationStillBumpsAndCounts",
                  [](ShopStripTest& t) {
                      const std::int64_t start = t.StripCashShown();
                      // These 200 were never earned, and the strip still ends on start + 200:
                      // unlike the HUD's bar, it isn't pulled back to the balance when this count
                      // ends.
                      t.StripCash()->FlyingCurrencyFinishedPlaying(nullptr, Currency("Cash", 200), false);
                      t.Seconds(0.05);
                      EXPECT_EQ(t.Bumps(t.StripCash()), 1);
                      EXPECT_LT(t.StripCashShown(), start + 200) << "counting, not jumping";
                      t.Seconds(1.2);
                      EXPECT_EQ(t.StripCashShown(), start + 200);
                  }},
        StripCase{"AllCranesInUseReadZeroOverAll",
                  [](ShopStripTest& t) {
                      t.cranes->SetTotalCraneCount(4);
                      // Four trackings of one crane each use up the total of four. Reopening then
                      // brings in the new total, while the freed crane further down has to show
                      // without it.
                      for (const char* id : {"a", "b", "c", "d"})
                          t.cranes->StartTracking(id, t.timing.GameTime() + 100, 1);
                      t.Close();
                      t.Open();
                      EXPECT_EQ(t.StripCraneText(), "0/4");
                      t.cranes->FinishTracking("a");
                      EXPECT_EQ(t.StripCraneText(), "1/4") << "a freed crane shows at once";
                  }}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

// Landscape and portrait: the four bars sit in one row along the top, on
// screen and apart.
struct ScreenShape {
    const char* name;
    int width, height;
};

class ShopStripOnScreen : public ShopStripTest, public ::testing::WithParamInterface<ScreenShape> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so the screen already has
    // its shape when the canvas, HUD and shop are laid out.
    ShopStripOnScreen() : ShopStripTest(GetParam().width, GetParam().height) {}
};

TEST_P(ShopStripOnScreen, TheShopHidesTheWholeHUDAndShowsItsStripAlongTheTop) {
    const ScreenShape shape = GetParam();
    EXPECT_EQ(ShopPopupRequest().HiddenHudRegion(), HUDRegionType::All);
    const auto* bars = shop->CurrencyBars();
    // Starts at the screen's left edge and moves to each bar's right edge, so one comparison
    // checks both the order and the gaps: after a bar ending at 300, the next may start at 300 but
    // not at 299. The bars must be listed from left to right.
    float right = 0;
    for (PopupCurrencyBarsTweenHelper* bar :
         std::initializer_list<PopupCurrencyBarsTweenHelper*>{bars->LevelView(), bars->CashBar(), bars->GoldBar(), bars->CraneBar()}) {
        ASSERT_NE(bar, nullptr);
        const RectF frame = UI::RectTransform::Of(bar->GetGameObject())->WorldRect();
        const std::string name = bar->GetGameObject()->Name();
        // y grows upwards, so frame.y is the bar's lower edge: it must be above 630 on the 720
        // high screen and above 1190 on the 1280 high one.
        EXPECT_GT(frame.y, shape.height - 90.0f) << name << " lies along the top";
        EXPECT_LE(frame.y + frame.height, static_cast<float>(shape.height)) << name;
        EXPECT_GE(frame.x, right) << name << " starts right of the bar before it";
        EXPECT_LE(frame.x + frame.width, static_cast<float>(shape.width)) << name << " ends on screen";
        right = frame.x + frame.width;
    }
    // No frame has run since the shop opened, so the strip must show the balance from the start
    // instead of counting up to it.
    EXPECT_EQ(bars->CashBar()->ShownValue().ToInt64(), Balance("Cash"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShopStripOnScreen,
                         ::testing::Values(ScreenShape{"Landscape", 1280, 720}, ScreenShape{"Portrait", 720, 1280}),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Korv
