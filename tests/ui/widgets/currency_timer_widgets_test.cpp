// Currency and timer widgets: amounts and level texts, counting amounts,
// badges, progress bars, countdowns on the trusted game clock and the timed
// banner.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "engine/render/Texture.h"
#include "support/engine/TrustedClockTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "support/widgets/WidgetTestSupport.h"
#include "ui/widgets/VIPAnimation.h"
#include "ui/KorvText.h"
#include "ui/TweenHelper.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"
#include "ui/widgets/AnimatedBannerWithTimerAndVIPIcon.h"
#include "ui/widgets/AnimatedCurrencyView.h"
#include "ui/widgets/BadgeView.h"
#include "ui/widgets/CurrencyView.h"
#include "ui/widgets/DateTimeTimerView.h"
#include "ui/widgets/ProgressBar.h"

namespace Korv {
namespace {

using Translation::Localization;

// Expected texts go through the same localization as the widgets, so the tests do not depend on
// how numbers or time spans are formatted.
std::string Integer(std::int64_t value) { return Localization::Integer(value)->Translate(); }
std::string Span(double seconds) { return Localization::TimeSpan(TimeSpan::FromSeconds(seconds), false)->Translate(); }

// Counts through the values a number tween would show.
class RecordingTween : public TweenHelper {
public:
    // Gets one entry per tween step and is not emptied by itself, so a test clears it before each
    // count it wants to look at.
    std::vector<double> shown;

protected:
    void UpdateValue(Decimal value) override { shown.push_back(value.ToDouble()); }
};

class AmountWidgetsTest : public Testing::EngineTest {
protected:
    // The level texts and the banner checks compare English wording, so the language is fixed
    // before any widget is made.
    AmountWidgetsTest() { Testing::UseShippedLocalization("English"); }

    KorvText* Label(GameObject* parent) {
        return GameObject::Create("Label", parent)->AddComponent<KorvText>();
    }
};

TEST_F(AmountWidgetsTest, CurrencyViewShowsAmountsAndLevels) {
    GameObject* object = GameObject::Create("Currency");
    auto* view = object->AddComponent<CurrencyView>();
    view->SetAmountText(Label(object));
    struct Case {
        CurrencyType type;
        std::int64_t value;
        std::string text;
    };
    // Money amounts are plain integers, and 0 is written out instead of left blank. Level-ups use
    // a worded text whose plural follows the amount, hence both 5 and 1.
    const Case cases[] = {
        {CurrencyType::Cash, 1500, Integer(1500)},
        {CurrencyType::Gold, 0, Integer(0)},
        {CurrencyType::LevelUp, 5, "5 levels"},
        {CurrencyType::LevelUp, 1, "1 level"},
    };
    for (const Case& c : cases) {
        view->Initialize(c.type, c.value);
        EXPECT_EQ(view->AmountText()->GetText(), c.text) << c.value;
    }
    view->Initialize(Currency("Gold", 42));
    EXPECT_EQ(view->GetCurrencyType(), CurrencyType::Gold);
    view->SetAmount(7);
    EXPECT_EQ(view->AmountText()->GetText(), Integer(7));
    // A custom text replaces the amount in the same label.
    view->SetText(Localization::Literal("free"));
    EXPECT_EQ(view->AmountText()->GetText(), "free");
}

TEST_F(AmountWidgetsTest, CurrencyViewIconComesFromTheSpriteCollection) {
    // The 16 by 8 texture is cut into two 8 by 8 halves, giving two distinct sprites, so comparing
    // pointers tells which size was picked.
    auto texture = Texture::Create(16, 8, Color::White(), "gold");
    SpritePtr small = Sprite::Create(texture, RectF{0, 0, 8, 8});
    SpritePtr large = Sprite::Create(texture, RectF{8, 0, 8, 8});
    auto gold = std::make_shared<CurrencySprites>(small, small, large, large, nullptr, std::vector<PackSprite>{},
                                                  std::vector<SpritePtr>{}, 0.0f);
    // The view is never handed this collection, so the collection is set up before the Initialize
    // call that needs its sprites.
    GameObject::Create("CurrencySprites")
        ->AddComponent<CurrencySpriteAssetCollection>(
            std::vector<std::optional<CurrencySpriteDictionary>>{CurrencySpriteDictionary(CurrencyType::Gold, gold)});
    GameObject* object = GameObject::Create("Currency");
    auto* view = object->AddComponent<CurrencyView>();
    auto* icon = GameObject::Create("Icon", object)->AddComponent<UI::Image>();
    view->SetIcon(icon);
    // The size is chosen before Initialize, which is the call that has to deliver the matching
    // sprite.
    view->SetSize(CurrencySpriteSize::Large);
    view->Initialize(CurrencyType::Gold, 3);
    EXPECT_EQ(icon->GetSprite(), large);
}

TEST_F(AmountWidgetsTest, AnimatedCurrencyViewCountsThroughItsTween) {
    GameObject* object = GameObject::Create("Currency");
    auto* view = object->AddComponent<AnimatedCurrencyView>();
    view->SetAmountText(Label(object));
    auto* tween = object->AddComponent<RecordingTween>();
    view->SetNumberTweenHelper(tween);

    view->Initialize(CurrencyType::Cash, 100, true);
    EXPECT_EQ(view->CurrentValue(), 100);
    // Lets anything started by Initialize run out, so that the recording below holds steps of the
    // UpdateValue count alone.
    Frames(70);
    tween->shown.clear();

    view->UpdateValue(250);
    // CurrentValue is the target and changes at once; only the displayed number takes time to get
    // there.
    EXPECT_EQ(view->CurrentValue(), 250);
    Frames(70);  // the tween's default second and a bit
    ASSERT_FALSE(tween->shown.empty());
    // A count restarted from 0 would begin below 100, and a jump would begin at 250. A first step
    // between 100 and 110 rules out both.
    EXPECT_GT(tween->shown.front(), 100);
    EXPECT_LT(tween->shown.front(), 110) << "counts from the value shown before";
    EXPECT_DOUBLE_EQ(tween->shown.back(), 250);
    for (std::size_t i = 1; i < tween->shown.size(); ++i) EXPECT_GE(tween->shown[i], tween->shown[i - 1]);

    // Instant: 250 to 250, nothing to count.
    tween->shown.clear();
    view->Initialize(CurrencyType::Cash, 400, true);
    Frames(70);
    // Either no steps or steps that all sit at 400 are accepted; a value on the way from 250 to
    // 400 is not.
    for (double v : tween->shown) EXPECT_DOUBLE_EQ(v, 400);

    // Level-up amounts never count and do not become the current value.
    tween->shown.clear();
    view->Initialize(CurrencyType::LevelUp, 3);
    Frames(70);
    EXPECT_TRUE(tween->shown.empty());
    EXPECT_EQ(view->AmountText()->GetText(), "3 levels");
    EXPECT_EQ(view->CurrentValue(), 400);
}

TEST_F(AmountWidgetsTest, AnimatedCurrencyViewWithoutTweenShowsAtOnce) {
    GameObject* object = GameObject::Create("Currency");
    auto* view = object->AddComponent<AnimatedCurrencyView>();
    view->SetAmountText(Label(object));
    // With no tween helper set, the view writes the label itself, so the text is right without
    // running a frame.
    view->Initialize(CurrencyType::Gold, 10);
    view->UpdateValue(25);
    EXPECT_EQ(view->AmountText()->GetText(), Integer(25));
    EXPECT_EQ(view->CurrentValue(), 25);
}

TEST_F(AmountWidgetsTest, BadgeSizesAndVisibility) {
    GameObject* object = GameObject::Create("Badge");
    auto* badge = object->AddComponent<BadgeView>();
    badge->SetText(Label(object));
    struct Case {
        int amount;
        bool active;
        FontSize size;
    };
    // The cases sit on both sides of the limits: 0 deactivates the badge, 99 keeps the larger
    // font, and 100 is the first amount to get the smaller one. The text is written even when the
    // badge is hidden.
    for (const Case& c : {Case{0, false, FontSize::Size22}, Case{99, true, FontSize::Size22},
                          Case{100, true, FontSize::Size18}, Case{150, true, FontSize::Size18}}) {
        badge->SetAmount(c.amount);
        EXPECT_EQ(object->ActiveSelf(), c.active) << c.amount;
        EXPECT_EQ(badge->Text()->GetText(), Integer(c.amount));
        EXPECT_EQ(badge->Text()->WantedFontSize(), c.size) << c.amount;
    }
    // This overload takes the visibility from its first argument. The loop left the badge active
    // at 150, so it is the false that hides it, although 5 alone would show it.
    badge->SetAmount(false, 5);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(badge->Text()->GetText(), Integer(5));
}

TEST_F(AmountWidgetsTest, ProgressBarFillAndLabel) {
    GameObject* object = GameObject::Create("Progress");
    auto* bar = object->AddComponent<ProgressBar>();
    auto* mask = GameObject::Create("Mask", object)->AddComponent<UI::Image>();
    mask->SetType(UI::Image::Type::Filled);
    bar->SetMask(mask);
    bar->SetLabel(Label(object));
    struct Case {
        std::int64_t current, max;
        float fill;
    };
    // A maximum of 0 leaves the bar empty instead of filling it with NaN.
    for (const Case& c : {Case{3, 4, 0.75f}, Case{4, 4, 1.0f}, Case{0, 0, 0.0f}, Case{5, 0, 0.0f}}) {
        // Besides 0 of 0, the case 5 of 0 would divide to infinity, which the NaN check does not
        // catch but the fill comparison does. The label still shows both numbers as given.
        bar->SetProgress(c.current, c.max);
        EXPECT_EQ(bar->Label()->GetText(), Integer(c.current) + "/" + Integer(c.max));
        EXPECT_FALSE(std::isnan(mask->FillAmount()));
        EXPECT_FLOAT_EQ(mask->FillAmount(), c.fill) << c.current << "/" << c.max;
    }
}

class TimerWidgetsTest : public Testing::TrustedClockTest {
protected:
    // The order matters: the server is set to fail before the first UtcNow call, and the request
    // is settled before any timer exists, so no late answer can shift a countdown. The timer is
    // then wired up on an inactive object and activated last, when it already has its label.
    void SetUp() override {
        Testing::UseShippedLocalization("English");
        // No server answer moves the clock during a test.
        timeServer.SetMode(Testing::TimeServer::Mode::Error);
        AntiCheatDateTime::UtcNow();
        ASSERT_TRUE(SettleServerRequest());
        object = GameObject::Create("Timer");
        object->SetActive(false);
        timer = object->AddComponent<DateTimeTimerView>();
        timer->SetTimerLabel(GameObject::Create("Label", object)->AddComponent<KorvText>());
        object->SetActive(true);
    }
    std::string Shown() const { return timer->TimerLabel()->GetText(); }

    GameObject* object = nullptr;
    DateTimeTimerView* timer = nullptr;
};

TEST_F(TimerWidgetsTest, CountsDownOnceASecondOnTheGameClock) {
    const DateTime now = AntiCheatDateTime::UtcNow();
    // The extra half second keeps each check away from a whole-second edge: 90.5 left reads as 90,
    // and after one second 89.5 reads as 89.
    timer->StartTimer(now + TimeSpan::FromSeconds(90.5), true);
    EXPECT_TRUE(timer->IsCountingDown());
    EXPECT_EQ(Shown(), Span(90));
    // After 0.75 s only 89.75 s are left, yet the label still reads 90, because the text is
    // refreshed once a second and not on each frame.
    Frames(3, 0.25);
    EXPECT_EQ(Shown(), Span(90)) << "not before a second has passed";
    Frames(1, 0.25);
    EXPECT_EQ(Shown(), Span(89));
    // Eight frames of 0.25 s are two more seconds: 90.5 - 3 = 87.5, shown as 87.
    Frames(8, 0.25);
    EXPECT_EQ(Shown(), Span(87));

    // Setting the device clock does not move the trusted clock's countdown.
    device.ShiftWallClock(TimeSpan::FromHours(3));
    Frames(4, 0.25);
    EXPECT_EQ(Shown(), Span(86));
    // Four seconds of frames have passed in total, so 90.5 - 4 = 86.5 remain; the three-hour shift
    // would have made this negative.
    EXPECT_NEAR(timer->TimeLeftSeconds(), 86.5f, 0.01f);
}

TEST_F(TimerWidgetsTest, ReachesZeroAndStaysShown) {
    timer->StartTimer(AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(2.5), true);
    // Four seconds of frames overrun the 2.5 s end by 1.5 s, and the label must stop at zero
    // instead of going negative. Running out ends the countdown but does not withdraw the wish to
    // be shown.
    Frames(16, 0.25);
    EXPECT_EQ(Shown(), Span(0));
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_TRUE(timer->IsShowing());
    EXPECT_FALSE(timer->HasTimeRemaining());

    // Started again to a new end, the finished view counts again.
    timer->StartTimer(AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(60.5), true);
    EXPECT_TRUE(timer->IsCountingDown());
    Frames(4, 0.25);
    EXPECT_EQ(Shown(), Span(59));
}

TEST_F(TimerWidgetsTest, AnEndInThePastStartsNoCountdown) {
    // Unlike a countdown that runs out, which stops at zero, a timer started after its end writes
    // the negative time left once and does not tick.
    timer->StartTimer(AntiCheatDateTime::UtcNow() - TimeSpan::FromSeconds(5), true);
    EXPECT_FALSE(timer->IsCountingDown());
    EXPECT_EQ(Shown(), Span(-5)) << "the remaining time, negative";
    EXPECT_LT(timer->TimeLeftSeconds(), 0);
}

TEST_F(TimerWidgetsTest, DeviceClockTimerFollowsTheDeviceClock) {
    // Passing false measures against the device clock. No frame runs here, so the time left is
    // worked out when asked for: 600 s minus the 900 s shift gives -300.
    timer->StartTimer(DateTime::UtcNow() + TimeSpan::FromMinutes(10), false);
    EXPECT_NEAR(timer->TimeLeftSeconds(), 600, 0.01f);
    device.ShiftWallClock(TimeSpan::FromMinutes(15));
    EXPECT_NEAR(timer->TimeLeftSeconds(), -300, 0.01f);
}

TEST_F(TimerWidgetsTest, HidingAndDeactivatingStopTheCountdown) {
    timer->StartTimer(AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(30.5), true);
    object->SetActive(false);
    EXPECT_FALSE(timer->IsCountingDown());
    // Two seconds pass while the object is inactive. The end time is fixed, so 30.5 - 2 = 28.5
    // remain, and reactivating writes 28 at once without waiting for a tick.
    Frames(8, 0.25);
    object->SetActive(true);
    EXPECT_TRUE(timer->IsCountingDown()) << "shown again, it counts on";
    EXPECT_EQ(Shown(), Span(28));

    // Stopping also withdraws the wish to be shown, where deactivating only paused the view. The
    // label keeps its last text: two more seconds go by and it still reads 28, not 26.
    timer->StopTimer();
    EXPECT_FALSE(timer->IsShowing());
    EXPECT_FALSE(timer->IsCountingDown());
    Frames(8, 0.25);
    EXPECT_EQ(Shown(), Span(28));
}

TEST_F(TimerWidgetsTest, TheVIPBannerHandsItsManagerToTheVIPIcon) {
    GameObject* bannerObject = GameObject::Create("Banner");
    auto* banner = bannerObject->AddComponent<AnimatedBannerWithTimerAndVIPIcon>();
    auto* icon = GameObject::Create("VIP", bannerObject)->AddComponent<VIPAnimation>();
    // The icon has to be set before Initialize, since that call passes the manager on to it.
    banner->SetVIPAnimation(icon);
    auto* manager = reinterpret_cast<VIPGameManager*>(&bannerObject);  // only compared, never used
    banner->Initialize(manager);
    EXPECT_EQ(icon->GameManager(), manager);
}

TEST_F(TimerWidgetsTest, BannerSlidesInWithItsCountdown) {
    GameObject* bannerObject = GameObject::Create("Banner");
    // The banner stays inactive while its parts are attached; the Show below is what activates it.
    bannerObject->SetActive(false);
    auto* banner = bannerObject->AddComponent<AnimatedBannerWithTimerAndVIPIcon>();
    banner->SetText(GameObject::Create("Text", bannerObject)->AddComponent<KorvText>());
    // The fixture's timer becomes a child of the banner, so from here on it is active only while
    // the banner is.
    object->SetParent(bannerObject);
    banner->SetTimerView(timer);
    Tweening::Tweener* tweener = Testing::MakeSlideTweener(bannerObject, 0.5f);
    banner->SetTweener(tweener);
    // A counting widget takes the icon's place, so the banner's show and hide calls to it can be
    // counted.
    auto* vip = GameObject::Create("VIP", bannerObject)->AddComponent<Testing::CountingWidget>();
    banner->SetVIPAnimation(vip);
    banner->Initialize(nullptr);

    const DateTime end = AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(120.5);
    // The last argument says whether to skip the slide. With false the tweener is left playing,
    // while the text, the countdown and the icon are already in place without a frame having run.
    banner->Show(Localization::Literal("Sale!"), end, false);
    EXPECT_TRUE(bannerObject->ActiveSelf());
    EXPECT_EQ(banner->Text()->GetText(), "Sale!");
    EXPECT_TRUE(timer->IsCountingDown());
    EXPECT_EQ(timer->EndDateTime(), end);
    EXPECT_TRUE(tweener->IsPlaying());
    EXPECT_EQ(vip->shows, 1);

    // Hiding deactivates the banner at once and also stops the timer itself: its IsShowing turns
    // false, which deactivating the parent alone would not do.
    banner->Hide();
    EXPECT_FALSE(bannerObject->ActiveSelf());
    EXPECT_FALSE(timer->IsShowing());
    EXPECT_EQ(vip->hides, 1);

    // No frame has run since the end was computed, so the same end still lies ahead and the timer
    // counts again after the hide.
    banner->Show(Localization::Literal("Sale!"), end, true);
    EXPECT_FALSE(tweener->IsPlaying()) << "skipping shows the end look at once";
    EXPECT_TRUE(tweener->IsAtEnd());
    EXPECT_TRUE(timer->IsCountingDown());
}

}  // namespace
}  // namespace Korv
