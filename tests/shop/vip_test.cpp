// The VIP state (trial or subscription, the VIP clock at double speed) and
// the subscription manager that follows the store's VIP subscriptions.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/services/AntiCheatDateTime.h"
#include "core/services/Timing.h"
#include "economy/GameState.h"
#include "shop/VIPSubscriptionManager.h"
#include "shop/types/IAPStore.h"
#include "shop/types/VIPGameManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/shop/VIPTestSupport.h"

namespace Korv {
namespace {

// Exercises the VIP state and the subscription manager through one fixture. Build makes a manager
// over chosen storage and listens to its change event; a test then switches the subscription
// through vip or moves the clocks with Pass, and reads back IsVIP, the scale of the VIP clock and
// the values collected in raised. The later tests leave that manager out: they write billing info,
// have the store update the product, and look at what the subscription manager lists and
// announces. Times are in seconds, so Day is the factor for Pass.
constexpr double Day = 86400.0;

class VIPTest : public Testing::EconomyTest {
protected:
    // The order matters: the game state comes first, then the count of running routines, then the
    // manager. A count above othersRunning therefore comes from the manager's own routine. The
    // caller owns the result, and as a local of the test it is destroyed before the timing and vip
    // members it was given.
    std::unique_ptr<VIPGameManager> Build(StorageDictionary storage = StorageDictionary()) {
        // Called for its effect, with the result dropped: the routines of the game state have to
        // run before they are counted.
        State();
        othersRunning = Runner().RunningCount();
        auto manager = std::make_unique<VIPGameManager>(storage, *vip.subscriptions, timing, *vip.flags, Runner(), State());
        // Subscribed after construction, so raised holds just what is announced from here on, not
        // anything raised inside the constructor.
        events = manager->IsVIPChangedEvent.Subscribe([this](bool isVIP) { raised.push_back(isVIP); });
        return manager;
    }
    // 2.0 while the player is VIP, 1.0 otherwise.
    double Scale() const { return timing.GetTimeScale(DeltaTimeType::VIPGame); }
    // Lets real time pass in one frame (the trusted clock moves with it).
    void Pass(double seconds) { Frames(1, seconds); }

    Timing timing{StorageDictionary()};
    Testing::VIPState vip;
    std::vector<bool> raised;
    std::size_t othersRunning = 0;  // the routines of the game state
    Subscription events;
};

TEST_F(VIPTest, WithoutATrialOnlyASubscriptionMakesThePlayerVIP) {
    auto manager = Build();
    EXPECT_FALSE(manager->IsTrialActive());
    EXPECT_FALSE(manager->IsVIP());
    EXPECT_EQ(Runner().RunningCount(), othersRunning) << "no expiry routine";
    // The largest double stands for "no trial has ended", so a check for "at least so many days
    // ago" needs a separate look at this value.
    EXPECT_EQ(manager->DaysSinceTrialExpired(), std::numeric_limits<double>::max());
    EXPECT_EQ(Scale(), 1.0);
    // No frame runs between the switch and the checks: the manager has to react within the call.
    vip.SetSubscribed(true);
    EXPECT_TRUE(manager->IsVIP());
    EXPECT_TRUE(manager->IsSubscribed());
    EXPECT_EQ(Scale(), 2.0);
    // Comparing the whole list also catches a value announced twice.
    EXPECT_EQ(raised, std::vector<bool>{true});
    vip.SetSubscribed(false);
    EXPECT_EQ(Scale(), 1.0);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(VIPTest, ATrialThatEndedWhileClosedEndsRightAfterTheStart) {
    StorageDictionary storage;
    // Has to be in the storage before Build, which hands it to the constructor. The end lies three
    // hours back.
    storage.Set(VIPGameManager::TrialExpirationDateKey, AntiCheatDateTime::UtcNow() - TimeSpan::FromHours(3));
    auto manager = Build(storage);
    EXPECT_EQ(Scale(), 1.0);
    EXPECT_FALSE(manager->IsVIP());
    // The end is handled by a routine, so it takes frames before the event arrives, although IsVIP
    // was already false.
    Frames(3);
    EXPECT_EQ(raised, std::vector<bool>{false}) << "raised once, with the current value";
    // Back at the baseline: the expiry routine has finished and is not left waiting.
    EXPECT_EQ(Runner().RunningCount(), othersRunning);
}

TEST_F(VIPTest, ASevenDayTrialEndsSevenDaysLaterAndReplacesARunningOne) {
    auto manager = Build();
    // Taken with no frame before StartTrial, so the clock stands still and the end can be compared
    // exactly.
    const DateTime start = AntiCheatDateTime::UtcNow();
    manager->StartTrial(7);
    EXPECT_EQ(manager->TrialExpirationDate(), start + TimeSpan::FromDays(7));
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(Scale(), 2.0);
    EXPECT_TRUE(manager->VIPEnabled());
    // 7 * 86400 - 60 = 604740 seconds, one minute before the end. The 120 seconds further down
    // then land one minute after it, so the change is pinned between the two.
    Pass(7 * Day - 60);
    EXPECT_TRUE(manager->IsVIP());
    EXPECT_EQ(raised.size(), 1u);
    Pass(120);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_EQ(Scale(), 1.0);

    // A second trial replaces the end of the first; it is not added to it.
    manager->StartTrial(3);
    // The end is now one day away. Had the first of these trials kept its end, or had the two been
    // added up to four days, the player would still be VIP after Day + 60 seconds.
    manager->StartTrial(1);
    // One routine more than the baseline, not two: the replaced trial's routine must be gone, or
    // it would still act at the old end.
    EXPECT_EQ(Runner().RunningCount(), othersRunning + 1);
    Pass(Day + 60);
    EXPECT_FALSE(manager->IsVIP());
    EXPECT_EQ(raised.back(), false);
}

TEST_F(VIPTest, ASavedTrialRunsOnInTheNextSession) {
    StorageDictionary storage;
    {
        // Build takes the dictionary by value, yet the second manager finds what the first one
        // wrote: copies of a StorageDictionary share their contents.
        auto manager = Build(storage);
        manager->StartTrial(2);
        // Writes the trial's end into the shared storage. The block then ends the first manager's
        // life before the next session is built.
        manager->Serialize();
        manager->Release();
    }
    auto again = Build(storage);
    EXPECT_TRUE(again->IsTrialActive());
    EXPECT_EQ(Scale(), 2.0);
}

TEST_F(VIPTest, DaysSinceTheTrialEndedCountFractions) {
    auto manager = Build();
    manager->StartTrial(1);
    // A running trial gives the same value as no trial at all.
    EXPECT_EQ(manager->DaysSinceTrialExpired(), std::numeric_limits<double>::max()) << "still running";
    Pass(Day);
    // The first step reaches the end of the one-day trial, so the 1.25 days of this one are what
    // is counted.
    Pass(Day * 1.25);
    EXPECT_NEAR(manager->DaysSinceTrialExpired(), 1.25, 1e-6);
}

TEST_F(VIPTest, VIPIsOfferedToAFormerSubscriberEvenWithTheSwitchOff) {
    auto manager = Build();
    EXPECT_FALSE(manager->VIPEnabled());
    vip.SetSubscribed(true);
    // The subscription is over, but the fact that there was one stays, and that is enough for the
    // offer.
    vip.SetSubscribed(false);
    EXPECT_FALSE(manager->IsVIP());
    EXPECT_TRUE(manager->VIPEnabled());
    // A separate state, because vip has had a subscriber by now and would offer VIP whatever the
    // switch says.
    Testing::VIPState fresh;
    fresh.SetFeatureSwitch(true);
    EXPECT_TRUE(fresh.Manager().VIPEnabled()) << "the switch alone offers it";
}

TEST_F(VIPTest, ABoughtSubscriptionGrantsItsChests) {
    auto manager = Build();
    manager->BuySubscription(VIPSubscriptionType::VIPMonthly);
    EXPECT_EQ(State().Balance()->GetValue(VIPGameManager::SilverChestCurrency), 2);
    manager->BuySubscription(VIPSubscriptionType::VIPYearly);
    EXPECT_EQ(State().Balance()->GetValue(VIPGameManager::PlatinumChestCurrency), 1);
    // This value grants no silver chests: the balance stays at the 2 from the monthly purchase.
    manager->BuySubscription(static_cast<VIPSubscriptionType>(7));
    EXPECT_EQ(State().Balance()->GetValue(VIPGameManager::SilverChestCurrency), 2);
}

TEST_F(VIPTest, AtDoubleSpeedAnHourOfVIPTimePassesInHalfAnHour) {
    auto manager = Build();
    // Gives the VIP clock about 100 seconds at normal speed first. If the new scale were applied
    // to the whole elapsed time, before would read about 200.
    Pass(100);
    vip.SetSubscribed(true);
    const double before = timing.VIPGameTime();
    const double gameBefore = timing.GameTime();
    // 1800 seconds at scale 2.0 add 3600 to the VIP clock and 1800 to the game clock.
    Pass(1800);
    EXPECT_NEAR(timing.VIPGameTime() - before, 3600.0, 1e-3);
    EXPECT_NEAR(timing.GameTime() - gameBefore, 1800.0, 1e-3) << "the ordinary clock keeps its pace";
    EXPECT_GE(before, 99.0) << "the time reached before the change does not jump";
    EXPECT_LE(before, 101.0);
}

// ---- the subscription manager ----

TEST_F(VIPTest, AStoredSubscribedFlagWithoutAnActiveSubscriptionReadsFalse) {
    StorageDictionary storage;
    // The flag claims a subscription that the store does not have; the store decides.
    storage.Set("IsVIP", true);
    VIPSubscriptionManager manager(storage, vip.store);
    EXPECT_FALSE(manager.IsSubscribed());
    manager.Serialize();
    // The default is true, so this passes only if false was really written.
    EXPECT_FALSE(storage.Get<bool>("IsVIP", true));
}

TEST_F(VIPTest, OneActiveAndOneEndedSubscriptionAreBothReported) {
    auto yearly = std::make_shared<Korv5StoreProduct>("vip_yearly", Decimal::One, "$ 1.00");
    yearly->SetCategory(StoreProductCategory::VIP);
    auto monthly = vip.store.FindProduct(Testing::VIPState::MonthlyProduct);
    // Replaces the catalogue, so the monthly product is looked up beforehand and passed in again.
    vip.store.SetCatalogue({monthly, yearly});
    vip.SetSubscribed(true);
    vip.billing.info["vip_yearly"] = {DateTime::UtcNow() - TimeSpan::FromDays(2), false, true};
    // Changed billing info takes effect once the product is updated from it.
    vip.store.Subscriptions().UpdateProduct("vip_yearly", &vip.billing);
    VIPSubscriptionManager& manager = *vip.subscriptions;
    EXPECT_TRUE(manager.IsSubscribed());
    EXPECT_TRUE(manager.SubscriptionHasEnded());
    EXPECT_EQ(manager.VIPSubscriptions().size(), 2u);
    // The yearly end is two days past, so the latest end has to be the monthly one.
    EXPECT_EQ(manager.LatestSubscriptionEndTime(), vip.billing.info[Testing::VIPState::MonthlyProduct].endDateTime);
}

TEST_F(VIPTest, ASubscriptionActiveAgainAfterALapseIsAnnouncedAgain) {
    VIPSubscriptionManager& manager = *vip.subscriptions;
    std::vector<bool> changes;
    int shownChanges = 0;
    auto a = manager.IsSubscribedChangedEvent.Subscribe([&](bool on) { changes.push_back(on); });
    auto b = manager.SubscriptionEndedPopupShownChangedEvent.Subscribe([&] { ++shownChanges; });
    vip.SetSubscribed(true);
    vip.SetSubscribed(false);
    EXPECT_TRUE(manager.ShouldShowSubscriptionEndedPopup());
    manager.HasShownSubscriptionEndedPopup();
    EXPECT_FALSE(manager.ShouldShowSubscriptionEndedPopup());
    // Drops what the first subscription and its lapse announced, so the checks below cover the
    // return alone.
    changes.clear();
    shownChanges = 0;
    vip.SetSubscribed(true);
    // The same billing info a second time: no change, so nothing more may be announced.
    vip.store.Subscriptions().UpdateProduct(Testing::VIPState::MonthlyProduct, &vip.billing);
    EXPECT_EQ(changes, std::vector<bool>{true}) << "once";
    // Subscribing again resets the shown mark, so that a later lapse can bring up its popup again.
    EXPECT_FALSE(manager.SubscriptionEndedPopupShown());
    EXPECT_EQ(shownChanges, 1);
    EXPECT_TRUE(manager.HasBeenSubscribed());
    StorageDictionary storage;
    // Built over empty storage while the subscription is active: the state is read from the store
    // at construction, without waiting for an event.
    VIPSubscriptionManager later(storage, vip.store);
    EXPECT_TRUE(later.IsSubscribed());
}

TEST_F(VIPTest, SubscriptionsOfOtherOrUnknownProductsAreIgnored) {
    auto gold = std::make_shared<Korv5StoreProduct>("gold_sub", Decimal::One, "$ 1.00");
    gold->SetCategory(StoreProductCategory::Shop);
    vip.store.SetCatalogue({vip.store.FindProduct(Testing::VIPState::MonthlyProduct), gold});
    for (const char* id : {"gold_sub", "not_in_catalogue"}) {
        // Both ends lie 30 days ahead, so these would count as active if the category or the
        // missing product were not checked.
        vip.billing.info[id] = {DateTime::UtcNow() + TimeSpan::FromDays(30), false, false};
        vip.store.Subscriptions().UpdateProduct(id, &vip.billing);
    }
    EXPECT_FALSE(vip.subscriptions->IsSubscribed());
    EXPECT_TRUE(vip.subscriptions->VIPSubscriptions().empty());
}

TEST_F(VIPTest, EveryInitialisationOfTheStoreRebuildsTheList) {
    IAPStore store;  // not initialised yet
    Testing::SubscriptionBilling billing;
    billing.info[Testing::VIPState::MonthlyProduct] = {DateTime::UtcNow() + TimeSpan::FromDays(30), false, false};
    // The record exists before the catalogue does. Without a product its category is unknown, so
    // the manager cannot count it yet.
    store.Subscriptions().UpdateProduct(Testing::VIPState::MonthlyProduct, &billing);
    VIPSubscriptionManager manager(StorageDictionary(), store);
    EXPECT_FALSE(manager.IsSubscribed()) << "no catalogue yet";
    auto monthly = std::make_shared<Korv5StoreProduct>(Testing::VIPState::MonthlyProduct, Decimal::One, "$ 1.00");
    monthly->SetCategory(StoreProductCategory::VIP);
    store.SetCatalogue({monthly});
    EXPECT_TRUE(manager.IsSubscribed());
    // An empty catalogue has to empty the list too: it is built anew, not added to.
    store.SetCatalogue({});
    EXPECT_FALSE(manager.IsSubscribed()) << "initialised again, without the product";
}

TEST_F(VIPTest, ASubscriptionFirstBoughtInThisRunMakesThePlayerVIPAtOnce) {
    auto manager = Build();
    // Guards the point of the test: with no record at construction, the manager must also follow
    // one that is created later.
    ASSERT_TRUE(vip.store.Subscriptions().AllSubscriptions().empty());
    vip.SetSubscribed(true);  // the store makes the subscription's record now
    EXPECT_TRUE(manager->IsVIP());
}

}  // namespace
}  // namespace Korv
