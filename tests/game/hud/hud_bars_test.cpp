// The HUD's balance bars: rises wait for their icons, spends count down at
// once, counts end on the real balance; the crane bar reads available over
// all cranes and resyncs like the currency bars; the popup strip.
#include <gtest/gtest.h>

#include "content/localization/Localization.h"
#include "game/hud/HUDFixture.h"
#include "game/hud/NumberTweenHelper.h"
#include "game/hud/PopupCurrencyBarsView.h"
#include "support/localization/LocalizationFixture.h"
#include "buildings/WarehousePopup.h"
#include "shop/ShopPopupRequest.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"

namespace Korv {
namespace {

class HUDBarsTest : public Testing::HUDTest {
protected:
    HUDBarsTest() {
        Testing::UseShippedLocalization("English");
        BuildHUD();
    }
    HUDCurrencyBar* Cash() { return scene.hud->CashBar(); }
    HUDCurrencyBar* Gold() { return scene.hud->GoldBar(); }
    std::int64_t Shown(HUDCurrencyBar* bar) { return bar->ShownValue().ToInt64(); }
    std::string CraneText() { return scene.hud->CraneBar()->Label()->GetText(); }
};

TEST_F(HUDBarsTest, ARiseWaitsForTheLastIconThenCountsUpOverTheTweenTimeAndBumpsPerIcon) {
    const std::int64_t before = Shown(Cash());
    int bumps = 0;
    Cash()->ActiveTweener()->FinishedPlaying.Add([&](Tweening::Tweener*) { ++bumps; });
    Earn({{"Cash", 100}}, 3);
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
    Earn({{"Gold", 100}}, 0);
    const std::int64_t start = Shown(Gold());
    Earn({{"Gold", 50}}, 2);
    Seconds(0.05);
    ASSERT_TRUE(State().SpendCurrencies(Currency::GoldCurrency(40), CurrenciesSpentReason::SpeedupAirship));
    EXPECT_EQ(Gold()->EndValue().ToInt64(), start - 40) << "heading down at once";
    Seconds(0.4);
    EXPECT_LT(Shown(Gold()), start) << "counting down while the earning still flies";
    Seconds(3.0);
    EXPECT_EQ(Shown(Gold()), start + 10);
    EXPECT_EQ(Shown(Gold()), Balance("Gold"));
}

TEST_F(HUDBarsTest, ACountEndingWithNothingInFlightShowsExactlyTheBalance) {
    const std::int64_t balance = Balance("Cash");
    // An amount that never was the balance's.
    Cash()->FlyingCurrencyFinishedPlaying(nullptr, Currency("Cash", 7), true);
    Seconds(1.2);
    EXPECT_EQ(Shown(Cash()), balance);
}

TEST_F(HUDBarsTest, ThePlayingEventIsRaisedOnceEachWay) {
    std::vector<bool> changes;
    Cash()->FlyingCurrencyPlayingChangedEvent.Add([&](bool playing) { changes.push_back(playing); });
    Earn({{"Cash", 30}}, 3);
    Seconds(2.0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(HUDBarsTest, TheCraneBarReadsAvailableOverAllAndFollowsBuildsAtOnce) {
    cranes->SetTotalCraneCount(5);
    cranes->StartTracking("a", timing.GameTime() + 100, 2);
    scene.hud->CraneBar()->GetGameObject()->SetActive(false);
    scene.hud->CraneBar()->GetGameObject()->SetActive(true);  // shown again: resyncs with the total
    EXPECT_EQ(CraneText(), "3/5");
    cranes->StartTracking("b", timing.GameTime() + 100, 1);
    cranes->FinishTracking("a");
    EXPECT_EQ(CraneText(), "4/5") << "a freed crane shows at once";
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
    scene.hud->CraneBar()->FlyingCurrencyFinishedPlaying(nullptr, Currency("Crane", 0), true);
    Seconds(1.5);
    EXPECT_EQ(CraneText(), "9/9");
    cranes->SetTotalCraneCount(11);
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
    view->Initialize(CurrencyType::LevelUp, Decimal(1), Decimal(3));
    EXPECT_EQ(amount->GetText(), "1 level");
    EXPECT_EQ(required->GetText(), "3 levels");
    view->Initialize(CurrencyType::Cash, Decimal(1500), Decimal(2000));
    EXPECT_EQ(required->GetText(), Translation::Localization::Integer(std::int64_t{2000})->Translate());
}

TEST_F(HUDBarsTest, ThePlusButtonsAndTheShopButtonOpenTheShopOnTheirTab) {
    auto click = [](GameObject* object) { object->GetComponent<KorvButton>()->OnClick.Fire(); };
    click(Cash()->GetGameObject()->FindChild("AddCash"));
    click(Gold()->GetGameObject()->FindChild("AddGold"));
    click(scene.hud->ShopButton()->GetGameObject());
    auto requests = RequestsOf<ShopPopupRequest>();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0]->Tab(), ShopMenuTabs::Cash);
    EXPECT_EQ(requests[1]->Tab(), ShopMenuTabs::Gold);
    EXPECT_FALSE(requests[2]->Tab().has_value()) << "the shop button opens the shop's own first tab";
}

TEST_F(HUDBarsTest, TheStorageButtonOpensTheWarehouse) {
    scene.hud->WarehouseButton()->GetGameObject()->GetComponent<KorvButton>()->OnClick.Fire();
    EXPECT_EQ(RequestsOf<BuildingWarehousePopupRequest>().size(), 1u);
}

// The strip over a full-screen popup.
class PopupStripTest : public HUDBarsTest {
protected:
    PopupStripTest() {
        GameObject* object = GameObject::Create("Strip", canvas);
        auto bar = [&](const char* name, auto* view) {
            auto* target = GameObject::Create(std::string(name) + "Target", object)->AddComponent<CurrencyAnimationTarget>();
            view->SetAnimationTarget(target);
            return target;
        };
        cash = GameObject::Create("Cash", object)->AddComponent<PopupCurrencyBarsCurrencyBarView>();
        cashText = GameObject::Create("CashText", object)->AddComponent<KorvText>();
        cash->Setup(CurrencyType::Cash, cashText);
        cashTarget = bar("Cash", cash);
        crane = GameObject::Create("Crane", object)->AddComponent<PopupCurrencyBarsCraneBarView>();
        craneText = GameObject::Create("CraneText", object)->AddComponent<KorvText>();
        crane->SetAmountText(craneText);
        bar("Crane", crane);
        level = GameObject::Create("Level", object)->AddComponent<PopupCurrencyBarsLevelView>();
        levelText = GameObject::Create("LevelText", object)->AddComponent<KorvText>();
        level->Setup(levelText, nullptr);
        levelTarget = bar("Level", level);
        strip = object->AddComponent<PopupCurrencyBarsView>();
        strip->Setup(cash, nullptr, crane, level);
        strip->Initialize(&State(), cranes.get(), nullptr);
        strip->Show();
    }
    PopupCurrencyBarsView* strip;
    PopupCurrencyBarsCurrencyBarView* cash;
    PopupCurrencyBarsCraneBarView* crane;
    PopupCurrencyBarsLevelView* level;
    KorvText *cashText, *craneText, *levelText;
    CurrencyAnimationTarget *cashTarget, *levelTarget;
};

TEST_F(PopupStripTest, LandingsCountUpAndSpendsCountDownOnlyWhileShown) {
    const std::int64_t start = cash->ShownValue().ToInt64();
    cash->FlyingCurrencyFinishedPlaying(nullptr, Currency("Cash", 1000), false);
    Seconds(1.2);
    EXPECT_EQ(cash->ShownValue().ToInt64(), start + 1000) << "a landing without animation still tweens";
    EXPECT_EQ(Shown(Cash()), Balance("Cash")) << "the HUD bar is not told";

    Earn({{"Cash", 100}}, 0);
    ASSERT_TRUE(State().SpendCurrencies(Currency::CashCurrency(30), CurrenciesSpentReason::SpeedupAirship));
    Seconds(1.2);
    EXPECT_EQ(cash->ShownValue().ToInt64(), start + 1000 - 30);
    strip->Hide();
    ASSERT_TRUE(State().SpendCurrencies(Currency::CashCurrency(30), CurrenciesSpentReason::SpeedupAirship));
    Seconds(1.2);
    EXPECT_EQ(cash->ShownValue().ToInt64(), start + 1000 - 30) << "hidden: no change until shown";
    strip->Show();
    EXPECT_EQ(cash->ShownValue().ToInt64(), Balance("Cash"));
}

TEST_F(PopupStripTest, AllCranesInUseReadZeroAndALevelGainedFillsTheBarKeepingTheNumber) {
    cranes->SetTotalCraneCount(4);
    for (const char* id : {"a", "b", "c", "d"}) cranes->StartTracking(id, timing.GameTime() + 100, 1);
    strip->Show();
    EXPECT_EQ(craneText->GetText(), "0/4");

    const int levelBefore = State().Level();
    Earn({{"XP", 120}}, 0);
    ASSERT_GT(State().Level(), levelBefore);
    level->FlyingCurrencyFinishedPlaying(nullptr, Currency("XP", 120), true);
    Seconds(1.2);
    EXPECT_EQ(level->ShownProgress().ToFloat(), 1.0f);
    EXPECT_EQ(level->ShownLevel(), levelBefore) << "the number changes at the next show";
    strip->Show();
    EXPECT_EQ(level->ShownLevel(), State().Level());
}

}  // namespace
}  // namespace Korv
