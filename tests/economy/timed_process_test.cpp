/*
 * Checks the processes that run for a set time and can be finished early for gold: their price,
 * their end states, their stored form, and the popup request and timer view that follow them. The
 * tests move an engine clock by hand and then ask the process how it stands. Prices come from the
 * whole seconds left, scaled by a multiplier from the test's Multipliers(), while speed-ups are
 * paid from the balance in State(). VIP processes run on a clock with its own time scale, so the
 * same engine time can end one of them and leave a normal process running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "economy/GoldCostUtility.h"
#include "economy/SpeedupPopupRequest.h"
#include "economy/UpspeedableProcessBase.h"
#include "economy/UpspeedableProcessView.h"
#include "engine/GameObject.h"
#include "support/economy/EconomyTestSupport.h"

using namespace Korv;
using Korv::Testing::CurrenciesOf;
using Korv::Testing::EconomyTest;

namespace {

// Owns the clocks that every process in a test shares, so processes created at different moments
// can be compared on one timeline.
class TimedProcessTest : public EconomyTest {
protected:
    TimedProcessTest() {
        Frames(1, 0.0);  // the trusted clock's host starts counting
    }
    // Advances in steps of dt, and a span that is no multiple of dt is overshot by part of a step.
    // The small tolerance stops rounding in the running sum from adding a step: ten steps of 0.1
    // add up to slightly less than 1.
    void Seconds(double s, double dt = 0.5) {
        for (double t = 0; t < s - 1e-9; t += dt) engine->Advance(dt);
    }
    std::shared_ptr<VIPUpspeedableProcess> Vip(double duration) {
        return std::make_shared<VIPUpspeedableProcess>(timing, Multipliers(), State(), duration,
                                                       CurrenciesSpentReason::SpeedupBuild);
    }
    // Feeds the multiplier in as text, through the same call that takes a pulled response.
    void SetUpspeedMultiplier(const char* value) {
        Multipliers().HandlePullResponse({{"upspeedGoldCostMultiplier", value}});
    }
    Timing timing{StorageDictionary()};
};

}  // namespace

TEST_F(TimedProcessTest, SpeedupPriceFollowsTheBucketOfTheWholeSecondsLeft) {
    struct Case {
        std::int64_t seconds;
        std::int64_t gold;
    };
    // The upper bound of a bucket belongs to it: 3600 s costs 1 gold and 3601 s costs 2, just as 8
    // hours cost 5 and one second more costs 6. Zero and negative times cost the minimum of 1, and
    // long times stop at 30. The last case is about 3.6 million million seconds, far beyond 32
    // bits.
    for (Case c : {Case{-5, 1}, Case{0, 1}, Case{3600, 1}, Case{3601, 2}, Case{3599, 1}, Case{8 * 3600, 5},
                   Case{8 * 3600 + 1, 6}, Case{400 * 3600, 30}, Case{INT64_C(999999999) * 3600 + 1, 30}}) {
        EXPECT_EQ(GoldCostUtility::GetSpeedupCostGoldForSeconds(Multipliers(), c.seconds), c.gold) << c.seconds;
    }
    // A process truncates its time left towards zero: 3599.9 s is 3599.
    auto process = Vip(3599.9);
    EXPECT_EQ(process->UpspeedCost(), Currency::GoldCurrency(1));
}

TEST_F(TimedProcessTest, AMultiplierRoundsHalfToEvenButNeverBelowOneGold) {
    SetUpspeedMultiplier("0.5");
    struct Case {
        std::int64_t seconds;
        std::int64_t gold;
    };
    // The 5-, 7- and 1-gold buckets: 2.5 → 2, 3.5 → 4, 0.5 → 0 raised to 1.
    for (Case c : {Case{8 * 3600, 2}, Case{17 * 3600, 4}, Case{60, 1}}) {
        EXPECT_EQ(GoldCostUtility::GetSpeedupCostGoldForSeconds(Multipliers(), c.seconds), c.gold) << c.seconds;
    }
}

TEST_F(TimedProcessTest, MissingCashCostsItsShareOfTheGoldPrice) {
    struct Case {
        std::int64_t cash, cost;
        std::int32_t maxGold;
        std::int64_t gold;
    };
    // With 250 of 1000 in hand, 750 is missing, which is three quarters of 10 gold: 7.5, charged
    // as 8. Holding nothing costs the full 10. Enough cash, a cost of zero or a negative cost
    // gives 0, so there is neither a division by zero nor a negative price.
    for (Case c : {Case{250, 1000, 10, 8}, Case{1000, 1000, 10, 0}, Case{0, 0, 10, 0}, Case{0, 1000, 10, 10},
                   Case{2000, 1000, 10, 0}, Case{5, -1, 10, 0}}) {
        EXPECT_EQ(GoldCostUtility::GetGoldCostForMissingCash(c.cash, c.cost, c.maxGold), c.gold)
            << c.cash << " of " << c.cost;
    }
}

TEST_F(TimedProcessTest, ProcessFlagsThroughTheirEndStates) {
    // Duration 0: done at once, priced at the minimum.
    auto zero = Vip(0);
    // Elapsed over duration would be 0 / 0 here, so a process without length has to count as
    // complete.
    EXPECT_FLOAT_EQ(zero->CompletionPercentage(), 1.0f);
    EXPECT_FALSE(zero->IsRunning());
    EXPECT_EQ(zero->UpspeedCost(), Currency::GoldCurrency(1));

    // Cancel, then a free speed-up clears the cancel.
    auto cancelled = Vip(100);
    EXPECT_TRUE(cancelled->IsRunning());
    cancelled->Cancel();
    EXPECT_FALSE(cancelled->IsRunning());
    EXPECT_FALSE(cancelled->CanSpeedup());
    // Works although CanSpeedup() has just said no: the free path does not ask that question, and
    // it leaves the process finished, not cancelled.
    cancelled->FreeSpeedup();
    EXPECT_TRUE(cancelled->Speedupped);
    EXPECT_FALSE(cancelled->Cancelled);

    // Override on a finished process makes it run again.
    auto finished = Vip(2);
    Seconds(3);
    EXPECT_FALSE(finished->IsRunning());
    finished->OverrideDuration(10);
    EXPECT_TRUE(finished->IsRunning());
    EXPECT_DOUBLE_EQ(finished->Duration(), 10.0);
    // Brings the total to 13 s since the process was created, past its new end.
    Seconds(10);
    EXPECT_FALSE(finished->IsRunning());
}

TEST_F(TimedProcessTest, FinishingEarlyAtHalfTimeReportsHalfAndShrinksTheDuration) {
    auto process = Vip(10);
    std::vector<float> heard;
    process->UpspeededEvent.Add([&](float from) { heard.push_back(from); });
    Seconds(5);
    process->FreeSpeedup();
    ASSERT_EQ(heard.size(), 1u);
    // The event carries the fraction reached before the speed-up, 5 of 10 seconds, so a listener
    // can tell where the progress stood. Asking the process afterwards gives 1.
    EXPECT_FLOAT_EQ(heard[0], 0.5f);
    EXPECT_FLOAT_EQ(process->CompletionPercentage(), 1.0f);
    // The end moves to the present moment, which is why the duration becomes the 5 s that really
    // passed and the completion reads as full.
    EXPECT_DOUBLE_EQ(process->Duration(), 5.0);
    EXPECT_FALSE(process->IsRunning());
}

TEST_F(TimedProcessTest, PaidSpeedupSpendsGoldOnlyWhileTheProcessRuns) {
    State().EarnCurrencies(CurrenciesOf({{"Gold", 10}}), CurrenciesEarnedReason::CheatMenu, FlyingCurrenciesData{});
    auto process = Vip(2 * 3600);  // 2 gold
    EXPECT_TRUE(process->PaidSpeedup());
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 8);
    EXPECT_TRUE(process->Speedupped);

    // Just after the end a tap on a stale button costs nothing.
    auto ended = Vip(1);
    Seconds(2);
    // PaidSpeedup checks that the process is running before it takes gold, so a refusal leaves
    // both the balance and the Speedupped flag alone.
    EXPECT_FALSE(ended->PaidSpeedup());
    EXPECT_FALSE(ended->Speedupped);
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 8);

    // Short of gold: refused, still running.
    auto dear = Vip(400 * 3600);  // 30 gold
    // 8 gold against a price of 30: nothing is taken in part.
    EXPECT_FALSE(dear->PaidSpeedup());
    EXPECT_TRUE(dear->IsRunning());
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 8);
}

TEST_F(TimedProcessTest, VipProcessRunsOnTheVipClockAndResumesAWaitingRoutine) {
    // At double speed the 5.5 s below are 11 VIP seconds, enough to end a 10 s VIP process, while
    // the normal one is only 5.5 s into its 10.
    timing.SetTimeScale(DeltaTimeType::VIPGame, 2.0);
    auto vip = Vip(10);
    auto normal = std::make_shared<NormalUpspeedableProcess>(timing, Multipliers(), State(), 10,
                                                             CurrenciesSpentReason::SpeedupAirship);
    RoutineRunner runner("Test");
    bool resumed = false;
    struct Wait {
        // A static function with parameters, because a coroutine keeps copies of its parameters in
        // its frame; captures of a lambda would be lost with the lambda. The process is held by
        // value and so stays alive while the routine waits on it.
        static Routine On(std::shared_ptr<UpspeedableProcessBase> p, bool* done) {
            co_yield p;
            *done = true;
        }
    };
    runner.StartRoutine(Wait::On(vip, &resumed));
    Seconds(5.5);
    EXPECT_FALSE(vip->IsRunning());
    EXPECT_TRUE(normal->IsRunning());
    // Gives the routine a turn after the process has ended, as it resumes on a frame and not at
    // the moment of the end.
    Frames(1);
    EXPECT_TRUE(resumed);
    runner.Release();
}

TEST_F(TimedProcessTest, StoredFormRoundTripsAndKeepsTheClockVariant) {
    auto process = Vip(100);
    // Cancelled before storing, so that the round trip has a flag to carry that differs from the
    // default.
    process->Cancel();
    StorageDictionary stored = process->Serialize();
    EXPECT_EQ(stored.Get<int>(UpspeedableProcessBase::SpeedupCurrenciesSpentReasonKey, 0),
              static_cast<int>(CurrenciesSpentReason::SpeedupBuild));
    VIPUpspeedableProcess back(stored, timing, Multipliers(), State());
    // Start and end are stored as points in time, so a restored process keeps its place on the
    // clock and does not begin anew.
    EXPECT_DOUBLE_EQ(back.StartTime, process->StartTime);
    EXPECT_DOUBLE_EQ(back.EndTime, process->EndTime);
    EXPECT_TRUE(back.Cancelled);
    EXPECT_FALSE(back.Speedupped);
    EXPECT_EQ(back.SpeedupCurrenciesSpentReason(), CurrenciesSpentReason::SpeedupBuild);

    // An empty dictionary must still give a usable process: its end lies at 0 and no flag is set.
    VIPUpspeedableProcess empty(StorageDictionary(), timing, Multipliers(), State());
    EXPECT_DOUBLE_EQ(empty.EndTime, 0.0);
    EXPECT_FALSE(empty.Cancelled);
}

TEST_F(TimedProcessTest, SpeedupRequestIsValidWhileItsProcessRuns) {
    auto process = Vip(5);
    bool stopped = false;
    auto request = std::make_shared<SpeedupPopupRequest>(process, "building_construction");
    request->SetTexts("Title", "Sub").SetCancelButton("stop", "", [&] { stopped = true; });
    EXPECT_TRUE(request->IsValid());
    EXPECT_FALSE(request->Enqueue());
    ASSERT_TRUE(request->CancelButton.has_value());
    request->CancelButton->Action();
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(request->IconSettings.has_value());
    Seconds(6);
    EXPECT_FALSE(request->IsValid());
    // A request without a process reports itself invalid, so callers can ask before they look at
    // the process.
    EXPECT_FALSE(SpeedupPopupRequest(nullptr, "airship").IsValid());
}

TEST_F(TimedProcessTest, ViewCallsBackEachSecondOfItsClockOnceAtTheEndAndAfterAPaidSpeedup) {
    timing.SetTimeScale(DeltaTimeType::VIPGame, 2.0);
    auto* view = GameObject::Create("Timer")->AddComponent<UpspeedableProcessView>();
    auto process = Vip(4);
    int calls = 0;
    view->Initialize(timing, process, [&](const UpspeedableProcessPtr& p) {
        EXPECT_EQ(p, process);
        ++calls;
    });
    Frames(1);
    EXPECT_EQ(calls, 1) << "at once";
    Seconds(1);  // two VIP seconds
    // The call at binding plus one for each of the two VIP seconds; on the normal clock it would
    // be 2.
    EXPECT_EQ(calls, 3);
    Seconds(2);  // ended: one last call, then quiet
    // Taken as a reading, not a fixed number, since what matters is that the count stays still
    // once the process is over.
    const int atEnd = calls;
    Seconds(3);
    EXPECT_EQ(calls, atEnd);
    EXPECT_FALSE(process->IsRunning());

    // Re-bound to a normal process: the old timer is gone.
    State().EarnCurrencies(CurrenciesOf({{"Gold", 3}}), CurrenciesEarnedReason::CheatMenu, FlyingCurrenciesData{});
    auto normal = std::make_shared<NormalUpspeedableProcess>(timing, Multipliers(), State(), 100,
                                                             CurrenciesSpentReason::SpeedupAirship);
    // Cleared so that only calls from the new binding count; a timer left over from the first one
    // would go unseen in the old total.
    calls = 0;
    view->Initialize(timing, normal, [&](const UpspeedableProcessPtr&) { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 1);
    view->OnSpeedupClicked();
    // The paid speed-up reports at once, without waiting for the next second. With 100 s left the
    // price is 1 gold, which takes the balance from 3 to 2.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(normal->Speedupped);
    EXPECT_EQ(State().Balance()->GetValue("Gold"), 2);
    view->OnSpeedupClicked();  // ended: refused, no call
    EXPECT_EQ(calls, 2);
    view->Deinitialize();
    Seconds(2);
    EXPECT_EQ(calls, 2);
}
