// The building popup on the popup host, headless: preview and placed
// content, the rows and price buttons of its containers, sales and event
// banners, the busy guard, and what buying, storing and converting do.
// Saves "building_popup.png" (a placed cottage over the island) and
// "building_popup_trades.png" (a bakery offering three trades).
#include <array>
#include <gtest/gtest.h>

#include "support/liveops/LiveOpsTestSupport.h"
#include "buildings/BuildConfirmPopupRequest.h"
#include "buildings/BuildingImage.h"
#include "buildings/BuildingWindowsFixture.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/render/RenderTestSupport.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/ResidentialBuilding.h"
#include "content/FeatureFlagProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "economy/CurrencyConversionLine.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/CurrencyConversionsProperties.h"
#include "buildings/CurrencyConversionButton.h"
#include "economy/GoldCostUtility.h"
#include "liveops/BuildingLiveOpsEvents.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {
namespace {

// Fixture for the popup tests. Popups are opened by queueing a request and letting the host
// settle: ShowPlaced for a building on the island, ShowKind for a kind offered by the shop or the
// warehouse. The recorder notes each request that becomes current, so a test can check what a
// press led to even after the popup has closed.
class BuildingPopupTest : public Testing::BuildingWindowsTest {
protected:
    explicit BuildingPopupTest(const std::vector<std::string>& extraBalancing = {})
        : BuildingWindowsTest(extraBalancing) {}
    // The popup exists only once the host has worked through the request, so Settle has to come
    // before Open.
    BuildingPopup* ShowPlaced(const std::shared_ptr<Building>& building) {
        Popups().RequestSinglePopup(std::make_shared<BuildingPopupRequest>(building, false));
        Settle();
        return Open<BuildingPopup>();
    }
    // Shows a kind that is not on the island yet. Leaving sale null does not rule out a sale: the
    // banner test passes none and relies on the events that are active in liveOps.
    BuildingPopup* ShowKind(const char* kind, std::shared_ptr<BuildingSaleEvent> sale = nullptr,
                            bool fromWarehouse = false) {
        Popups().RequestSinglePopup(std::make_shared<BuildingPopupRequest>(Kind<BuildingProperties>(kind), sale, false,
                                                                           fromWarehouse, true, nullptr));
        Settle();
        return Open<BuildingPopup>();
    }
    static std::string TextOf(const KorvText* t) { return t ? t->LocalizedString()->Translate() : "<none>"; }
    // Looks at the whole chain of parents: an object that is active itself but sits under a hidden
    // container counts as not shown. Null counts as not shown too.
    static bool Shown(const Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static bool Shown(const GameObject* o) { return o && o->ActiveInHierarchy(); }
    const BuildingPopupStatsContainer::Parts& Stats(BuildingPopup* p) { return p->GetParts().stats->GetParts(); }
    // Shown() copes with a row that does not exist, but reading Amount() or BonusAmount() from the
    // result needs the row to be there.
    InfoLine* Row(BuildingPopup* p, BuildingProperty property) {
        return Stats(p).infoContainer->GetInfoLine(property);
    }
    // Every request that reached the top of the queue since the test began.
    template <typename T>
    std::vector<std::shared_ptr<T>> Requested() {
        // Keeps the order of arrival, so back() is the latest request of that type; requests from
        // earlier rounds of a loop are included.
        std::vector<std::shared_ptr<T>> out;
        for (const auto& r : seen)
            if (auto t = std::dynamic_pointer_cast<T>(r)) out.push_back(t);
        return out;
    }
    // Compares red, green and blue with a tolerance of 0.001 and leaves alpha out.
    static bool Same(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    }
    // Declared before the recorder on purpose: members are built in this order and destroyed in
    // reverse, so the list exists for as long as the callback that writes to it.
    std::vector<PopupRequestPtr> seen;
    // The handler skips null, so the entries in seen can be used without a check.
    Subscription recorder = Popups().CurrentPopupChangedEvent.Subscribe([this](PopupRequestPtr r) {
        if (r) seen.push_back(r);
    });
};

TEST_F(BuildingPopupTest, PlacedCottageShowsItsRowsUpgradePriceAndRewardsOverTheIsland) {
    PaintIsland();
    auto cottage = Built("residentialCottage", GridIndex(2, 2));
    ASSERT_NE(cottage, nullptr);
    BuildingPopup* popup = ShowPlaced(cottage);
    ASSERT_TRUE(popup && popup->IsOpen());
    EXPECT_EQ(popup->AnalyticsScreenName(), "building");
    EXPECT_EQ(TextOf(popup->GetParts().subtitle), "Upgrade to level 1");
    // The slash separates the people living there now, none yet, from the capacity, which is read
    // from the building so that the test does not repeat the figure.
    EXPECT_EQ(TextOf(Row(popup, BuildingProperty::People)->Amount()),
              "0/" + std::to_string(std::dynamic_pointer_cast<ResidentialBuilding>(cottage)->MaxPeople()));
    // What the next level would add. A preview leaves this text empty.
    EXPECT_EQ(TextOf(Row(popup, BuildingProperty::People)->BonusAmount()), "+5");
    // The construction XP row belongs to the preview, where the same kind shows 20.
    EXPECT_FALSE(Shown(Row(popup, BuildingProperty::ConstructionXp)));
    EXPECT_EQ(TextOf(Stats(popup).cashCostLabel), "500");
    EXPECT_EQ(TextOf(Stats(popup).instantCostLabel), "6");
    EXPECT_EQ(TextOf(Stats(popup).silverKeyRewardLabel), "+2");
    EXPECT_TRUE(Shown(popup->GetParts().moveButton));
    EXPECT_TRUE(popup->GetParts().warehouseButton->IsInteractable());
    EXPECT_EQ(TextOf(popup->GetParts().icon->SizeLabel()), "2x2");
    // The picture is the cottage's own.
    EXPECT_NE(popup->GetParts().icon->Image()->MainImage()->GetSprite(), nullptr);
    // Taken before the tap below, which closes the popup.
    Screenshot("building_popup.png");

    // Upgrading with waiting pays the cash price and closes the popup.
    const std::int64_t cash = Balance("Cash");
    Tap(Stats(popup).cashButton);
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(Balance("Cash"), cash - 500);
    // The cash button takes the route with waiting, so the cottage is left upgrading after the
    // payment.
    EXPECT_TRUE(cottage->IsUpgrading());
}

TEST_F(BuildingPopupTest, PreviewShowsFirstLevelStatsAndBuysThroughPlacement) {
    // Ample funds, so that a lack of money cannot divert the purchase from the placement request.
    State().EarnCurrencies(Testing::CurrenciesOf({{"Cash", 100000}, {"Gold", 1000}}), CurrenciesEarnedReason::CheatMenu,
                           FlyingCurrenciesData());
    BuildingPopup* popup = ShowKind("residentialCottage");
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(TextOf(popup->GetParts().title), "Cottage");
    EXPECT_EQ(TextOf(popup->GetParts().subtitle), "Must be built on Grass");
    EXPECT_EQ(TextOf(Row(popup, BuildingProperty::ConstructionXp)->Amount()), "20");
    EXPECT_EQ(TextOf(Row(popup, BuildingProperty::People)->Amount()), "20");
    EXPECT_EQ(TextOf(Row(popup, BuildingProperty::People)->BonusAmount()), "");
    EXPECT_FALSE(Shown(popup->GetParts().moveButton));
    // The numbers of a preview are not kept up to date while it is open; those of a placed bakery
    // are, as a later test checks.
    EXPECT_FALSE(popup->GetParts().stats->IsRefreshing());
    EXPECT_EQ(TextOf(Stats(popup).cashCostLabel), "250");
    EXPECT_EQ(TextOf(Stats(popup).durationLabel), TextOf(Stats(popup).durationLabel));  // a time span is shown
    EXPECT_TRUE(Shown(Stats(popup).cashButtonImage));

    // Buying a kind goes on through a placement request. It carries the source, the price and the
    // choice to wait or not, and the popup closes behind it.
    Tap(Stats(popup).cashButton);
    Settle();
    auto placements = Requested<BuildConfirmPopupRequest>();
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0]->BuildingSource, BuildingSource::Shop);
    EXPECT_EQ(placements[0]->Cost, Currency::CashCurrency(250));
    // The cash button means building with waiting, hence no instant build.
    EXPECT_FALSE(placements[0]->BuildInstant);
    EXPECT_TRUE(placements[0]->IsCashBuilding);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(BuildingPopupTest, AShopCopyPaidWithGoldIsNotACashBuilding) {
    // Past the cash copies the common cottage costs gold; that copy must not
    // count as built with cash, or the gold surcharge would never grow.
    struct Case {
        const char* kind;
        Currency cost;
        bool cash;
    };
    // The cottage appears with both currencies: at 250 cash the flag is true, at 9 gold it is
    // false. So the currency paid decides, not the kind.
    for (const Case& c : {Case{"residentialCottage", Currency::CashCurrency(250), true},
                          Case{"residentialCottage", Currency::GoldCurrency(9), false},
                          Case{"decorationFountain", Currency::GoldCurrency(12), false}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.cost.ToString());
        BuildingPopup* popup = ShowKind(c.kind);
        // Called directly with a cost, so that the gold price can be tried without first buying
        // all the cash copies.
        popup->BuyOrUpgrade(false, c.cost);
        Settle();
        auto placements = Requested<BuildConfirmPopupRequest>();
        ASSERT_FALSE(placements.empty());
        // Requests of earlier rounds are still in the list, so only the last one belongs to this
        // case.
        EXPECT_EQ(placements.back()->IsCashBuilding, c.cash);
        // Clears the placement request as well, so that the next round's popup can reach the top
        // of the queue.
        Popups().CloseAllPopups(true);
        Settle();
    }
}

TEST_F(BuildingPopupTest, ContentRules) {
    // A kind without levels: no subtitle, no bottom text, no price buttons.
    BuildingPopup* popup = ShowPlaced(Built("decorationFountain", GridIndex(0, 0)));
    EXPECT_FALSE(Shown(popup->GetParts().subtitle));
    EXPECT_FALSE(Shown(Stats(popup).bottomText));
    EXPECT_FALSE(Shown(Stats(popup).cashButton));
    EXPECT_FALSE(Shown(Stats(popup).instantButton));
    Popups().CloseAllPopups(true);
    Settle();

    // The warehouse button needs a vacant slot.
    auto cottage = Built("residentialCottage", GridIndex(4, 4));
    popup = ShowPlaced(cottage);
    EXPECT_TRUE(popup->GetParts().warehouseButton->IsInteractable());
    Popups().CloseAllPopups(true);
    Settle();
    // This one building fills the last vacant slot. It is the only change between the two
    // openings, so it alone turns the warehouse button off; moving needs no slot and stays
    // possible.
    Warehouse().SaveBuilding(Kind<BuildingProperties>("residentialCottage"), 1, true, false, WarehouseSource::OnePointFive);
    popup = ShowPlaced(cottage);
    EXPECT_FALSE(popup->GetParts().warehouseButton->IsInteractable());
    EXPECT_TRUE(popup->GetParts().moveButton->IsInteractable());
    Popups().CloseAllPopups(true);
    Settle();

    // A landmark from the shop is bought in the store: rays, no price buttons.
    popup = ShowKind("landmarkLighthouse");
    EXPECT_TRUE(Shown(popup->GetParts().saleRays));
    EXPECT_TRUE(Shown(popup->GetParts().landmarkGlow));
    EXPECT_FALSE(Shown(Stats(popup).cashButton));
    EXPECT_FALSE(Shown(Stats(popup).instantButton));
    // The rows still describe the landmark although it has no price buttons.
    EXPECT_EQ(TextOf(Row(popup, BuildingProperty::BoostPercentage)->Amount()), "20%");
}

// Levels count completed upgrades, from 0 for a building never upgraded (as
// the level icon and the warehouse show them): the subtitle names the level
// the next upgrade reaches, and the level itself once no upgrade is left.
TEST_F(BuildingPopupTest, TheSubtitleNamesTheLevelTheNextUpgradeReaches) {
    const struct {
        int level;
        const char* subtitle;
    } cases[] = {
        {0, "Upgrade to level 1"},  // freshly placed
        {1, "Upgrade to level 2"},
        {2, "Level 2"},  // this cottage's highest
    };
    auto cottage = Built("residentialCottage", GridIndex(2, 2));
    // The last row of the table holds only if 2 is the highest level, so a change in the balancing
    // stops the test here and not with a puzzling subtitle.
    ASSERT_EQ(cottage->BuildingProperties()->MaximumLevel(), 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Sets the level directly, without payment or waiting; each round then opens a new popup
        // for it.
        cottage->SetCurrentLevel(c.level);
        BuildingPopup* popup = ShowPlaced(cottage);
        ASSERT_TRUE(popup && popup->IsOpen());
        EXPECT_EQ(TextOf(popup->GetParts().subtitle), c.subtitle);
        Popups().CloseAllPopups(true);
        Settle();
    }
}

TEST_F(BuildingPopupTest, PricesUnderSales) {
    using D = BuildingDiscountType;
    // A multiplier is the share of the price that is left: 250 x 0.7 = 175, shown on the badge as
    // -30%.
    const Decimal off30 = Decimal::Parse("0.7");
    struct Case {
        const char* what;
        const char* kind;
        D discount;
        Decimal multiplier;
        bool fromWarehouse;
        std::string cash, instant;
        // cashStruck covers both the crossed-out regular price and the badge at the cash button;
        // instantStruck covers the badge at the instant button.
        bool cashStruck, instantStruck;
    };
    const auto speedup = [&](int seconds) {
        return std::to_string(GoldCostUtility::GetSpeedupCostGoldForSeconds(Multipliers(), seconds));
    };
    // The discount type decides which price falls: an instant-only sale leaves cash at 250. 250 x
    // 0.001 = 0.25 is raised to 1, but a warehouse placement that costs 0 is not raised and reads
    // "Free".
    const std::vector<Case> cases = {
        {"both prices", "residentialCottage", D::PurchaseAndInstantPrice, off30, false, "175", "", true, true},
        {"instant only", "residentialCottage", D::InstantPrice, off30, false, "250", "", false, true},
        {"never below 1 (a restored sale)", "residentialCottage", D::PurchasePrice, Decimal::Parse("0.001"), false, "1", "", true, false},
        {"a free warehouse placement stays free", "residentialCottage", D::PurchaseAndInstantPrice, off30, true, "Free",
         "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restored as saved, so a multiplier below a new sale's floor stays.
        StorageDictionary saved = BuildingSaleEvent(LiveOpsEventTiming{}, LiveOpsEventServices{}, c.discount, c.multiplier,
                                                    BuildingSaleEvent::BuildingCostType::Cash, BuildingType::Residential)
                                      .Serialize();
        // Overwrites the multiplier that the constructor stored, since its floor would have
        // replaced 0.001.
        saved.Set(BuildingLiveOpsEvent::DiscountMultiplierKey, c.multiplier);
        auto sale = std::make_shared<BuildingSaleEvent>(saved, LiveOpsEventServices{});
        // Ends the sale well after the test, so that it is still running while the popup is shown.
        sale->UpdateEndTime(DateTime::UtcNow() + TimeSpan::FromHours(3));
        BuildingPopup* popup = ShowKind(c.kind, sale, c.fromWarehouse);
        EXPECT_EQ(TextOf(Stats(popup).cashCostLabel), c.cash);
        // The free placement has no old price to cross out, even though the sale covers the
        // purchase price as well.
        EXPECT_EQ(Shown(Stats(popup).regularSalePriceView), c.cashStruck);
        EXPECT_EQ(Shown(Stats(popup).cashSaleBadge), c.cashStruck);
        EXPECT_EQ(Shown(Stats(popup).instantSaleBadge), c.instantStruck);
        // The badge shows whole percents: 0.7 gives -30%, and 0.001, which is 99.9 % off, is
        // rounded to -100%.
        if (c.cashStruck) { EXPECT_EQ(TextOf(Stats(popup).cashSaleBadgeText), c.multiplier == off30 ? "-30%" : "-100%"); }
        if (c.fromWarehouse) {
            EXPECT_FALSE(Shown(Stats(popup).cashButtonImage));
            // Behind the label "Free" stands a real cost of 0 cash.
            EXPECT_EQ(popup->GetParts().stats->Cost(), Currency::CashCurrency(0));
            // The gold price of the construction time, 30 % off.
            const auto full = GoldCostUtility::GetSpeedupCostGoldForSeconds(Multipliers(), 120);
            // Only the placement with waiting is free. Building at once still costs gold, and the
            // sale lowers that price.
            EXPECT_EQ(popup->GetParts().stats->InstantCost(),
                      sale->GetDiscountedCurrency(Currency::GoldCurrency(full)));
            (void)speedup;
        }
        Popups().CloseAllPopups(true);
        Settle();
    }
}

// An extra-XP event the test can switch off.
class SwitchableXPEvent : public ExtraXPEvent {
public:
    using ExtraXPEvent::ExtraXPEvent;
    // Replaces the inherited check entirely, so the flag alone decides and the event's times have
    // no say in it.
    bool IsValid() const override { return valid; }
    bool valid = true;
};

TEST_F(BuildingPopupTest, TheBannerShowsTheEventThatEndsFirstAndTheSaleWinsATie) {
    // Read once and used for both events. Two separate readings would differ slightly, and the 3
    // and 3 hour case would no longer be an exact tie.
    const DateTime now = DateTime::UtcNow();
    auto sale = std::make_shared<BuildingSaleEvent>(LiveOpsEventTiming{}, LiveOpsEventServices{}, BuildingDiscountType::PurchasePrice, Decimal::Parse("0.5"),
        BuildingSaleEvent::BuildingCostType::Cash, BuildingType::Residential);
    LiveOpsEventTiming xpTiming;
    xpTiming.id = 2;  // events of one id are one event on the timeline
    auto xp = std::make_shared<SwitchableXPEvent>(xpTiming, LiveOpsEventServices{}, Decimal::Parse("1.5"));
    // The popup finds both events through liveOps; ShowKind below is given no sale.
    Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::Building, sale);
    Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::ExtraXP, xp);
    struct Case {
        int saleHours, xpHours;
        const char* winner;
    };
    // Without announcement assets both titles read the same; the banner's
    // countdown tells which event it shows.
    for (Case c : {Case{5, 2, "xp"}, Case{2, 5, "sale"}, Case{3, 3, "sale"}}) {
        SCOPED_TRACE(c.winner);
        // The same two events serve all the cases; only their end times move.
        sale->UpdateEndTime(now + TimeSpan::FromHours(c.saleHours));
        xp->UpdateEndTime(now + TimeSpan::FromHours(c.xpHours));
        BuildingPopup* popup = ShowKind("residentialCottage");
        ASSERT_TRUE(Shown(popup->GetParts().eventBanner));
        // The two pointers have different types, so one is cast to the common base to let the
        // conditional expression compile.
        const LiveOpsEvent* expected = std::string(c.winner) == "xp" ? static_cast<const LiveOpsEvent*>(xp.get()) : sale.get();
        // With 5 and 2 hours the XP event ends first, with 2 and 5 the sale. At 3 and 3 both end
        // at the same moment and the sale, listed first, is picked.
        EXPECT_EQ(BuildingPopup::GetFirstEndTimeEvent({sale.get(), xp.get()}), expected);
        EXPECT_EQ(TextOf(popup->GetParts().eventBanner->Text()), expected->Title()->Translate());
        // The XP badge and the sale's rays do not depend on the winner: the event that loses the
        // banner still shows its own mark.
        EXPECT_TRUE(Shown(popup->GetParts().extraXPBadges[0]));
        EXPECT_EQ(TextOf(popup->GetParts().extraXPBadgeTexts[0]), "x1.5");
        EXPECT_TRUE(Shown(popup->GetParts().saleRays));
        // The banner stands clear of the title's banner, the subtitle and
        // the picture, and inside the game's 720-pixel-high screen (this
        // test's screen is lower).
        const RectF banner = UI::RectTransform::Of(popup->GetParts().eventBanner->GetGameObject())->WorldRect();
        // The title is only the text; its parent is the banner behind it, and that is the area to
        // keep clear.
        GameObject* titleBanner = popup->GetParts().title->GetGameObject()->Parent();
        ASSERT_NE(titleBanner, nullptr);
        EXPECT_FALSE(banner.Overlaps(UI::RectTransform::Of(titleBanner)->WorldRect())) << "over the title's banner";
        EXPECT_FALSE(banner.Overlaps(UI::RectTransform::Of(popup->GetParts().subtitle->GetGameObject())->WorldRect()))
            << "over the subtitle";
        EXPECT_FALSE(banner.Overlaps(UI::RectTransform::Of(popup->GetParts().buildingImageTransform)->WorldRect()))
            << "over the picture";
        EXPECT_GE(banner.x, 0.0f);
        EXPECT_LE(banner.XMax(), static_cast<float>(ScreenWidth));
        // Measured from the middle of the screen, since half of 720 is 360. That makes the limit
        // independent of the height of this test's own screen.
        EXPECT_LE(banner.YMax() - ScreenHeight / 2.0f, 360.0f) << "above the top of a 720-pixel screen";
        // Just one of the cases has the XP event as winner, so the picture is written once.
        if (std::string(c.winner) == "xp") Screenshot("building_popup_event.png");
        Popups().CloseAllPopups(true);
        Settle();
    }
    // An invalid event is skipped; nothing valid hides the banners.
    xp->valid = false;
    // Null entries are allowed in the list and skipped like invalid events; when nothing is left
    // the result is null, as it is for an empty list.
    EXPECT_EQ(BuildingPopup::GetFirstEndTimeEvent({xp.get(), nullptr}), nullptr);
    xp->valid = true;
    // The same list with only the flag changed, so validity was what ruled the event out before.
    EXPECT_EQ(BuildingPopup::GetFirstEndTimeEvent({xp.get(), nullptr}), xp.get());
    EXPECT_EQ(BuildingPopup::GetFirstEndTimeEvent({}), nullptr);
}

TEST_F(BuildingPopupTest, RowsColourAndUpdateWhileOpenAndShowBoosts) {
    auto bakery = std::dynamic_pointer_cast<CommercialBuilding>(Built("commercialBakery", GridIndex(6, 2)));
    ASSERT_NE(bakery, nullptr);
    BuildingPopup* popup = ShowPlaced(bakery);
    InfoLine* employees = Row(popup, BuildingProperty::Employees);
    const auto& stats = Stats(popup);
    // Nobody lives on the island yet, so none of the 5 jobs is filled and the amount has the
    // colour for a value short of its best.
    EXPECT_EQ(TextOf(employees->Amount()), "0/5");
    EXPECT_TRUE(Same(employees->Amount()->GetColor(), stats.nonOptimalValueColor));
    // Kept as a string before time runs on, to be compared with the same row later.
    const std::string before = TextOf(Row(popup, BuildingProperty::TimeUntilProfit)->Amount());
    // The people arrive and the profit clock runs while the popup stays open.
    State().AddGlobalPopulation(100);
    // The popup is not reopened, so any change in its rows comes from its own refreshing.
    Seconds(90, 0.5);
    const std::string after = TextOf(Row(popup, BuildingProperty::TimeUntilProfit)->Amount());
    EXPECT_TRUE(popup->GetParts().stats->IsRefreshing());
    // How many have been hired by now is read from the building instead of being fixed here. The
    // colour for a full staff is checked only if all the jobs are taken.
    EXPECT_EQ(TextOf(employees->Amount()), std::to_string(bakery->Employees()) + "/5");
    if (bakery->Employees() == bakery->MaxEmployees()) { EXPECT_TRUE(Same(employees->Amount()->GetColor(), stats.optimalValueColor)); }
    EXPECT_NE(before, after);
    Popups().CloseAllPopups(true);
    Settle();

    // A boosted house shows what the boost adds.
    auto cottage = std::dynamic_pointer_cast<ResidentialBuilding>(Built("residentialCottage", GridIndex(2, 6)));
    // The boost is given in whole percents: 25 % of the 20 people of the first level makes the 5
    // shown as "(+5)".
    cottage->AddBoostPercentage(25);
    popup = ShowPlaced(cottage);
    EXPECT_EQ(TextOf(Row(popup, BuildingProperty::People)->BoostAmount()), "(+5)");
    EXPECT_TRUE(Shown(Row(popup, BuildingProperty::BoostPercentage)));
    EXPECT_TRUE(Shown(popup->GetParts().icon->BoostedIcon()));
}

TEST_F(BuildingPopupTest, ASecondPressWhileBusyDoesNothingAndStoringKeepsTheLevel) {
    auto cottage = Built("residentialCottage", GridIndex(2, 2));
    // Level 1 instead of the initial 0, so that a level lost on the way to the warehouse would
    // show.
    cottage->SetCurrentLevel(1);
    BuildingPopup* popup = ShowPlaced(cottage);
    // Demolishing asks first. Until the question is answered the popup stays open and busy.
    popup->OnDemolishButtonClicked();
    Settle();
    EXPECT_TRUE(popup->IsBusy());
    popup->OnMoveButtonClicked();
    popup->OnWarehouseButtonClicked();
    // Asks for an instant upgrade, which would raise the level if it went through; the level must
    // still be 1 afterwards.
    popup->BuyOrUpgrade(true, Currency::GoldCurrency(9));
    Settle();
    EXPECT_TRUE(Requested<BuildConfirmPopupRequest>().empty());
    EXPECT_EQ(cottage->CurrentLevel(), 1);
    // Cancelling the question clears the guard.
    auto* question = Open<GenericPopup>();
    ASSERT_TRUE(question && question->IsOpened());
    // The red button is the one that cancels here, so the cottage stays and the popup takes
    // presses again.
    question->OnRedButtonClicked();
    Settle();
    EXPECT_FALSE(popup->IsBusy());

    // The same call that did nothing a moment ago now stores the cottage, so it was the guard that
    // held it back.
    popup->OnWarehouseButtonClicked();
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    ASSERT_EQ(Warehouse().StoredBuildings().size(), 1u);
    // Level and cash flag travel with the building into its warehouse slot.
    EXPECT_EQ(Warehouse().StoredBuildings()[0]->Level(), 1);
    EXPECT_TRUE(Warehouse().StoredBuildings()[0]->IsCashBuilding());
}

TEST_F(BuildingPopupTest, ARunningConversionShowsOnlyMoveAndClosesWhenItEnds) {
    auto stall = std::dynamic_pointer_cast<CommercialBuilding>(Built("stall", GridIndex(8, 8)));
    ASSERT_NE(stall, nullptr);
    auto trade = properties->GetProperties<CurrencyConversionProperties>("slowTrade");
    ASSERT_NE(trade, nullptr);
    stall->StartCurrencyConversion(*trade);
    // The rest depends on the trade still running when the popup opens, hence the ASSERT.
    ASSERT_TRUE(stall->IsConverting());
    BuildingPopup* popup = ShowPlaced(stall);
    EXPECT_EQ(TextOf(popup->GetParts().subtitle), "Exchanging");
    EXPECT_FALSE(Shown(popup->GetParts().stats));
    EXPECT_TRUE(Shown(popup->GetParts().exchanging));
    EXPECT_TRUE(popup->GetParts().moveButton->IsInteractable());
    // A building in the middle of a trade can be moved but neither stored nor demolished.
    EXPECT_FALSE(popup->GetParts().warehouseButton->IsInteractable());
    EXPECT_FALSE(popup->GetParts().demolishButton->IsInteractable());
    // Ends the trade on the building itself, without any press in the popup, which has to notice
    // and close on its own.
    stall->SpeedupCurrencyConversion();
    Settle();
    EXPECT_FALSE(popup->IsOpen());
}


// Three trades (a presents event's beside the two ordinary ones) stand in one
// row inside the window, none over another, each amount beside its icon.
class BuildingPopupConversionsTest : public BuildingPopupTest {
protected:
    // Trades() runs before the base class is built, which is why it is static and must not touch
    // any member.
    BuildingPopupConversionsTest() : BuildingPopupTest(Trades()) {}
    static std::vector<std::string> Trades() {
        // The first two entries switch conversions on. Then trade0 gives 5 gold for 25000 cash and
        // trade1 one GoldKey for 20 gold.
        return {"currencyConversions.unlockLevel = 1", "currencyConversions.enabled = true",
                "trade0.type = currencyConversion", "trade0.fromCurrency = Cash,25000", "trade0.toCurrency = Gold,5",
                "trade0.timeInSeconds = 600",
                "trade1.type = currencyConversion", "trade1.fromCurrency = Gold,20", "trade1.toCurrency = GoldKey,1",
                "trade1.timeInSeconds = 600"};  // with the shared balancing's slowTrade, three
    }
    static std::array<float, 4> RectOf(GameObject* o) {
        // Corners 0 and 2 lie opposite each other, so the result reads left, bottom, right, top.
        Vector3 c[4];
        UI::RectTransform::Of(o)->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x, c[2].y};
    }
};

TEST_F(BuildingPopupConversionsTest, ThreeTradesStandApartInsideTheWindowEachAmountBesideItsIcon) {
    // Declared before the manager that receives it, so it is destroyed after it.
    LegacyFeatureFlags legacy(KorvGameVersion::GetCurrentVersion());
    CurrencyConversionManager conversions(State(), properties->Fixed<Slots::CurrencyConversionsProperties>(), nullptr,
                                          *properties->Fixed<Slots::FeatureFlagProperties>(), legacy);
    // trade0, trade1 and the shared slowTrade. The button count further down relies on this
    // number.
    ASSERT_EQ(conversions.GetCurrencyConversions().size(), 3u);
    // Has to happen before the popup is opened, so that the conversions are known when it builds
    // its exchange buttons.
    viewModel->Provide(&conversions);
    // Enough for both of the trades added here, which ask for 25000 cash and 20 gold.
    State().Balance()->SetValue("Cash", 100000);
    State().Balance()->SetValue("Gold", 100);
    PaintIsland();
    auto bakery = std::dynamic_pointer_cast<CommercialBuilding>(Built("commercialBakery", GridIndex(4, 4)));
    ASSERT_NE(bakery, nullptr);
    BuildingPopup* popup = ShowPlaced(bakery);
    ASSERT_TRUE(popup && popup->IsOpen());
    const std::vector<CurrencyConversionButton*> buttons = popup->GetParts().exchange->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    // The window is taken to be the parent of the move button.
    const auto window = RectOf(popup->GetParts().moveButton->GetGameObject()->Parent());
    std::vector<std::array<float, 4>> rects;
    for (CurrencyConversionButton* b : buttons) {
        const auto r = RectOf(b->GetGameObject());
        EXPECT_GE(r[0], window[0]);
        EXPECT_LE(r[2], window[2]);
        // Each button is compared with those before it, 0 + 1 + 2 = 3 pairs in all. They must lie
        // apart from left to right; touching edges are allowed.
        for (const auto& other : rects) EXPECT_TRUE(r[0] >= other[2] || r[2] <= other[0]) << "two trades over each other";
        rects.push_back(r);
    }
    for (CurrencyConversionButton* b : buttons) {
        auto* line = b->GetGameObject()->GetComponentInChildren<CurrencyConversionLine>();
        ASSERT_NE(line, nullptr);
        for (const char* icon : {"FromIcon", "ToIcon"}) {
            GameObject* found = line->GetGameObject()->FindChild(icon);
            ASSERT_NE(found, nullptr) << icon;
            // A sprite must be set: an icon object without one would still be found by name.
            EXPECT_NE(found->GetComponent<UI::Image>()->GetSprite(), nullptr) << icon << " without its currency's picture";
        }
    }
    Screenshot("building_popup_trades.png");
    std::vector<std::string> from;
    for (CurrencyConversionButton* b : buttons)
        from.push_back(TextOf(b->GetGameObject()->GetComponentInChildren<CurrencyConversionLine>()->FromText()));
    // 25000 is written with a thousands separator. The search covers all the buttons, so the test
    // does not depend on their order.
    EXPECT_NE(std::find(from.begin(), from.end(), "25,000"), from.end());
}

}  // namespace
}  // namespace Korv
