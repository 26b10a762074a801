// The thirty days of gold in the game: the Gold tab's card with its title
// and question mark, the buy popup it opens and a purchase made there by
// mouse; the calendar that opens at the next day's start, its pages, today's
// cell collected by a tap and the popup gone a second later. Saves
// "temp-gold-buy.png", "temp-gold-calendar.png" and "temp-gold-collected.png"
// in the working folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "shop/CurrencyShopContent.h"
#include "shop/PaymentSheetPopup.h"
#include "shop/ShopPopupRequest.h"
#include "shop/TemporaryGoldSubscriptionManager.h"
#include "shop/TemporaryGoldSubscriptionPopups.h"
#include "shop/popup/ShopPopup.h"
#include "support/game/GameChainFixture.h"
#include "support/ui/DrawnFluttering.h"
#include "ui/FlutteringDrift.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using Translation::Localization;

// Plays the thirty days of gold through the running game: buying it from the shop, collecting a
// day in the calendar, and opening the calendar with nothing to collect. The fixture starts, saves
// and relaunches the game, and each test assigns the shared game pointer before anything else,
// because Gold() and the popup requests go through it. Input arrives as taps, the frames run after
// them let popups open or close, and the checks then read both the widgets and the balance. A
// relaunch makes the old pointer stale until the next start assigns it again.
class TemporaryGoldPopupsTest : public Testing::GameChainTest {
protected:
    static std::string Shown(const KorvText* text) {
        return text && text->LocalizedString() ? text->LocalizedString()->Translate() : "<none>";
    }
    std::int64_t Gold() { return game->GameState().Balance()->GetValue("Gold"); }
};

TEST_F(TemporaryGoldPopupsTest, TheCardsQuestionMarkOpensTheBuyPopupWhichBuysTheThirtyDaysByMouse) {
    ASSERT_NE(game = StartPastTheGreetings(), nullptr);
    game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold));
    Frames(30, Step);
    auto* shop = TopAs<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    auto* gold = shop->GetShopContent<CurrencyShopContent>(ShopMenuTabs::Gold);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(Shown(gold->SubscriptionTitle()), "30 days of gold");

    ASSERT_TRUE(TapButton("QuestionMarkButton"));
    auto* popup = TopAs<BuyTemporaryGoldSubscriptionPopup>();
    ASSERT_NE(popup, nullptr) << "over the shop";
    // The thirty daily amounts run from tomorrow to today plus 30, so the end shown is the first
    // day after them. The total checked below follows: 150 at once plus 30 times 15 is 600.
    const DateTime end = AntiCheatDateTime::Today().AddDays(31);
    EXPECT_EQ(popup->EndDate(), end) << "today plus 31 days, the last day to collect being today plus 30";
    EXPECT_EQ(Shown(popup->InstantGoldText()), "150");
    EXPECT_EQ(Shown(popup->DailyGoldText()), "15");
    EXPECT_EQ(Shown(popup->TotalValueText()), "Total value: 600 gold");
    EXPECT_EQ(Shown(popup->EndDateText()), "Until " + Localization::Date(end)->Translate());
    // Searched for as a part of the description, so other wording may stand around this sentence
    // without failing the test.
    EXPECT_NE(Shown(popup->DescriptionText()).find("600 gold in all: 150 gold at once, then 15 gold every day until " +
                                                    Localization::Date(end)->Translate()),
              std::string::npos)
        << Shown(popup->DescriptionText());
    ASSERT_NE(popup->Product(), nullptr);
    EXPECT_EQ(Shown(popup->PriceText()), "$ 4.99");
    EXPECT_TRUE(popup->BuyButton()->IsInteractable());
    ASSERT_NE(popup->Fluttering(), nullptr);
    EXPECT_EQ(popup->Fluttering()->PlayingKind(), "Gold") << "gold drifts over the window";
    {
        // Only on the window's panel: never on the HUD's bars or the shop beside it.
        GameObject* window = popup->GetGameObject()->FindChild("Window");
        ASSERT_NE(window, nullptr);
        // The drift is looked for under the whole popup, but the limit is the rectangle of its
        // "Window" child alone.
        EXPECT_TRUE(Testing::DriftsOnlyWithin(popup->GetGameObject(), UI::RectTransform::Of(window)->WorldRect()));
    }
    ASSERT_NE(shop->CloseButton(), nullptr);
    EXPECT_FALSE(shop->CloseButton()->GetGameObject()->ActiveInHierarchy())
        << "the popup's own close button, not the shop's beside it";
    EXPECT_TRUE(Picture("temp-gold-buy.png"));

    // Bought by mouse through the store's sheet and the thank-you popup.
    const std::int64_t before = Gold();
    // Two buttons share this name, so the sheet is asserted open between the taps: the first tap
    // asks for the purchase, the second pays on the sheet. The gold comes only after the thank-you
    // popup's green button, which is why the balance is compared after that tap.
    ASSERT_TRUE(TapButton("BuyButton"));
    ASSERT_NE(Open<PaymentSheetPopup>(), nullptr);
    ASSERT_TRUE(TapButton("BuyButton"));
    Frames(30, Step);
    ASSERT_TRUE(TapButton("GreenButton"));
    Frames(30, Step);
    EXPECT_EQ(Gold(), before + 150) << "the lump at once";
    std::shared_ptr<TemporaryGoldSubscriptionDay> last;
    ASSERT_TRUE(game->TemporaryGoldSubscriptionManager().TryGetHighestDay(last));
    EXPECT_EQ(last->Date(), AntiCheatDateTime::Today().AddDays(30));
    EXPECT_EQ(Open<BuyTemporaryGoldSubscriptionPopup>(), nullptr) << "the buy popup closes once bought";
    // Read through the pointer taken earlier, since Open no longer finds the popup once it has
    // closed.
    EXPECT_FALSE(popup->Fluttering()->IsPlaying()) << "and its drift stops";
    EXPECT_NE(Open<ShopPopup>(), nullptr) << "the shop stays";
    EXPECT_TRUE(shop->CloseButton()->GetGameObject()->ActiveInHierarchy()) << "on top again, the shop closes itself";
}

TEST_F(TemporaryGoldPopupsTest, TheNextDaysCalendarCollectsTodayByATapAndClosesASecondLater) {
    ASSERT_NE(game = StartPastTheGreetings(), nullptr);
    {
        auto& manager = game->TemporaryGoldSubscriptionManager();
        // Consuming the product directly grants the days without the payment sheet. The block
        // keeps the manager reference from outliving the game it belongs to, which the relaunch
        // below replaces.
        const auto product = manager.TemporaryGoldSubscriptionStoreProduct();
        ASSERT_NE(product, nullptr);
        ASSERT_TRUE(manager.ConsumeProduct(*product));
    }
    // The purchase has to be in the save before the relaunch, as the next start knows only what
    // was stored.
    SaveInTheBackground();
    // The next day, the game starts again: the calendar asks for today's gold.
    deviceClock.Advance(TimeSpan::FromDays(1));
    // Comes after the clock has moved, so that the new start already sees the next day.
    Relaunch();
    ASSERT_NE(game = Start(), nullptr);
    Frames(30, Step);
    TemporaryGoldSubscriptionCalendarPopup* calendar = nullptr;
    // Closes whatever lies over the calendar, at most six times, and stops early when the calendar
    // is on top or no popup is left.
    for (int i = 0; i < 6 && !(calendar = TopAs<TemporaryGoldSubscriptionCalendarPopup>()) && TopPopup(); ++i)
        TapButton("CloseButton");
    ASSERT_NE(calendar, nullptr) << "the calendar opens by itself";

    const DateTime today = AntiCheatDateTime::Today();
    // Bought yesterday, the last day is yesterday plus 30, which is today plus 29. From 1 June
    // that is 30 June, one page; from 2 June it is 1 July, and a second page is needed.
    const bool nextMonth = today.AddDays(29).Month() != today.Month();
    auto* list = calendar->List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), nextMonth ? 2 : 1);
    EXPECT_EQ(list->NormalizedFirstIndex(), 0) << "yesterday's month holds no day";
    EXPECT_FALSE(calendar->PreviousButton()->IsInteractable());
    EXPECT_EQ(calendar->NextButton()->IsInteractable(), nextMonth);

    // Today's cell, in this month's page, green-bannered and tappable.
    TemporaryGoldSubscriptionCalendarMonthGridView* month = list->GetElementView(0);
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(static_cast<int>(month->ShownDays().size()), DateTime::DaysInMonth(today.Year(), today.Month()));
    // Cells stand in date order from the first of the month, so the 10th is at index 9.
    TemporaryGoldSubscriptionCalendarDayItemView* cell = month->ShownDays()[today.Day() - 1];
    EXPECT_EQ(cell->Date(), today);
    EXPECT_TRUE(cell->CurrentLook().bannerGreen && cell->CurrentLook().interactable);
    EXPECT_EQ(Shown(cell->BannerText()), "+15");
    // Each two-digit date (its outline too) stands clear of its cell's coin.
    for (TemporaryGoldSubscriptionCalendarDayItemView* day : month->ShownDays()) {
        if (day->Date().Day() < 10 || !day->CurrentLook().goldShown) continue;
        SCOPED_TRACE(day->Date().Day());
        KorvText* date = day->DateText();
        ASSERT_TRUE(date && day->GoldIcon());
        auto* dateRect = UI::RectTransform::Of(date->GetGameObject());
        const RectF box = dateRect->WorldRect();
        // World units per local unit: the preferred width and the 2 for the outline are local, the
        // rectangles are world. With a scale of 1.5 and a width of 20, the number ends 33 right of
        // the box's edge; a coin starting at 42 leaves 9, or 6 local units, which just passes.
        const float scale = box.width / dateRect->Rect().width;
        const float numberRight = box.x + (date->PreferredWidth() + 2) * scale;
        const float coinLeft = UI::RectTransform::Of(day->GoldIcon()->GetGameObject())->WorldRect().x;
        // Three pixels read as touching in the window.
        EXPECT_GE((coinLeft - numberRight) / scale, 6.0f) << "the date touches the coin";
    }

    EXPECT_TRUE(Picture("temp-gold-calendar.png"));
    const std::int64_t before = Gold();
    TapAt(Centre(cell->Button()), 8);
    EXPECT_TRUE(cell->CurrentLook().statusShown && cell->CurrentLook().statusCollected) << "the collected mark";
    EXPECT_FALSE(cell->CurrentLook().interactable);
    EXPECT_TRUE(calendar->IsOpen()) << "open a moment more";
    // Real time is moved just past the one-second delay, and the frames after it let the popup act
    // on that.
    engine->AdvanceRealTime(1.1);
    Frames(30, Step);
    EXPECT_FALSE(calendar->IsOpen()) << "closed a second after the collect";
    EXPECT_EQ(Gold(), before + 15);
    EXPECT_TRUE(Picture("temp-gold-collected.png"));

    // A month of 30 days shows 30 cells, February of a leap year 29.
    auto* manager = &game->TemporaryGoldSubscriptionManager();
    // Fixed dates keep these counts independent of the day the test runs on; the same page is
    // filled again for each month.
    month->Initialize(DateTime(2026, 6, 1), manager);
    EXPECT_EQ(month->ShownDays().size(), 30u);
    month->Initialize(DateTime(2028, 2, 1), manager);
    EXPECT_EQ(month->ShownDays().size(), 29u);
}

// Opened on a day without gold waiting, the calendar closes at once.
TEST_F(TemporaryGoldPopupsTest, TheCalendarOnADayWithoutGoldClosesAtOnce) {
    ASSERT_NE(game = StartPastTheGreetings(), nullptr);
    // Nothing was bought in this test, so the calendar has to be requested by hand.
    game->PopupManager().RequestSinglePopup(std::make_shared<TemporaryGoldSubscriptionCalendarPopupRequest>());
    Frames(30, Step);
    EXPECT_EQ(Open<TemporaryGoldSubscriptionCalendarPopup>(), nullptr);
    EXPECT_EQ(TopPopup(), nullptr);
}

}  // namespace
}  // namespace Korv
