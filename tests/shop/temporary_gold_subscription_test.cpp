// The thirty days of gold: the lump at purchase, the stacked days, the
// calendar asked for when today's gold waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/properties/PropertiesDictionary.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/GameState.h"
#include "shop/TemporaryGoldSubscriptionManager.h"
#include "shop/TemporaryGoldSubscriptionPopups.h"
#include "shop/TemporaryGoldSubscriptionProperties.h"
#include "shop/types/IAPStore.h"
#include "engine/GameObject.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/render/RenderTestSupport.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "ui/TextStyleAssetCollection.h"
#include "ui/UIStyleLibrary.h"
#include "engine/ui/Image.h"

namespace Korv {
namespace {

// The fixture owns all that a manager reads: storage, store and balancing properties, next to the
// economy fixture's state and popups. A test can therefore drop one manager and build another over
// the same storage, as a new session would. Days are addressed by their distance from `start`, the
// day the fixture was made.
class TemporaryGoldTest : public Testing::EconomyTest {
protected:
    // With these numbers a whole purchase is worth 150 + 30 * 15 = 600 gold; the expectations of
    // 150, 15 and 30 in the tests below rest on them.
    TemporaryGoldTest() { UseProperties(150, 15); }
    // Call it before `Build`: replacing the dictionary and the properties destroys the previous
    // objects, which a manager already built was given.
    void UseProperties(int lump, int perDay) {
        PropertiesDictionary::TryCreate({"temporaryGoldSubscription.goldAtStartOfSubscription = " + std::to_string(lump),
                                         "temporaryGoldSubscription.goldPerDay = " + std::to_string(perDay)},
                                        dictionary);
        // The name given here is the part before the dot in both lines above; the two must change
        // together.
        properties.emplace(*dictionary, "temporaryGoldSubscription");
    }
    // Each manager gets the same `storage` and `store`. What the last one changed has to be
    // written with `Serialize` before the next is built, or the new one starts from older entries.
    std::unique_ptr<TemporaryGoldSubscriptionManager> Build() {
        return std::make_unique<TemporaryGoldSubscriptionManager>(storage, State(), Popups(), *properties, store);
    }
    static Korv5StoreProduct Product() {
        Korv5StoreProduct p("hf.30d", Decimal::One, "$ 4.99");
        p.SetCategory(StoreProductCategory::TemporaryGoldSubscription);
        // The name decides whether the manager takes the product: the same product under another
        // name is refused in the balancing test.
        p.SetGameProductName(TemporaryGoldSubscriptionManager::ThirtyDaySubscriptionGameProductName);
        return p;
    }
    std::int64_t Gold() { return State().Balance()->GetValue("Gold"); }
    // The offset counts from `start`, not from the current day, so it names the same date after a
    // test has moved the clock. Null means the manager holds no day for that date; callers that
    // use the result directly must pick an offset the purchase covers.
    std::shared_ptr<TemporaryGoldSubscriptionDay> DayAt(TemporaryGoldSubscriptionManager& m, int offset) {
        std::shared_ptr<TemporaryGoldSubscriptionDay> day;
        return m.TryGetDay(start.AddDays(offset), day) ? day : nullptr;
    }

    StorageDictionary storage;
    IAPStore store;
    // Declared before `properties`, which is built from it, so that it is destroyed after them.
    std::unique_ptr<PropertiesDictionary> dictionary;
    std::optional<TemporaryGoldSubscriptionProperties> properties;
    // Read once, after the economy fixture's constructor has run. After ten days of frames
    // `Today()` is `start` + 10, while `start` still names the day of the first purchase.
    DateTime start = AntiCheatDateTime::Today();
};

TEST_F(TemporaryGoldTest, ABuyEarnsTheLumpNowAndThirtyDaysFromTomorrow) {
    auto manager = Build();
    const std::int64_t before = Gold();
    ASSERT_TRUE(manager->CanConsumeProduct(Product()));
    EXPECT_TRUE(manager->ConsumeProduct(Product()));
    EXPECT_EQ(Gold(), before + 150);
    EXPECT_EQ(DayAt(*manager, 0), nullptr) << "today earns only the lump";
    // Both ends count: offsets 1 and 30 have a day, while offsets 0 and 31, checked around the
    // loop, have none.
    for (int i = 1; i <= 30; ++i) {
        auto day = DayAt(*manager, i);
        ASSERT_NE(day, nullptr) << i;
        EXPECT_EQ(day->Gold(), 15);
        EXPECT_FALSE(day->IsCollected());
    }
    EXPECT_EQ(DayAt(*manager, 31), nullptr);
    std::shared_ptr<TemporaryGoldSubscriptionDay> last;
    ASSERT_TRUE(manager->TryGetHighestDay(last));
    EXPECT_EQ(last->Date(), start.AddDays(30));
}

TEST_F(TemporaryGoldTest, ASecondBuyStacksOnOpenDaysAndLeavesCollectedOnes) {
    auto manager = Build();
    manager->ConsumeProduct(Product());
    // The clock still stands on the day of purchase here: `Collect` itself takes a day that lies
    // ahead, so ten days can be collected without stepping through them.
    for (int i = 1; i <= 10; ++i) DayAt(*manager, i)->Collect(nullptr);
    // One single frame of 10 * 86400 = 864000 seconds; the assertion below makes sure the day
    // count really followed it before anything is bought.
    Frames(1, 10 * 86400.0);  // ten days later
    ASSERT_EQ(AntiCheatDateTime::Today(), start.AddDays(10));
    // Bought on day 10, this covers days 11 to 40. Days 11 to 30 were open already and go from 15
    // to 30 gold, days 31 to 40 are new with 15, and the collected days 1 to 10 lie outside it.
    manager->ConsumeProduct(Product());
    for (int i = 1; i <= 10; ++i) {
        EXPECT_TRUE(DayAt(*manager, i)->IsCollected()) << i;
        EXPECT_EQ(DayAt(*manager, i)->Gold(), 15) << i;
    }
    for (int i = 11; i <= 30; ++i) EXPECT_EQ(DayAt(*manager, i)->Gold(), 30) << i;
    for (int i = 31; i <= 40; ++i) EXPECT_EQ(DayAt(*manager, i)->Gold(), 15) << i;
    // 30 + 10: a day covered twice stays one entry with more gold instead of becoming a second
    // entry for the same date.
    EXPECT_EQ(manager->Days().size(), 40u);
    EXPECT_TRUE(std::is_sorted(manager->Days().begin(), manager->Days().end(),
                               [](const auto& a, const auto& b) { return a->Date() < b->Date(); }));

    // A later buy covering a collected day starts it over with one day's gold.
    DayAt(*manager, 5)->AddGold(15);
    EXPECT_FALSE(DayAt(*manager, 5)->IsCollected());
    EXPECT_EQ(DayAt(*manager, 5)->Gold(), 15) << "not the sum";
}

TEST_F(TemporaryGoldTest, CollectingEarnsTheDaysGoldOnce) {
    auto manager = Build();
    manager->ConsumeProduct(Product());
    auto day = DayAt(*manager, 1);
    int collected = 0;
    auto token = day->CollectedEvent.Subscribe([&] { ++collected; });
    // Read after the purchase, so the lump of 150 is not part of the difference checked below.
    const std::int64_t before = Gold();
    day->Collect(nullptr);
    // The second call must neither pay nor raise the event again: the gold would grow by 30 and
    // the count would be 2.
    day->Collect(nullptr);
    EXPECT_EQ(Gold(), before + 15);
    EXPECT_EQ(collected, 1);
}

TEST_F(TemporaryGoldTest, TheCalendarOpensAtStartOnlyWhenTodaysGoldWaits) {
    LogCapture capture;
    // Counts over all messages since `capture` began, so the expected numbers add up through the
    // test: 0, then 1, then still 1 when nothing new is asked.
    auto asked = [&] {
        int n = 0;
        for (const std::string& m : capture.Messages(LogLevel::Info)) n += m.find("asking for the calendar") != std::string::npos;
        return n;
    };
    {
        // The braces end this manager before its saved days are edited, so that the next one is
        // the only reader of the changed date.
        auto manager = Build();
        EXPECT_EQ(asked(), 0) << "no days";
        manager->ConsumeProduct(Product());
        manager->Serialize();
    }
    // A session on the first day to collect.
    StorageDictionary saved = storage;
    // The list holds pointers to maps. `first` below wraps the first of them, and its change has
    // to reach the entry in `storage` that the next `Build` reads.
    auto days = saved.GetList<MapPtr>(TemporaryGoldSubscriptionManager::DaysKey);
    ASSERT_EQ(days.size(), 30u);
    StorageDictionary first(days[0]);
    // The entry was dated `start` + 1. Moving its date instead of the clock leaves the other 29
    // where they were, from `start` + 2 on.
    first.Set("Date", start);  // as if a day had passed
    auto manager = Build();
    // Building alone raises the count from 0 to 1: the manager asks while it is constructed, with
    // no call from the test.
    EXPECT_EQ(asked(), 1);
    std::shared_ptr<TemporaryGoldSubscriptionDay> today;
    ASSERT_TRUE(manager->TryGetDay(start, today));
    today->Collect(nullptr);
    // Without this the next manager would read today's entry as still open and ask a second time.
    manager->Serialize();
    auto again = Build();
    EXPECT_EQ(asked(), 1) << "collected: nothing new asked";
}

TEST_F(TemporaryGoldTest, TheTotalFollowsTheBalancing) {
    UseProperties(200, 20);
    auto manager = Build();
    // 200 + 30 * 20 = 800. Nothing has been bought here, so the total comes from the balancing and
    // not from the stored days.
    EXPECT_EQ(manager->TotalAmountOfGold(), 800);
    Korv5StoreProduct other = Product();
    // Identifier, price and category stay those of the real product, so the refusal can only come
    // from the name.
    other.SetGameProductName("something_else");
    EXPECT_FALSE(manager->CanConsumeProduct(other));
}

// A manager whose thirty days follow a purchase on `bought` (the day after
// it to thirty days on), the first `collected` of them collected.
class TemporaryGoldCalendarTest : public TemporaryGoldTest {
protected:
    // Buys today in the ordinary way, then rewrites the saved entries. For a purchase on 1 June
    // entry 0 becomes 2 June and entry 29 becomes 1 July. The clock does not move, so a test
    // passes its own "today" or picks dates around the current one. Start from empty storage: days
    // of an earlier purchase would be dated along with the new ones.
    std::unique_ptr<TemporaryGoldSubscriptionManager> BoughtOn(DateTime bought, int collected = 0) {
        {
            // This manager only produces the thirty entries; it ends with the braces, before they
            // are redated.
            auto manager = Build();
            manager->ConsumeProduct(Product());
            manager->Serialize();
        }
        auto days = storage.GetList<MapPtr>(TemporaryGoldSubscriptionManager::DaysKey);
        for (std::size_t i = 0; i < days.size(); ++i) {
            StorageDictionary day(days[i]);
            day.Set("Date", bought.AddDays(static_cast<int>(i) + 1));
            // The flag is written straight into the entry, so no gold is paid and no event raised.
            // With `collected` = 5 entries 0 to 4 are marked, the days 2 to 6 June of a purchase
            // on 1 June.
            day.Set("IsCollected", static_cast<int>(i) < collected);
        }
        // Built anew, because the first manager had read its days before the dates were changed.
        return Build();
    }
};

// The pages: the month before only when it holds a day, then today's month
// to the last day's; the first page shown is today's month.
TEST_F(TemporaryGoldCalendarTest, TheCalendarShowsTheMonthBeforeWithDaysThenUpToTheLastDaysMonth) {
    // The thirty days behind each case decide its pages. 20 May gives 21 May to 19 June. 31
    // January 2028 gives 1 February to 1 March, so March has a page for a single day. 1 December
    // gives 2 to 31 December: on 2 January today's month has a page although the last day is over.
    const struct {
        const char* what;
        DateTime bought, today;
        std::vector<DateTime> months;
        // Index into `months` of the page shown first; it is 1 exactly in the cases where the
        // month before has a page of its own.
        int start;
    } cases[] = {
        {"20 May, seen on 25 May", DateTime(2026, 5, 20), DateTime(2026, 5, 25),
         {DateTime(2026, 5, 1), DateTime(2026, 6, 1)}, 0},
        {"20 May, seen on 3 June", DateTime(2026, 5, 20), DateTime(2026, 6, 3),
         {DateTime(2026, 5, 1), DateTime(2026, 6, 1)}, 1},
        {"31 January, seen on 1 February: January holds no day", DateTime(2028, 1, 31), DateTime(2028, 2, 1),
         {DateTime(2028, 2, 1), DateTime(2028, 3, 1)}, 0},
        {"15 November, seen on 20 November: over the year's end", DateTime(2026, 11, 15), DateTime(2026, 11, 20),
         {DateTime(2026, 11, 1), DateTime(2026, 12, 1)}, 0},
        {"1 December, seen on 2 January", DateTime(2026, 12, 1), DateTime(2027, 1, 2),
         {DateTime(2026, 12, 1), DateTime(2027, 1, 1)}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts empty, or its purchase would stack on the days the case before left
        // behind.
        storage = StorageDictionary();
        auto manager = BoughtOn(c.bought);
        // The date is handed in, so cases years apart need no change of the clock.
        const auto pages = TemporaryGoldSubscriptionCalendarPopup::MonthsOf(c.today, *manager);
        EXPECT_EQ(pages.months, c.months);
        EXPECT_EQ(pages.start, c.start);
    }
    storage = StorageDictionary();
    const auto none = TemporaryGoldSubscriptionCalendarPopup::MonthsOf(DateTime(2026, 7, 14), *Build());
    EXPECT_EQ(none.months, std::vector<DateTime>{DateTime(2026, 7, 1)}) << "no days: today's month alone";
}

// Each date's cell as the player sees it on 10 June, bought on 1 June with
// the first five days (2 to 6 June) collected.
TEST_F(TemporaryGoldCalendarTest, EachCellShowsItsDaysStateAndOnlyTodaysOpenDayIsTappable) {
    using Look = TemporaryGoldDayLook;
    using Background = TemporaryGoldDayLook::Background;
    // The days run from 2 June to 1 July: 1 June, the day of purchase, and 2 July are the nearest
    // dates outside.
    auto manager = BoughtOn(DateTime(2026, 6, 1), 5);
    const DateTime today(2026, 6, 10);
    // A date without a day leaves the pointer null, and the null is what tells `Look` to draw a
    // date outside the subscription.
    auto lookAt = [&](DateTime date) {
        std::shared_ptr<TemporaryGoldSubscriptionDay> day;
        manager->TryGetDay(date, day);
        return TemporaryGoldSubscriptionCalendarDayItemView::Look(date, today, day.get());
    };
    auto look = [](Background background, float alpha, bool blue, bool gold, float goldAlpha, bool status,
                   bool statusCollected, bool banner, bool green, bool tappable) {
        // The status takes two flags: whether a mark is shown and which one. A missed day is
        // therefore shown = true, collected = false; with no mark shown the second flag is false
        // as well.
        Look l;
        l.background = background;
        l.backgroundAlpha = alpha;
        l.dateStyleBlue = blue;
        l.goldShown = gold;
        l.goldAlpha = goldAlpha;
        l.statusShown = status;
        l.statusCollected = statusCollected;
        l.bannerShown = banner;
        l.bannerGreen = green;
        l.interactable = tappable;
        return l;
    };
    // A date outside takes the passed face at half strength even when it lies ahead, as 2 July
    // does. 8 June was not among the five collected days, so it counts as missed.
    const struct {
        const char* what;
        DateTime date;
        Look expected;
    } cases[] = {
        {"a date before the subscription: pale, no gold", DateTime(2026, 6, 1),
         look(Background::Passed, 0.5f, false, false, 1, false, false, false, false, false)},
        {"a collected past day: its mark", DateTime(2026, 6, 4),
         look(Background::Passed, 1, true, true, 0.5f, true, true, false, false, false)},
        {"a missed past day: the missed mark, not tappable", DateTime(2026, 6, 8),
         look(Background::Passed, 1, true, true, 0.5f, true, false, false, false, false)},
        {"today, open: green banner, tappable", today,
         look(Background::Current, 1, true, true, 1, false, false, true, true, true)},
        {"a later day: blue banner, waits", DateTime(2026, 6, 20),
         look(Background::Future, 1, true, true, 1, false, false, true, false, false)},
        {"a date after the subscription: pale, no gold", DateTime(2026, 7, 2),
         look(Background::Passed, 0.5f, false, false, 1, false, false, false, false, false)},
    };
    for (const auto& c : cases) EXPECT_EQ(lookAt(c.date), c.expected) << c.what;

    // Today collected: the collected mark, half-faded gold, no more tap.
    std::shared_ptr<TemporaryGoldSubscriptionDay> day;
    ASSERT_TRUE(manager->TryGetDay(today, day));
    day->Collect(nullptr);
    // Against the open look above, the gold fades from 1 to 0.5, the mark appears and the banner
    // and the tap go. The face stays today's and the green flag stays set, though no banner shows
    // it.
    EXPECT_EQ(lookAt(today), look(Background::Current, 1, true, true, 0.5f, true, true, false, true, false));
}

// Drawn on screen, each state of a cell has its own colours: today's, a
// coming day's and a past day's backgrounds differ, a date outside the
// subscription is paler than a past day of it, today's banner is green and
// a coming day's blue, and a collected day's mark is not a missed day's.
TEST_F(TemporaryGoldCalendarTest, EachStateOfACellIsDrawnInItsOwnColours) {
    // Five cells 56 wide at steps of 70 reach from -168 to 168 around the centre, inside the 400
    // of the width.
    constexpr int Width = 400, Height = 120;
    Screen::SetSize(Width, Height);
    UIStyleLibrary::AddCollections(*GameObject::Create("UIStyles"));
    GameObject* canvas = UI::Controls::CreateCanvas("CalendarCanvas");
    // Bought five days ago: the first two days collected, the next two missed.
    auto manager = BoughtOn(start.AddDays(-5), 2);
    // The purchase lies five days back, so offset -5 is the day of purchase and has no day.
    // Offsets -4 and -3 are collected, -2 and -1 missed, 0 is open today and 1 is still to come.
    const struct {
        const char* what;
        int offset;
    } cells[] = {{"outside", -5}, {"collected", -4}, {"missed", -2}, {"today", 0}, {"coming", 1}};
    std::vector<TemporaryGoldSubscriptionCalendarDayItemView*> views;
    for (int i = 0; i < 5; ++i) {
        auto* view = TemporaryGoldSubscriptionCalendarDayItemView::Create(canvas, {56, 54}, {-140.0f + 70.0f * i, 0});
        // The cell is given no "today" here, which is why this test dates its days around `start`
        // instead of using fixed dates.
        view->Initialize(start.AddDays(cells[i].offset), manager.get());
        views.push_back(view);
    }
    // A frame of zero seconds lets the new objects update without moving the clock; the layout is
    // then brought up to date before anything is drawn.
    Frames(1, 0.0);
    UI::Canvas::ForceUpdateCanvases();
    auto device = SdlGraphicsDevice::CreateOffscreen(Width, Height);
    ASSERT_NE(device, nullptr);
    // A known dark ground: the half faded cell is later recognised by how much of it shows
    // through.
    device->Clear(Color(0.1f, 0.1f, 0.1f, 1));
    UI::UIRenderer::RenderOverlays(*device);
    device->Present();
    // The surface read back belongs to the test; the deleter frees it also when an assertion
    // leaves early.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr);
    // A pixel of the cell at an offset from its centre: the background's
    // free left side, the banner's left end, the status mark.
    const auto at = [&](int cell, Vector2 offset) {
        // The offset is added to the middle of the cell's rectangle, so a place is named the same
        // way for each cell wherever it stands in the row.
        const RectF r = UI::RectTransform::Of(views[cell]->GetGameObject())->WorldRect();
        return Testing::PixelAt(shot.get(), static_cast<int>(r.x + r.width / 2 + offset.x),
                                static_cast<int>(r.y + r.height / 2 + offset.y));
    };
    const auto apart = [](Color32 a, Color32 b) {
        // The three channel differences are summed: 10 in each makes 30 and still counts as the
        // same colour, 11 in each makes 33 and counts as different.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    };
    // For a cell 56 by 54 the first point lies 8 in from the side, and the second 11 in from the
    // edge where the banner sits.
    const Vector2 background{-20, 0}, banner{-20, -16};
    // These values index both `cells` and `views`, so their order must stay that of the table
    // above.
    enum { Outside, Collected, Missed, Today, Coming };
    // A missed day is not compared here: it has the same passed face as a collected one and
    // differs by its mark, checked further down.
    for (auto [a, b] : {std::pair{Today, Coming}, std::pair{Today, Collected}, std::pair{Coming, Collected},
                        std::pair{Outside, Collected}})
        EXPECT_TRUE(apart(at(a, background), at(b, background)))
            << cells[a].what << " " << Testing::Describe(at(a, background)) << " against " << cells[b].what << " "
            << Testing::Describe(at(b, background));
    // At half strength a red of 200 over the ground's 25 comes out near 113, so the outside cell
    // must be the darker one although both use the same face.
    EXPECT_LT(at(Outside, background).r, at(Collected, background).r) << "half faded over the dark behind";
    const Color32 green = at(Today, banner), blue = at(Coming, banner);
    EXPECT_TRUE(green.g > green.b + 60 && green.r > green.b) << "today's banner " << Testing::Describe(green);
    EXPECT_TRUE(blue.b > blue.r + 60 && blue.b > blue.g) << "a coming day's banner " << Testing::Describe(blue);
    const Vector2 mark{0, -4};
    EXPECT_TRUE(apart(at(Collected, mark), at(Missed, mark)))
        << Testing::Describe(at(Collected, mark)) << " against " << Testing::Describe(at(Missed, mark));
    // The banner's white figures stand out from its face, today's light
    // green too: a contrast of 3 to 1 at least.
    const auto luminance = [](Color32 c) {
        // Undoes the sRGB curve, since the weights below hold for linear light. Channel values up
        // to 10 fall on the straight part (10 / 255 is about 0.0392), from 11 on the power
        // applies.
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    // A subscribed day's date keeps its style's outline colour, drawn a
    // pixel out at its small size: the style's own two pixels stand apart
    // from the figures and double them.
    const TextStyleSettingsPtr blueSt = TextStyleAssetCollection::Instance()->GetAsset(TextStyleType::BlueSt);
    ASSERT_NE(blueSt, nullptr);
    // The cell outside the subscription is left out, because its date does not use the blue style.
    for (int cell : {Collected, Missed, Today, Coming}) {
        const UI::Outline* outline = views[cell]->DateText()->GetOutline();
        ASSERT_NE(outline, nullptr) << cells[cell].what;
        EXPECT_EQ(outline->EffectColor(), blueSt->OutlineColor()) << cells[cell].what;
        EXPECT_LE(std::abs(outline->EffectDistance().x), 1.0f) << cells[cell].what;
        EXPECT_LE(std::abs(outline->EffectDistance().y), 1.0f) << cells[cell].what;
    }
    // The cells must shorten the outline on their own component: a change to the shared style
    // would give the same picture here but thin the outline wherever else the style is used.
    EXPECT_EQ(blueSt->OutlineSize(), (Vector2{2, -2})) << "the style itself, for its other uses, unchanged";
    for (int cell : {Today, Coming}) {
        const Color figures = views[cell]->BannerText()->GetColor();
        const Color32 ink{static_cast<std::uint8_t>(figures.r * 255), static_cast<std::uint8_t>(figures.g * 255),
                          static_cast<std::uint8_t>(figures.b * 255), 255};
        const double a = luminance(ink), b = luminance(at(cell, banner));
        // The larger luminance goes on top whichever it is, so the ratio is at least 1. White
        // figures (1.0) reach 3 only on a face of luminance 0.30 or less: 1.05 / 0.35 = 3.
        EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 3.0)
            << cells[cell].what << "'s figures " << Testing::Describe(ink) << " on "
            << Testing::Describe(at(cell, banner));
    }
    // Each face and mark is its generated picture.
    const auto art = [](const UI::Image* image) {
        return image && image->GetSprite() ? image->GetSprite()->Name() : std::string("(none)");
    };
    const auto packaged = [](const char* name) {
        SpritePtr sprite = Kit::PackagedArt(name);
        // Art that is not packaged gives a text unlike the "(none)" of an empty image, so a
        // picture missing on both sides fails instead of comparing equal.
        return sprite ? sprite->Name() : std::string("(not packaged) ") + name;
    };
    using View = TemporaryGoldSubscriptionCalendarDayItemView;
    using Background = TemporaryGoldDayLook::Background;
    const struct {
        int cell;
        Background face;
        const char* mark;  // none: no mark shown
    } pictures[] = {{Outside, Background::Passed, nullptr},
                    {Collected, Background::Passed, View::StatusArt(true)},
                    {Missed, Background::Passed, View::StatusArt(false)},
                    {Today, Background::Current, nullptr},
                    {Coming, Background::Future, nullptr}};
    // Outside, collected and missed put the same name into the set, so five cells must leave
    // exactly three.
    std::set<std::string> faces;
    for (const auto& p : pictures) {
        SCOPED_TRACE(cells[p.cell].what);
        EXPECT_EQ(art(views[p.cell]->BackgroundImage()), packaged(View::BackgroundArt(p.face)));
        faces.insert(art(views[p.cell]->BackgroundImage()));
        if (p.mark) {
            EXPECT_EQ(art(views[p.cell]->StatusImage()), packaged(p.mark));
        }
    }
    EXPECT_EQ(faces.size(), 3u) << "a past day, today and a coming day each have their face";
    // Were both marks the same picture, the comparisons in the loop could not tell a collected day
    // from a missed one.
    EXPECT_NE(packaged(View::StatusArt(true)), packaged(View::StatusArt(false)));
    for (int cell : {Today, Coming}) EXPECT_EQ(art(views[cell]->BannerImage()), packaged(View::BannerArt));
    // The size is set through a static call, not on an object of this test, so it is put back for
    // the tests that follow.
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace Korv
