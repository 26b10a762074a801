// Commercial buildings: jobs and profit per level and boost, the employees
// routine, the profit loop and its three waits, tap and hold collection,
// conversions and the presents event, and the stored keys.
#include <gtest/gtest.h>

#include <limits>

#include "buildings/BuildingKindsFixture.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "buildings/FullProfitCollectBehaviour.h"
#include "buildings/MultiTapProfitCollectBehaviour.h"
#include "core/Log.h"
#include "buildings/CurrencyConversionButton.h"
#include "economy/CurrencyConversionLine.h"
#include "economy/CurrencyConversionProperties.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "ui/KorvButton.h"
#include "economy/CurrencyConversionsProperties.h"
#include "economy/UpspeedableProcessBase.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// Puts buildings, people and employees in place directly, so that a test can reach a given
// staffing without waiting for the randomly timed employees routine. Profit cycles, conversions
// and upgrades then run on the manual clock.
class CommercialBuildingTest : public BuildingKindsTest {
protected:
    // A bakery at (3,3) with a road beside it.
    std::shared_ptr<CommercialBuilding> Bakery(GridIndex index = GridIndex(3, 3)) {
        // This single road tile is the bakery's whole connection. For the default index it lies at
        // (4,3), the tile that the test of leaving employees takes away.
        LayRoad(GridIndex(index.u + 1, index.v));
        return Place<CommercialBuilding>("bakery", index);
    }
    // Residents the employees routine can hire.
    void Population(int people) { Live().IslandState().AddPopulation(people); }
    // Calls the routine's step directly and so skips its random waits. A step changes the staff by
    // at most one, and surplus steps do nothing: five steps with three people give three
    // employees.
    void Hire(CommercialBuilding& building, int times) {
        for (int i = 0; i < times; ++i) building.UpdateEmployees();
    }
    // An unknown name throws, so a misspelt conversion fails the test at once with its name.
    const CurrencyConversionProperties& Conversion(const std::string& name) {
        for (const auto& c : Properties().Fixed<Slots::CurrencyConversionsProperties>()->CurrencyConversionProperties()) {
            if (c->BaseKey() == name) return *c;
        }
        throw std::runtime_error("no conversion " + name);
    }
    // Runs the frames of one whole profit cycle of the bakery (60 s).
    void OneCycle() { Seconds(60.25); }
};

}  // namespace

TEST_F(CommercialBuildingTest, JobsAndProfitFollowTheLevelAndTheClampedBoost) {
    auto office = Place<CommercialBuilding>("office", GridIndex(6, 6));
    struct Case {
        int addBoost;
        int jobs;
        std::int64_t cash;
    };
    // 5 + ceil(2.5) = 8; 150 % counts as 100 %.
    for (Case c : {Case{0, 5, 40}, Case{50, 8, 60}, Case{100, 10, 80}, Case{-150, 5, 40}}) {
        // The additions build on one another, giving totals of 0, 50, 150 and 0. The clamp applies
        // when jobs and profit are worked out, not to the stored total: had 150 been cut to 100 in
        // storage, taking 150 away would not lead back to 0. The island's and the state's job
        // counters must follow each change.
        office->AddBoostPercentage(c.addBoost);
        EXPECT_EQ(office->MaxEmployees(), c.jobs) << office->TotalBoostedPercentage();
        EXPECT_EQ(office->CurrentProfit()->GetValue("Cash"), c.cash) << office->TotalBoostedPercentage();
        EXPECT_EQ(Live().IslandState().Jobs(), c.jobs);
        EXPECT_EQ(State().GlobalJobs().Value(), c.jobs);
    }
    EXPECT_EQ(office->UnboostedMaxEmployees(), 5);
    EXPECT_EQ(office->ExtraEmployeesNextLevel(), 2);
    EXPECT_TRUE(office->ExtraProfitNextLevel()->Equals(*CurrenciesOf({{"Cash", 20}})));
}

TEST_F(CommercialBuildingTest, ProfitIsTheStaffedShareOfTheCurrentProfit) {
    auto bakery = Bakery();
    Population(3);
    // Two steps more than there are people, to show that hiring stops at the population although
    // the bakery has six jobs.
    Hire(*bakery, 5);
    EXPECT_EQ(bakery->Employees(), 3) << "no more employees than the city's population";
    EXPECT_EQ(State().GlobalEmployees().Value(), 3);
    // 3 of 6 jobs of 100 cash and 10 XP.
    EXPECT_TRUE(bakery->Profit()->Equals(*CurrenciesOf({{"Cash", 50}, {"XP", 5}})));

    Multipliers().HandlePullResponse({{"commercialBuildingProfitMultiplier", "2"}});
    // The multiplier reaches a building that already stands, and it scales XP as well as cash: 100
    // becomes 200 and 10 becomes 20.
    EXPECT_TRUE(bakery->CurrentProfit()->Equals(*CurrenciesOf({{"Cash", 200}, {"XP", 20}})));
}

// A server may send any factor: prices and profits past the 64-bit range
// are held at the limit, and the profit routine goes on cycle after cycle.
TEST_F(CommercialBuildingTest, AHugeServerMultiplierHoldsProfitsAndPricesAtTheLimitAndTheCyclesGoOn) {
    // The factor below is 10 to the power 21, while this limit is about 9.2 times 10 to the power
    // 18, so even an amount of 1 passes it once multiplied.
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    auto bakery = Bakery();
    Population(6);
    Hire(*bakery, 6);
    Multipliers().HandlePullResponse({{"commercialBuildingProfitMultiplier", "1000000000000000000000"},
                                      {"xpMultiplier", "1000000000000000000000"},
                                      {"commercialCashCostUpgradeMultiplier", "1000000000000000000000"},
                                      {"commercialInstantGoldCostUpgradeMultiplier", "1000000000000000000000"},
                                      {"upspeedGoldCostMultiplier", "1000000000000000000000"}});
    EXPECT_EQ(bakery->CurrentProfit()->GetValue("Cash"), max);
    EXPECT_EQ(bakery->CurrentProfit()->GetValue("XP"), max);
    EXPECT_EQ(bakery->UpgradeCost().Value, max);
    EXPECT_EQ(bakery->UpgradeInstantCost().Value, max);
    ASSERT_NE(bakery->ProfitProcess(), nullptr);
    EXPECT_EQ(bakery->ProfitProcess()->UpspeedCost().Value, max);
    // The first collect fills the balance to the limit. The second adds a huge profit to a balance
    // already full, which must stay there and not wrap round to a negative number.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        OneCycle();
        ASSERT_EQ(bakery->ProfitRoutineState(), CommercialBuilding::ProfitRoutineStateType::WaitForCollect);
        bakery->OnPressed();
        EXPECT_EQ(Balance("Cash"), max);
        // The new cycle is started by the profit routine, not by the tap itself, so the clock has
        // to move a little before the process exists.
        Seconds(0.25);
        ASSERT_NE(bakery->ProfitProcess(), nullptr) << "the routine stopped";
    }
}

TEST_F(CommercialBuildingTest, EmployeesLeaveWhenTheCityHasTooFewPeopleOrTheRoadGoes) {
    auto bakery = Bakery();
    Population(4);
    Hire(*bakery, 4);
    ASSERT_EQ(bakery->Employees(), 4);
    std::vector<std::pair<int, int>> changes;
    Subscription s = bakery->EmployeeCountChangedEvent.Subscribe([&](int count, int diff) { changes.emplace_back(count, diff); });
    // A negative amount takes people away, leaving two for four employees. The three steps then go
    // 4 to 3, 3 to 2 and no change, which is why two events are expected.
    Live().IslandState().AddPopulation(-2);
    Hire(*bakery, 3);
    EXPECT_EQ(bakery->Employees(), 2) << "one per step while population < employees, then none";
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, -1}, {2, -1}}));

    // Two people would still be enough for the two employees, so their leaving from here on is due
    // to the missing road alone.
    Live().RemoveRoad(*Live().GetRoad(GridIndex(4, 3)));
    ASSERT_FALSE(bakery->HasRoad());
    Hire(*bakery, 5);
    EXPECT_EQ(bakery->Employees(), 0);
    EXPECT_EQ(State().GlobalEmployees().Value(), 0);
}

TEST_F(CommercialBuildingTest, TheEmployeesRoutineWaitsShortAfterAChangeAndLongOtherwise) {
    // Set up before the kiosk is placed, because placing it starts the routine that takes the
    // first queued wait.
    RecordingRandom random;
    random.QueueFloat(1.0f);  // after the start, counted as a change
    random.QueueFloat(2.0f);  // after the hire
    random.QueueFloat(5.0f);  // after a step that changed nothing
    // No road is laid here and the kiosk still hires, unlike the bakery, which loses its staff
    // without one.
    auto kiosk = Place<CommercialBuilding>("kiosk", GridIndex(2, 2));
    Population(1);
    // Passes the first queued wait of 1 second, after which the routine hires. The next advance of
    // 2.25 seconds passes the queued 2 seconds, and that step finds nothing to change.
    Seconds(1.25);
    EXPECT_EQ(kiosk->Employees(), 1);
    Seconds(2.25);
    EXPECT_EQ(kiosk->Employees(), 1) << "population equal to employees: no change";
    std::vector<std::string> waits;
    // Keeps the float draws, which are the ones that choose waits, and leaves out other kinds of
    // draw.
    for (const RandomDraw& d : random.Draws()) {
        if (d.kind == RandomDraw::Kind::Float) waits.push_back(d.Describe());
    }
    ASSERT_GE(waits.size(), 3u);
    // The recorded text shows the range asked for, not the queued value, so this checks the
    // routine's choice between 1 to 3 and 2 to 30 seconds. Further draws may follow, hence the
    // comparison of the first three.
    EXPECT_EQ(std::vector<std::string>(waits.begin(), waits.begin() + 3),
              (std::vector<std::string>{"float[1,3]", "float[1,3]", "float[2,30]"}));
}

TEST_F(CommercialBuildingTest, ACycleEndsInAFullProfitThatATapCollects) {
    auto bakery = Bakery();
    Population(6);
    Hire(*bakery, 6);
    // Follows the latest event: the behaviour when a profit becomes ready, and null once it has
    // been collected, which lets a listener clear what it shows.
    ProfitCollectBehaviour* ready = nullptr;
    Subscription s = bakery->AvailableProfitChangedEvent.Subscribe([&](ProfitCollectBehaviour* b) { ready = b; });
    ASSERT_NE(bakery->ProfitProcess(), nullptr);
    EXPECT_NEAR(bakery->ProfitTimeLeft(), 60.0, 0.01);
    OneCycle();
    auto* full = dynamic_cast<FullProfitCollectBehaviour*>(bakery->ProfitCollectBehaviour().get());
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(ready, full);
    EXPECT_TRUE(full->Maxed()) << "fully staffed at the end of the cycle";
    EXPECT_EQ(bakery->ProfitRoutineState(), CommercialBuilding::ProfitRoutineStateType::WaitForCollect);
    EXPECT_EQ(bakery->ProfitProcess(), nullptr) << "the next cycle waits for the tap";

    // Read after the cycle and before the tap, so that the difference below is what the tap paid:
    // 100 cash, the full profit for six of six jobs.
    const std::int64_t cash = Balance("Cash");
    std::vector<std::int64_t> collected;
    Subscription c = bakery->ProfitCollectedEvent.Subscribe(
        [&](CurrenciesPtr profit, Decimal, int multiplier) { collected = {profit->GetValue("Cash"), multiplier}; });
    bakery->OnPressed();
    EXPECT_EQ(Balance("Cash"), cash + 100);
    EXPECT_EQ(collected, (std::vector<std::int64_t>{100, 1}));
    EXPECT_EQ(Stats().TimesCollected().Value(), 1);
    EXPECT_EQ(telemetry.Steps().back().name, "profit_collected");
    Seconds(0.25);
    EXPECT_EQ(ready, nullptr);
    ASSERT_NE(bakery->ProfitProcess(), nullptr) << "a new cycle after the collect";
}

// A save skips removing the entries it knows are gone, so each save is
// taken twice: an entry that a save removed comes back with the next cycle
// or profit, and one that ends goes from the next save.
TEST_F(CommercialBuildingTest, EachSaveHoldsTheCycleAndProfitOfItsTime) {
    auto bakery = Bakery();
    Population(6);
    Hire(*bakery, 6);
    // Returns which of the four keys a save holds, in the order listed in the loop, so the
    // positions in Entries mean process, conversion, behaviour and behaviour type.
    auto saved = [&] {
        std::vector<bool> first, second;
        for (auto* entries : {&first, &second}) {
            const StorageDictionary s = bakery->Serialize();
            for (std::string_view key : {CommercialBuilding::ProfitProcessKey, CommercialBuilding::CurrencyConversionKey,
                                         CommercialBuilding::ProfitCollectBehaviourKey,
                                         CommercialBuilding::ProfitCollectBehaviourTypeKey})
                entries->push_back(s.Contains(key));
        }
        // Saving must not alter what the next save holds while nothing happens in between.
        EXPECT_EQ(first, second);
        return first;
    };
    using Entries = std::vector<bool>;
    ASSERT_NE(bakery->ProfitProcess(), nullptr);
    EXPECT_EQ(saved(), (Entries{true, false, false, false})) << "a cycle runs";
    // The process has ended and the waiting profit takes its place, so the process entry written
    // by the earlier saves must be gone from this one.
    OneCycle();
    ASSERT_EQ(bakery->ProfitProcess(), nullptr);
    EXPECT_EQ(saved(), (Entries{false, false, true, true})) << "the profit waits";
    bakery->OnPressed();
    Seconds(0.25);
    ASSERT_NE(bakery->ProfitProcess(), nullptr);
    EXPECT_EQ(saved(), (Entries{true, false, false, false})) << "collected, the next cycle runs";
}

TEST_F(CommercialBuildingTest, AnUnstaffedCycleGivesNothingAndTheNextStartsAtOnce) {
    auto kiosk = Place<CommercialBuilding>("kiosk", GridIndex(2, 2));
    // Kept so that the process found after the cycle can be told from the one that ran during it.
    auto first = kiosk->ProfitProcess();
    Seconds(30.25);
    EXPECT_EQ(kiosk->ProfitCollectBehaviour(), nullptr);
    ASSERT_NE(kiosk->ProfitProcess(), nullptr);
    EXPECT_NE(kiosk->ProfitProcess(), first);
    // The kiosk's cycle lasts 30 seconds. With 30.25 gone, more than 29 left means that the new
    // cycle began right after the old one, without waiting for a tap.
    EXPECT_GT(kiosk->ProfitTimeLeft(), 29.0);

    // Partly staffed at the end: a profit, not maxed.
    Population(1);
    // With a population of 1 the staff stays at one, even though the employees routine goes on
    // running during the cycle.
    Hire(*kiosk, 1);
    Seconds(30.25);
    auto* full = dynamic_cast<FullProfitCollectBehaviour*>(kiosk->ProfitCollectBehaviour().get());
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(full->Maxed());
    EXPECT_EQ(full->Profit()->GetValue("Cash"), 5);
}

TEST_F(CommercialBuildingTest, AConversionReplacesTheCycleAndIsHeldOutInPortions) {
    auto bakery = Bakery();
    ASSERT_NE(bakery->ProfitProcess(), nullptr);
    // Held on to because the building lets go of the process when the conversion begins, and its
    // cancelled flag is read afterwards.
    auto cycle = bakery->ProfitProcess();
    std::vector<bool> states;
    Subscription s = bakery->CurrencyConversionStateChangedEvent.Subscribe([&](bool on) { states.push_back(on); });
    // The price is taken at the start of the conversion, so the balance is noted before the call.
    const std::int64_t cash = Balance("Cash");
    bakery->StartCurrencyConversion(Conversion("cashForGold"));
    EXPECT_EQ(Balance("Cash"), cash - 100);
    EXPECT_TRUE(cycle->Cancelled) << "the cycle's time is lost";
    EXPECT_EQ(bakery->ProfitProcess(), nullptr);
    ASSERT_TRUE(bakery->IsConverting());
    EXPECT_TRUE(bakery->CurrencyConversionProcess()->ToCurrencies()->Equals(*CurrenciesOf({{"Gold", 15}})))
        << "10 gold times the building's 1.5";
    // A running conversion blocks upgrading, demolishing and storing, since it has been paid for
    // and its yield is still to come. Upgrading is allowed again at the end of the test.
    EXPECT_FALSE(bakery->CanUpgrade());
    EXPECT_FALSE(bakery->CanDemolish());
    EXPECT_FALSE(bakery->CanMoveToWarehouse());
    EXPECT_EQ(bakery->ApplyMultiplierToCurrencyConversion(Currency::GoldCurrency(10)), Currency::GoldCurrency(15));

    Seconds(300.25);
    // The 15 gold are not paid in one go: this behaviour gives them out 1 at a time, by tap or by
    // hold.
    auto* tap = dynamic_cast<MultiTapProfitCollectBehaviour*>(bakery->ProfitCollectBehaviour().get());
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->CollectAmount(), 1);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));

    // Holding collects at once and every 0.13 s of real time.
    const std::int64_t gold = Balance("Gold");
    bakery->OnPressDown(Vector2(100, 100));
    EXPECT_TRUE(bakery->IsCollecting());
    EXPECT_EQ(Balance("Gold"), gold + 1);
    // One portion comes from the press itself and one from each of the four frames, which makes 5.
    for (int i = 0; i < 4; ++i) engine->Advance(0.13);
    EXPECT_EQ(Balance("Gold"), gold + 5);
    // The distance counts from where the press began, at (100,100), so y = 159 is 59 pixels away
    // and y = 160 is 60.
    bakery->OnDrag(Vector2(100, 159));
    EXPECT_TRUE(bakery->IsCollecting()) << "59 pixels keep the hold";
    bakery->OnDrag(Vector2(100, 160));
    EXPECT_FALSE(bakery->IsCollecting()) << "60 pixels end it";
    // The same four frames as before, now paying nothing, show that the drag stopped the repeated
    // collecting.
    for (int i = 0; i < 4; ++i) engine->Advance(0.13);
    EXPECT_EQ(Balance("Gold"), gold + 5);

    // A short press still takes the portion given on pressing down, so the count goes from 5 to 6
    // before any time passes.
    bakery->OnPressDown(Vector2(0, 0));
    bakery->OnPressUp();
    EXPECT_FALSE(bakery->IsCollecting());
    EXPECT_EQ(Balance("Gold"), gold + 6);
    while (bakery->ProfitCollectBehaviour()) bakery->OnPressed();
    // Nine more taps took the rest, from 6 to 15. The behaviour goes away with the last portion,
    // which is what ended the loop.
    EXPECT_EQ(Balance("Gold"), gold + 15);
    Seconds(0.25);
    EXPECT_NE(bakery->ProfitProcess(), nullptr) << "a fresh cycle once every portion is taken";
    EXPECT_TRUE(bakery->CanUpgrade());
}

TEST_F(CommercialBuildingTest, AFullProfitNeverStartsAHold) {
    auto kiosk = Place<CommercialBuilding>("kiosk", GridIndex(2, 2));
    Population(2);
    Hire(*kiosk, 2);
    Seconds(30.25);
    ASSERT_NE(kiosk->ProfitCollectBehaviour(), nullptr);
    // Pressing down starts a hold for a yield given out in portions. A full profit is left for the
    // tap, so it cannot be taken by a press that turns into a drag.
    kiosk->OnPressDown(Vector2(0, 0));
    EXPECT_FALSE(kiosk->IsCollecting());
    EXPECT_NE(kiosk->ProfitCollectBehaviour(), nullptr) << "pressing down takes nothing";
}

TEST_F(CommercialBuildingTest, AConversionThatCannotBePaidChangesNothing) {
    auto bakery = Bakery();
    auto cycle = bakery->ProfitProcess();
    // Payment has to succeed before the running cycle is cancelled. In the other order a refused
    // conversion would still cost the player the time already run.
    bakery->StartCurrencyConversion(Conversion("presentsForTickets"));  // no presents
    EXPECT_FALSE(bakery->IsConverting());
    EXPECT_EQ(bakery->ProfitProcess(), cycle);
    EXPECT_FALSE(cycle->Cancelled);
}

// The event's tickets go with it; what was paid in lasting currency comes
// back, the event's own presents do not.
TEST_F(CommercialBuildingTest, TheEndOfThePresentsEventCancelsATicketConversionAndRefundsLastingCurrency) {
    State().EarnCurrencies(CurrenciesOf({{"Present", 5}}), CurrenciesEarnedReason::CheatMenu, FlyingCurrenciesData());
    auto bakery = Bakery();
    // Placed five cells further along with its own road, so both conversions can run side by side
    // and one change of the event must reach both.
    auto other = Bakery(GridIndex(3, 8));
    bakery->StartCurrencyConversion(Conversion("cashForTickets"));
    other->StartCurrencyConversion(Conversion("presentsForTickets"));
    // Read after both conversions were paid, so the 50 gained below is purely the refund of the
    // cash conversion.
    const std::int64_t cash = Balance("Cash");
    presents.Set(PresentsEvent::State::Expired);
    // Setting the event state cancels the process at once, but the building holds it until its
    // routine runs, hence the short advance before IsConverting is checked.
    EXPECT_TRUE(bakery->CurrencyConversionProcess()->Cancelled);
    EXPECT_EQ(Balance("Cash"), cash + 50);
    // The conversion paid in presents gives nothing back, and no presents remain from the five
    // earned above.
    EXPECT_EQ(Balance("Present"), 0);
    Seconds(0.25);
    EXPECT_FALSE(bakery->IsConverting());
    EXPECT_EQ(bakery->ProfitCollectBehaviour(), nullptr) << "a cancelled conversion yields nothing";
    EXPECT_NE(bakery->ProfitProcess(), nullptr);

    // A waiting ticket yield is dropped when the event ends.
    presents.Set(PresentsEvent::State::Enabled);
    bakery->StartCurrencyConversion(Conversion("cashForTickets"));
    // Finishes the conversion without its full running time. The routine then needs a moment to
    // turn the finished process into a yield that can be collected.
    bakery->SpeedupCurrencyConversion();
    EXPECT_EQ(telemetry.Steps().back().name, "currencyconversion_speedup");
    Seconds(0.25);
    ASSERT_NE(bakery->ProfitCollectBehaviour(), nullptr);
    // Uses Ended where the first half used Expired, so both states are covered. The yield goes
    // during the call, with no frame in between.
    presents.Set(PresentsEvent::State::Ended);
    EXPECT_EQ(bakery->ProfitCollectBehaviour(), nullptr);
}

TEST_F(CommercialBuildingTest, TheLastLevelHasNoExtras) {
    auto bakery = Place<CommercialBuilding>("bakery", GridIndex(3, 3));
    // Levels count from 0, and 2 is the bakery's last. There is no next level to compare with, so
    // the extras are empty and zero.
    bakery->SetCurrentLevel(2);
    EXPECT_TRUE(bakery->ExtraProfitNextLevel()->IsEmpty());
    EXPECT_EQ(bakery->ExtraEmployeesNextLevel(), 0);
    // A level below the first must give the same answer and must not be used as an index into the
    // per-level lists.
    bakery->SetCurrentLevel(-1);
    EXPECT_TRUE(bakery->ExtraProfitNextLevel()->IsEmpty());
    EXPECT_EQ(bakery->ExtraEmployeesNextLevel(), 0);
}

TEST_F(CommercialBuildingTest, UpgradingKeepsTheWaitingProfitAndCountsTheNewCycleFromTheCompletion) {
    auto bakery = Bakery();
    Population(6);
    Hire(*bakery, 6);
    OneCycle();
    ASSERT_NE(bakery->ProfitCollectBehaviour(), nullptr);
    auto waiting = bakery->ProfitCollectBehaviour();
    // The profit earned before the upgrade has to survive it. The check below compares the object
    // itself, so a behaviour rebuilt from the new level's 150 cash would fail.
    bakery->UpgradeImmediately(bakery->UpgradeInstantCost());
    EXPECT_EQ(bakery->CurrentLevel(), 1);
    EXPECT_EQ(bakery->ProfitCollectBehaviour(), waiting);
    EXPECT_EQ(bakery->MaxEmployees(), 8);
    EXPECT_EQ(bakery->CurrentProfit()->GetValue("Cash"), 150);
}

TEST_F(CommercialBuildingTest, EveryStoredKeyRoundTrips) {
    auto bakery = Bakery();
    Population(4);
    Hire(*bakery, 4);
    // Half of the bakery's 6 jobs is 3, which gives the 9 expected after loading and shows that
    // the boost is restored together with the level's jobs.
    bakery->AddBoostPercentage(50);
    OneCycle();
    // A waiting profit and a running conversion exclude each other in one building, so a second
    // building supplies the conversion keys.
    auto kiosk = Place<CommercialBuilding>("kiosk", GridIndex(8, 8));
    kiosk->StartCurrencyConversion(Conversion("cashForGold"));
    const StorageDictionary bakerySave = bakery->Serialize();
    const StorageDictionary kioskSave = kiosk->Serialize();
    for (std::string_view key : {"maxEmployees", "employees", "profit", "ProfitCollectBehaviour", "ProfitBehaviourType"}) {
        EXPECT_TRUE(bakerySave.Contains(key)) << key;
    }
    EXPECT_FALSE(bakerySave.Contains("ProfitProcess"));
    EXPECT_FALSE(bakerySave.Contains("CurrencyConversion"));
    EXPECT_TRUE(kioskSave.Contains("CurrencyConversion"));
    EXPECT_FALSE(kioskSave.Contains("ProfitCollectBehaviour"));
    EXPECT_FALSE(kioskSave.Contains("ProfitBehaviourType")) << "written only while a behaviour exists";

    // The whole island read back: counters, behaviour and processes.
    auto again = std::make_unique<Island>(Live().Serialize(), std::const_pointer_cast<IslandSetup>(GrassSetup(24)),
                                          &timing, &Runner(), nullptr, nullptr, *properties, &Multipliers(), &State(),
                                          &Stats(), &Cranes(), nullptr, nullptr, &notifications, nullptr, nullptr,
                                          nullptr, &presents, nullptr, &telemetry, &liveOps, nullptr, noScenery);
    // Loading creates new objects, so the buildings are matched by their stored identifier and not
    // by pointer.
    auto* bakeryAgain = again->FindBuilding<CommercialBuilding>([&](CommercialBuilding* b) {
        return b->UniqueIdentifier() == bakery->UniqueIdentifier();
    });
    auto* kioskAgain = again->FindBuilding<CommercialBuilding>([&](CommercialBuilding* b) {
        return b->UniqueIdentifier() == kiosk->UniqueIdentifier();
    });
    ASSERT_NE(bakeryAgain, nullptr);
    ASSERT_NE(kioskAgain, nullptr);
    EXPECT_EQ(bakeryAgain->MaxEmployees(), 9);
    EXPECT_EQ(bakeryAgain->Employees(), 4);
    EXPECT_EQ(bakeryAgain->TotalBoostedPercentage(), 50);
    // The island's counters are stored as well as the buildings. A loaded building that added its
    // jobs again would count them twice.
    EXPECT_EQ(again->IslandState().Jobs(), Live().IslandState().Jobs()) << "loading moves no counter";
    ASSERT_NE(bakeryAgain->ProfitCollectBehaviour(), nullptr);
    EXPECT_TRUE(bakeryAgain->ProfitCollectBehaviour()->Profit()->Equals(bakery->ProfitCollectBehaviour()->Profit()));
    EXPECT_EQ(bakeryAgain->ProfitCollectBehaviour()->ProfitCollectBehaviourType(),
              ProfitCollectBehaviour::BehaviourType::Full);
    ASSERT_TRUE(kioskAgain->IsConverting());
    // The end time is stored as a point in time, so loading neither restarts nor prolongs the
    // conversion.
    EXPECT_DOUBLE_EQ(kioskAgain->CurrencyConversionProcess()->EndTime, kiosk->CurrencyConversionProcess()->EndTime);
    again.reset();
}

// A stored leftover of only negative amounts is dropped instead of keeping
// the collect wait for ever, and the next cycle starts.
TEST_F(CommercialBuildingTest, AStoredNegativeLeftoverIsDroppedAndTheLoopGoesOn) {
    auto kiosk = Place<CommercialBuilding>("kiosk", GridIndex(2, 2));
    // Starts from a real save and changes the profit entries alone, so the remaining keys are what
    // the constructor expects.
    StorageDictionary save = kiosk->Serialize();
    StorageDictionary behaviour;
    behaviour.Set("RemainingProfit", CurrenciesOf({{"Gold", -3}})->Serialize());
    save.Set(CommercialBuilding::ProfitCollectBehaviourKey, behaviour);
    save.Set(CommercialBuilding::ProfitCollectBehaviourTypeKey, 1);
    // With a stored process the copy would resume a cycle. Taking it out makes the copy begin with
    // the leftover profit.
    save.Remove(CommercialBuilding::ProfitProcessKey);
    // The copy carries the kiosk's stored data, so it gets a grid and island state of its own and
    // does not meet the original at (2,2).
    Island& other = MakeLive(10, IslandId::Island02);
    auto copy = std::make_shared<CommercialBuilding>(
        save, Kind<CommercialBuildingProperties>("kiosk"), other.IsometricGrid(), GridIndex(2, 2), &Runner(), &timing,
        &Multipliers(), &State(), &Stats(), nullptr, &Cranes(), nullptr, &telemetry, &liveOps, IslandId::Island02,
        &other.IslandState(), &presents, std::nullopt);
    // A short advance is enough for the routine to drop the leftover and start a cycle. Since
    // negative amounts leave nothing to collect, no tap could have ended the wait.
    Seconds(0.25);
    EXPECT_EQ(copy->ProfitCollectBehaviour(), nullptr);
    EXPECT_NE(copy->ProfitProcess(), nullptr);
}

TEST_F(CommercialBuildingTest, AKindWithEmptyListsIsReportedAndGivesNothing) {
    // Has to exist before the properties are read again, because the errors are logged while the
    // kind is built.
    LogCapture log;
    // The one upgrade entry in each list makes two levels, 0 and 1. The lists for profit and jobs
    // are left out, so both lookups below ask for entries that are not there.
    balancing.push_back("bare.type = commercial");
    balancing.push_back("bare.surface = grass");
    balancing.push_back("bare.upgradeCash = [5]");
    balancing.push_back("bare.upgradeInstantGold = [5]");
    balancing.push_back("bare.upgradeDurationSeconds = [5]");
    ResetProperties();
    // The fixture's pointer must be taken again after the reset, as it would otherwise still refer
    // to the former properties.
    properties = &Properties();
    const auto bare = Kind<CommercialBuildingProperties>("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Building 'bare' has 2 levels but \"profitPerLevel\" holds 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Building 'bare' has 2 levels but \"jobs\" holds 0"));
    EXPECT_TRUE(bare->ProfitAtLevel(0)->IsEmpty());
    EXPECT_EQ(bare->EmployeesAtLevel(1), 0);
}

TEST_F(CommercialBuildingTest, AConversionButtonShowsItsYieldAndHidesWhenItComesToNothing) {
    auto bakery = Bakery();
    auto stand = Place<CommercialBuilding>("stand", GridIndex(9, 9));
    // Builds the view by hand: the button component sits on the root, the line on a child, and the
    // two texts below the line. The parts are assigned before Initialize, which fills them in.
    auto make = [](const char* name) {
        GameObject* object = UI::Controls::CreateUIObject(name, nullptr, {200, 60});
        auto* view = object->AddComponent<CurrencyConversionButton>();
        view->SetButton(object->AddComponent<KorvButton>());
        GameObject* lineObject = UI::Controls::CreateUIObject("Line", object, {200, 30});
        auto* line = lineObject->AddComponent<CurrencyConversionLine>();
        line->SetFromText(UI::Controls::CreateUIObject("From", lineObject, {80, 30})->AddComponent<KorvText>());
        line->SetToText(UI::Controls::CreateUIObject("To", lineObject, {80, 30})->AddComponent<KorvText>());
        view->SetLine(line);
        return view;
    };
    std::vector<std::string> clicked;
    // Records building and conversion together, so the test sees that a click passes on the pair
    // given to Initialize.
    auto onClick = [&](CommercialBuilding& b, const CurrencyConversionProperties& c) {
        clicked.push_back(b.BaseKey() + ":" + c.BaseKey());
    };

    CurrencyConversionButton* affordable = make("Affordable");
    // The conversion names no style of its own, so the button falls back to green; the one for
    // oneGold below brings gold.
    affordable->Initialize(State(), *bakery, Conversion("cashForGold"), onClick);
    EXPECT_TRUE(affordable->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(affordable->Button()->Interactable());
    EXPECT_EQ(affordable->Button()->InteractableStyleType(), ButtonStyleType::RectangleGreen) << "no style given";
    EXPECT_EQ(affordable->Button()->UninteractableStyleType(), ButtonStyleType::RectangleGrey);
    // Found through the object tree, which also checks that the line really hangs below the
    // button's object.
    auto* line = affordable->GetGameObject()->GetComponentInChildren<CurrencyConversionLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ToText()->LocalizedString()->Translate(), "15") << "10 gold at the bakery's 1.5";
    affordable->OnClicked();
    EXPECT_EQ(clicked, std::vector<std::string>{"bakery:cashForGold"});

    CurrencyConversionButton* dear = make("Dear");
    dear->Initialize(State(), *bakery, Conversion("oneGold"), onClick);
    // A price that is too high disables the button, whereas a yield of nothing hides it, as the
    // last case shows.
    EXPECT_FALSE(dear->Button()->Interactable()) << "5,000 cash is more than the balance";
    EXPECT_EQ(dear->Button()->InteractableStyleType(), ButtonStyleType::RectangleGold);

    CurrencyConversionButton* nothing = make("Nothing");
    // The same conversion as before in a building with a lower multiplier: 1 times 0.4 is 0.4,
    // which leaves no gold to offer.
    nothing->Initialize(State(), *stand, Conversion("oneGold"), onClick);
    EXPECT_FALSE(nothing->GetGameObject()->ActiveSelf()) << "1 gold at 0.4 rounds to 0";
}

TEST_F(CommercialBuildingTest, DuringATimedUpgradeTheWaitingProfitStaysAndShowsAgainAfterIt) {
    auto bakery = Bakery();
    Population(6);
    Hire(*bakery, 6);
    OneCycle();
    auto waiting = bakery->ProfitCollectBehaviour();
    ASSERT_NE(waiting, nullptr);
    std::vector<bool> shown;
    // Subscribed after the profit became ready, so the list starts with the first change that the
    // upgrade causes.
    Subscription s = bakery->AvailableProfitChangedEvent.Subscribe([&](ProfitCollectBehaviour* b) { shown.push_back(b != nullptr); });
    bakery->StartUpgrade(bakery->UpgradeCost(), nullptr);
    ASSERT_TRUE(bakery->IsUpgrading());
    // The event tells listeners what to show, not what exists: it passes null here while the
    // building still holds the profit, as the next check confirms.
    EXPECT_EQ(shown, std::vector<bool>{false}) << "the icon goes";
    EXPECT_EQ(bakery->ProfitCollectBehaviour(), waiting);
    // Long enough for the timed upgrade to finish. The event then passes the behaviour again, so
    // the listener can show the same profit without a new cycle.
    Seconds(30.5);
    EXPECT_FALSE(bakery->IsUpgrading());
    EXPECT_EQ(bakery->CurrentLevel(), 1);
    EXPECT_EQ(bakery->ProfitCollectBehaviour(), waiting);
    EXPECT_EQ(shown, (std::vector<bool>{false, true})) << "shown again";
}
