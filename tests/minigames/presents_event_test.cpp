// The presents event: its milestones and progress, the last chance, the end
// and its wipe, what it stores, and the content package that dresses it.
#include <gtest/gtest.h>

#include <regex>

#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAsset.h"
#include "core/Random.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "liveops/LiveOpsTestFixture.h"
#include "minigames/PresentsEvent.h"
#include "minigames/presents/PresentsEventPopupRequest.h"
#include "support/localization/LocalizationFixture.h"
#include "support/minigames/PresentsTestSupport.h"
#include "ui/popups/PopupManager.h"

namespace Korv::Testing {
namespace {

using PState = PresentsEvent::State;
using Translation::Localization;

// Exercises the whole life of a presents event against a shared game state, popup manager and
// analytics log. A test builds an event from property lines, changes currency balances through the
// game state, and drives the event by calling its phase methods directly; the event reacts to the
// balance changes by updating progress, the last chance offer and the collectable flag. Building a
// fresh event wipes presents and tickets, so balances have to be earned after construction, while
// an event restored from stored data keeps them. Content is optional: without it the event still
// runs, but its visible state stays at loading.
class PresentsEventTest : public LiveOpsTest {
protected:
    PresentsEventTest() { UseShippedLocalization("English"); }

    // Takes the constructor without stored data, which starts a new event and wipes both event
    // currencies in State(). Earn tickets after this call, not before. The event runs for seven
    // days from Now(), though the tests change phase by calling Enable() and Expire() themselves.
    std::shared_ptr<PresentsEvent> New(const std::vector<int>& milestones, RequestableAsset* content = nullptr,
                                       const std::string& price = "1.5") {
        return std::make_shared<PresentsEvent>(PresentsEventProperties::ParseProperties(PresentsLines(milestones, price)),
                                               &State(), &Popups(), content, Now(), Now() + TimeSpan::FromDays(7));
    }
    // Takes the constructor with stored data first, which leaves the balances alone. The milestone
    // list passed here is what the event falls back on when the stored milestones can't be read.
    // It shares State() with the event that was serialized, so the ticket balance carries over
    // without being part of the stored data.
    std::shared_ptr<PresentsEvent> Restore(const StorageDictionary& stored, const std::vector<int>& milestones,
                                           RequestableAsset* content = nullptr) {
        return std::make_shared<PresentsEvent>(stored, PresentsEventProperties::ParseProperties(PresentsLines(milestones)),
                                               &State(), &Popups(), content, Now(), Now() + TimeSpan::FromDays(7));
    }
    // Goes through the game state rather than the event, because the event learns about tickets
    // from balance changes.
    void Earn(const char* currency, std::int64_t amount) {
        State().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::PresentsEvent, FlyingCurrenciesData());
    }
    void SpendTickets(std::int64_t amount) {
        State().SpendCurrencies(Currency(PresentsEvent::TicketCurrency, amount), CurrenciesSpentReason::PresentsEvent);
    }
    std::int64_t Balance(const char* currency) { return State().Balance()->GetValue(currency); }
    // Content that is on the device before the event is built.
    PresentsContent& LoadedContent() {
        // Replaces content from an earlier call, so an event still using that earlier asset must
        // not be alive at this point.
        content = std::make_unique<PresentsContent>(Runner());
        content->Download();
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and so can't
        // be used in a function that returns one.
        EXPECT_TRUE(PumpUntil([&] { return content->Loaded(); }, 0.0));
        return *content;
    }
    std::vector<std::string> MilestoneLines() {
        std::vector<std::string> found;
        // Keeps the order in which the lines were logged, so a caller can check the sequence by
        // index.
        for (const std::string& line : analytics.service.lines)
            if (line.find("presents_event_milestone_reached") != std::string::npos) found.push_back(line);
        return found;
    }

    // Owned by the fixture because events get a bare pointer to its asset. Events local to a test
    // body are destroyed before the fixture's members, so the asset outlives them.
    std::unique_ptr<PresentsContent> content;
};

// Each milestone owns an equal share of the bar whatever its ticket count, and the bar doesn't
// move past the first uncollected milestone.
TEST_F(PresentsEventTest, ProgressFillsOneSegmentPerMilestoneInTheOrderOfCollection) {
    struct Case {
        std::vector<int> milestones;
        std::int64_t tickets;
        int collected;
        float progress;
    };
    // With milestones 10, 20, 40 and 25 tickets, nothing collected stops at the first full
    // segment, 1/3, though 20 is reached too. With two collected, the third segment runs from 20
    // to 40, so 25 fills a quarter of it: 2/3 + 1/4 x 1/3 = 0.75.
    for (const Case& c : {Case{{10, 20, 40}, 25, 0, 1.0f / 3}, Case{{10, 20, 40}, 25, 1, 2.0f / 3},
                          Case{{10, 20, 40}, 25, 2, 0.75f}, Case{{10, 20, 40}, 0, 0, 0.0f},
                          // A milestone of 0 not collected adds nothing.
                          Case{{0, 10}, 5, 0, 0.0f},
                          // Two milestones at one count: the second segment is
                          // full once its tickets are there, empty before.
                          Case{{10, 10}, 10, 1, 1.0f}, Case{{10, 10, 20}, 9, 1, 1.0f / 3},
                          // Every milestone collected.
                          Case{{10, 20}, 20, 2, 1.0f}}) {
        SCOPED_TRACE(testing::PrintToString(c.milestones) + " tickets " + std::to_string(c.tickets));
        State().RemoveCurrency(PresentsEvent::TicketCurrency);
        // Has to come before Earn, since construction would wipe the tickets just earned.
        auto e = New(c.milestones);
        Earn(PresentsEvent::TicketCurrency, c.tickets);
        // Collect doesn't compare the milestone with the balance: the case with 9 tickets collects
        // a milestone of 10 and still counts its segment as full.
        for (int i = 0; i < c.collected; ++i) e->Milestones()[i]->Collect(nullptr);
        EXPECT_NEAR(e->Progress(), c.progress, 1e-6f);
        // Two milestones at 10 make a segment that is zero tickets wide; with 10 tickets a plain
        // division would be 0/0.
        EXPECT_FALSE(std::isnan(e->Progress()));
    }
}

TEST_F(PresentsEventTest, ANewEventWipesBothCurrenciesAndARestoredOneKeepsThem) {
    Earn(GameState::PresentCurrency, 7);
    Earn(PresentsEvent::TicketCurrency, 3);
    auto first = New({10});
    EXPECT_EQ(Balance(GameState::PresentCurrency), 0);
    EXPECT_EQ(Balance(PresentsEvent::TicketCurrency), 0);
    // Different amounts from the first round, so a balance left over from before the wipe can't
    // pass for a kept one.
    Earn(GameState::PresentCurrency, 4);
    Earn(PresentsEvent::TicketCurrency, 12);
    auto restored = Restore(first->Serialize(), {10});
    EXPECT_EQ(Balance(GameState::PresentCurrency), 4);
    EXPECT_EQ(Balance(PresentsEvent::TicketCurrency), 12);
    EXPECT_EQ(restored->UniqueIdentifier(), first->UniqueIdentifier());
}

TEST_F(PresentsEventTest, WhatItStoresComesBackAndADamagedValueCostsOnlyItself) {
    Random::SetSeed(55);
    auto e = New({10, 20});
    // The shape of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(std::regex_match(e->UniqueIdentifier(),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << e->UniqueIdentifier();
    Earn(PresentsEvent::TicketCurrency, 10);
    e->Milestones()[0]->Collect(nullptr);
    e->OnProgressShown(0.5f);
    StorageDictionary stored = e->Serialize();
    auto back = Restore(stored, {10, 20});
    ASSERT_EQ(back->Milestones().size(), 2u);
    EXPECT_TRUE(back->Milestones()[0]->IsCollected());
    EXPECT_FALSE(back->Milestones()[1]->IsCollected());
    // The test rewards are ten Cash per ticket of the milestone, so 20 gives 200. Later tests rely
    // on this for their Cash sums.
    EXPECT_EQ(back->Milestones()[1]->Reward(), Currency("Cash", 200));
    // 0.5 has an exact binary form, so an exact comparison is enough here.
    EXPECT_EQ(back->LastShownProgress(), 0.5f);

    // An empty dictionary has no shown progress to restore, and writing the event back must leave
    // the key out rather than store a null.
    EXPECT_FALSE(Restore(StorageDictionary(), {10, 20})->Serialize().Contains(PresentsEvent::LastShownProgressKey))
        << "removed while null";

    // Two values get the wrong type while the identifier stays intact. Restoring with three
    // milestones instead of two shows where the list comes from: a size of 3 can only be the
    // properties, and the collected mark on 10 is lost with the stored list.
    StorageDictionary damaged = e->Serialize();
    damaged.Set(PresentsEvent::LastShownProgressKey, std::string("half"));
    damaged.Set(PresentsEvent::MilestonesKey, std::string("none"));
    auto repaired = Restore(damaged, {10, 20, 30});
    EXPECT_EQ(repaired->LastShownProgress(), std::nullopt);
    ASSERT_EQ(repaired->Milestones().size(), 3u) << "generated afresh";
    EXPECT_FALSE(repaired->Milestones()[0]->IsCollected());
    EXPECT_EQ(repaired->UniqueIdentifier(), e->UniqueIdentifier());
}

TEST_F(PresentsEventTest, CollectingTheLastMilestoneEndsTheEventAndWipesItsCurrencies) {
    auto e = New({10, 20});
    e->PreStart();
    e->Enable();
    Earn(GameState::PresentCurrency, 5);
    Earn(PresentsEvent::TicketCurrency, 25);
    // Measured rather than assumed to be 0; the two rewards, 100 and 200, are added on top. Cash
    // is not an event currency and survives the wipe.
    const std::int64_t cash = Balance("Cash");
    e->Milestones()[0]->Collect(nullptr);
    EXPECT_EQ(e->CurrentState(), PState::LoadingAssets) << "no content: the state hides behind loading";
    e->Milestones()[1]->Collect(nullptr);
    EXPECT_EQ(Balance("Cash"), cash + 300);
    EXPECT_EQ(Balance(GameState::PresentCurrency), 0);
    EXPECT_EQ(Balance(PresentsEvent::TicketCurrency), 0);

    auto none = New({});
    EXPECT_EQ(none->Milestones().size(), 0u);
    std::vector<PState> seen;
    // Records the new state only. Both changes must arrive within the single Enable() call below.
    auto t = none->StateChangedEvent.Subscribe([&](PState, PState b) { seen.push_back(b); });
    none->Enable();
    EXPECT_EQ(seen, (std::vector<PState>{PState::Enabled, PState::Ended})) << "no milestones: ends when enabled";
}

TEST_F(PresentsEventTest, TheLastChancePricesTheMissingTicketsAndFollowsTheBalance) {
    auto e = New({10, 20, 40}, &LoadedContent().Asset());
    e->Enable();
    // 33 tickets reach 10 and 20, which are collected next, and leave 40 short by 7. Only that
    // milestone is left for the offer.
    Earn(PresentsEvent::TicketCurrency, 33);
    e->Milestones()[0]->Collect(nullptr);
    e->Milestones()[1]->Collect(nullptr);
    e->Expire();
    ASSERT_EQ(e->LastChanceMilestone(), e->Milestones()[2]);
    // This price and the one after the spend belong together: rounding halves up would give 11
    // here, and rounding halves down would give 13 there. Only rounding to even gives 10 and 14.
    EXPECT_EQ(e->LastChanceRewardPrice(), Currency::GoldCurrency(10)) << "7 x 1.5 = 10.5, halves to even";
    EXPECT_TRUE(Popups().IsPopupRequested(e->GetPopupRequest()));
    // Leaves 31 tickets, 9 short of 40. The price is worked out again from the balance while the
    // event is expired, not fixed at expiry.
    SpendTickets(2);
    EXPECT_EQ(e->LastChanceRewardPrice(), Currency::GoldCurrency(14)) << "9 x 1.5 = 13.5, halves to even";
    // Brings the balance to exactly 40, so a milestone counts as reached at its own count, not one
    // above it. From here there is nothing to buy, but the reward is still pending.
    Earn(PresentsEvent::TicketCurrency, 9);
    EXPECT_EQ(e->LastChanceMilestone(), nullptr) << "reached: it waits to be collected";
    EXPECT_FALSE(e->LastChanceRewardPrice().IsValid());
    EXPECT_TRUE(e->HasPendingLastChanceRewards());
    EXPECT_TRUE(e->CanCollectMilestone());
}

TEST_F(PresentsEventTest, BuyingTheLastChanceCollectsAndEndsAndAFailedSpendChangesNothing) {
    auto e = New({10, 40});
    e->Enable();
    Earn(PresentsEvent::TicketCurrency, 10);
    e->Milestones()[0]->Collect(nullptr);
    e->Expire();
    // 30 tickets are missing, at 1.5 gold each.
    ASSERT_EQ(e->LastChanceRewardPrice(), Currency::GoldCurrency(45));
    // Empties the gold so that the purchase can't be paid. The guard skips a spend of 0.
    if (Balance("Gold") > 0)
        State().SpendCurrencies(Currency::GoldCurrency(Balance("Gold")), CurrenciesSpentReason::PresentsEvent);
    e->CollectLastChanceReward(nullptr);
    EXPECT_FALSE(e->Milestones()[1]->IsCollected());
    EXPECT_EQ(e->LastChanceMilestone(), e->Milestones()[1]) << "the offer stays";

    Earn("Gold", 50);
    const std::int64_t cash = Balance("Cash");
    // The same call as before, now with 50 gold: 45 are spent and 5 remain. Collecting the last
    // open milestone also ends the event, which is why the tickets are gone afterwards.
    e->CollectLastChanceReward(nullptr);
    EXPECT_TRUE(e->Milestones()[1]->IsCollected());
    EXPECT_EQ(Balance("Gold"), 5);
    EXPECT_EQ(Balance("Cash"), cash + 400);
    EXPECT_EQ(e->LastChanceMilestone(), nullptr);
    EXPECT_EQ(Balance(PresentsEvent::TicketCurrency), 0);
}

TEST_F(PresentsEventTest, AtExpiryAReachedUncollectedMilestoneWaitsAndEveryClosingPopupBringsItBack) {
    auto e = New({10, 20}, &LoadedContent().Asset());
    e->Enable();
    // Reaches both milestones, but only the first is collected. The second needs no purchase, so
    // there is no offer and no price, only a pending reward.
    Earn(PresentsEvent::TicketCurrency, 20);
    e->Milestones()[0]->Collect(nullptr);
    e->Expire();
    EXPECT_EQ(e->LastChanceMilestone(), nullptr);
    EXPECT_FALSE(e->LastChanceRewardPrice().IsValid());
    EXPECT_TRUE(e->HasPendingLastChanceRewards());
    // Closing the popup is not an answer: while a reward is pending the event asks for the popup
    // again. Collecting or ignoring settles it.
    Popups().ClosePopup(e->GetPopupRequest(), true);
    EXPECT_TRUE(Popups().IsPopupRequested(e->GetPopupRequest())) << "requested again";

    // Gives up the reward even though its tickets were already there; the milestone stays
    // uncollected.
    e->IgnoreLastChanceReward();
    EXPECT_EQ(Balance(PresentsEvent::TicketCurrency), 0) << "declined: ended and wiped";
    EXPECT_FALSE(e->Milestones()[1]->IsCollected());

    // The other way to decline: 5 of 10 tickets, so the milestone is on offer for gold rather than
    // reached. Ignoring it ends the event and wipes the tickets just the same.
    auto done = New({10});
    done->Enable();
    Earn(PresentsEvent::TicketCurrency, 5);
    done->Expire();
    EXPECT_EQ(done->LastChanceMilestone(), done->Milestones()[0]);
    done->IgnoreLastChanceReward();
    EXPECT_EQ(Balance(PresentsEvent::TicketCurrency), 0);
}

TEST_F(PresentsEventTest, MilestonesCrossedInOneChangeAreLoggedInOrderAndOnlyOnceAcrossReEntries) {
    auto e = New({10, 20, 40});
    e->Enable();
    e->Enable();  // the active phase re-entered (a restart of its routine)
    // One change from 0 to 25 crosses 10 and 20 but not 40. If the second Enable() had added
    // another listener, there would be four lines instead of two.
    Earn(PresentsEvent::TicketCurrency, 25);
    const auto lines = MilestoneLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"milestone\":10"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\"milestone\":20"), std::string::npos) << lines[1];
}

TEST_F(PresentsEventTest, TheCollectableFlagIsRightAfterARestartInBothPhases) {
    auto e = New({10, 20});
    e->Enable();
    Earn(PresentsEvent::TicketCurrency, 12);
    ASSERT_TRUE(e->CanCollectMilestone());
    // Taken with 12 tickets and milestone 10 uncollected. Both events restored below read the same
    // balance of 12, as restoring doesn't wipe it.
    StorageDictionary stored = e->Serialize();

    auto active = Restore(stored, {10, 20});
    EXPECT_FALSE(active->CanCollectMilestone()) << "nothing computed before a phase drives it";
    active->Enable();
    EXPECT_TRUE(active->CanCollectMilestone()) << "a reached milestone marks the HUD after a restart";

    auto expired = Restore(stored, {10, 20});
    expired->Expire();
    EXPECT_TRUE(expired->CanCollectMilestone());
    std::vector<bool> flags;
    // Subscribed after Expire(), so the change to true made there isn't recorded.
    auto s = expired->CanCollectMilestoneChangedEvent.Subscribe([&](bool f) { flags.push_back(f); });
    // Only milestone 20 is left, and 12 tickets don't reach it, so the flag must drop.
    expired->Milestones()[0]->Collect(nullptr);
    Earn("Cash", 1);  // any balance change while expired is followed
    // Exactly one entry: the flag is announced when it changes, not on each balance change that is
    // followed.
    EXPECT_EQ(flags, std::vector<bool>{false});
    EXPECT_FALSE(expired->CanCollectMilestone());
}

TEST_F(PresentsEventTest, PropertiesSortTheMilestonesAndBadLinesGiveNone) {
    LogCapture log;
    // The milestone of 20 is listed first on purpose, so finding 10 at index 0 shows that sorting
    // is by count and not by line order. The Gold reward at index 1 shows that a reward moves with
    // its milestone.
    auto p = PresentsEventProperties::ParseProperties(
        {"b.type = presentsEventMilestone", "b.milestone = 20", "b.reward = Gold,2", "a.type = presentsEventMilestone",
         "a.milestone = 10", "a.reward = Cash,5"});
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->MilestoneProperties().size(), 2u);
    EXPECT_EQ(p->MilestoneProperties()[0]->Milestone(), 10);
    EXPECT_EQ(p->MilestoneProperties()[1]->Reward(), Currency("Gold", 2));
    EXPECT_EQ(p->TicketToGoldPrice(), Decimal::One) << "defaults without a presentsEvent key";
    EXPECT_EQ(p->NotificationDaysBeforeEvent(), 7);
    // A repeated key fails the whole parse: the result is null, not a set of properties with one
    // of the two values.
    EXPECT_EQ(PresentsEventProperties::ParseProperties({"presentsEvent.ticketToGoldPrice = 1", "presentsEvent.ticketToGoldPrice = 2"}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to parse PresentsEventProperties properties:\n"));
}

TEST_F(PresentsEventTest, TheContentLoadsAllOrNothingAndNamesTheCurrencies) {
    auto loading = New({10});
    // Without content there is no name for the currency, so the text of the "unknown" key stands
    // in.
    EXPECT_EQ(loading->GetPresentLocalization(true)->Translate(), Localization::Key("unknown")->Translate());
    auto e = New({10}, &LoadedContent().Asset());
    // No pumping between construction and this check: the content was downloaded beforehand, so
    // the assets must be there as soon as the constructor returns.
    ASSERT_NE(e->Assets(), nullptr) << "content on the device loads during construction";
    // The argument picks the plural; false, as on the next line, gives the singular.
    EXPECT_EQ(e->GetPresentLocalization(true)->Translate(), "Gifts");
    EXPECT_EQ(e->GetTicketLocalization(false)->Translate(), "Coupon");
    EXPECT_EQ(e->Assets()->ConvertText()->Translate(), "Turn Gifts into Coupons");
    EXPECT_EQ(e->Assets()->PresentCurrencySprites()->SpriteSheetDimensions(), (SpriteSheetDimensions{8, 1}));
    // One sprite per cell of the 8 by 1 sheet.
    EXPECT_EQ(e->Assets()->PresentCurrencySprites()->CurrencySprites()->AnimatedSprites().size(), 8u);
    EXPECT_EQ(e->Assets()->PresentCurrencySprites()->CurrencySprites()->AnimatedFramesPerSecond(), 24.0f);
    EXPECT_EQ(e->Assets()->PresentCurrencySprites()->CurrencySprites()->ProfitSprite(), nullptr)
        << "the profit picture is optional";
    e->Enable();
    EXPECT_EQ(e->CurrentState(), PState::Enabled);
    EXPECT_TRUE(e->GetPopupRequest()->IsValid());

    // Leaves out one entry at a time. The download itself still completes; it is reading the
    // assets that fails, and the output pointer must stay null rather than hold a half-filled set.
    for (const char* missing : {"EndingNotification", "TicketSpriteSheet", "HUD", "PresentPlural"}) {
        SCOPED_TRACE(missing);
        PresentsContent partial(Runner(), {missing});
        partial.Download();
        ASSERT_TRUE(PumpUntil([&] { return partial.Loaded(); }, 0.0));
        PresentsEventAssetsPtr assets;
        EXPECT_FALSE(PresentsEventAssets::TryLoadFromLoadedAsset(*partial.Asset().LoadAsset(), assets));
        EXPECT_EQ(assets, nullptr);
    }
}

TEST_F(PresentsEventTest, ContentArrivingLaterRaisesAssetsThenTheStateItHid) {
    content = std::make_unique<PresentsContent>(Runner());
    auto e = New({10}, &content->Asset());
    // Called before the subscriptions, so its own state change doesn't show up in the recorded
    // order.
    e->PreStart();
    std::vector<std::string> order;
    auto a = e->AssetsLoadedEvent.Subscribe([&](const PresentsEventAssetsPtr&) { order.push_back("assets"); });
    auto s = e->StateChangedEvent.Subscribe([&](PState p, PState n) {
        order.push_back(std::to_string(static_cast<int>(p)) + ">" + std::to_string(static_cast<int>(n)));
    });
    EXPECT_EQ(e->CurrentState(), PState::LoadingAssets);
    content->Download();
    ASSERT_TRUE(PumpUntil([&] { return e->Assets() != nullptr; }, 0.0));
    // 5 is LoadingAssets, the state seen until now, and 1 is the state set by PreStart() that it
    // was hiding. Assets come first, so a listener to the state change can already use them.
    EXPECT_EQ(order, (std::vector<std::string>{"assets", "5>1"}));
}

}  // namespace
}  // namespace Korv::Testing
