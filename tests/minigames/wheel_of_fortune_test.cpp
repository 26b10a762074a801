// The wheel of fortune's model: dealing and scaling the segments, the
// server's switches, paying a spin, collecting, the presents event and
// diamond keys, and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/GameEventSequenceManager.h"
#include "backend/WebService.h"
#include "core/Log.h"
#include "economy/GameState.h"
#include "game/Game.h"
#include "game/Model.h"
#include "island/IslandSetupLoader.h"
#include "liveops/ExtraXPEvent.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "minigames/ArcadeManager.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/WheelOfFortuneProperties.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "support/minigames/SettablePresentsEvent.h"
#include "support/popups/StorageSandbox.h"
#include "support/utilities/RecordingRandom.h"

namespace Korv::Testing {
namespace {

// Tests set up the save, the balancing lines and the server's answers first and then call Wheel()
// or Segments(), because the manager is built only at the first such call and loads or deals its
// segments there. A balancing change goes through Add or Replace, which drop the manager before
// the properties are reset, so the next call builds a wheel on the new lines.
class WheelOfFortuneTest : public EconomyTest {
protected:
    WheelOfFortuneTest() { Add(WheelLines()); }
    static std::vector<std::string> WheelLines() {
        // The normal wheel has four segments, so its indices run from 0 to 3, and the last one,
        // with an amount of 0, is the losing segment. The present streak has two segments, so
        // tests can tell the two kinds of wheel apart by their size alone.
        return {"wheelOfFortune.normalPrice = Token,1", "wheelOfFortune.premiumPrice = Gold,5",
                "streakA.type = wheelOfFortuneStreak", "streakA.rewards = [Cash,100|XP,40|Token,2|Cash,0]",
                "present1.type = wheelOfFortunePresentEventStreak", "present1.rewards = [Present,3|Ticket,1]"};
    }
    // Releases the manager while the base fixture's game state and save, which it was built with,
    // are still alive.
    ~WheelOfFortuneTest() override { EndWheel(); }

    void Add(const std::vector<std::string>& lines) {
        EndWheel();
        balancing.insert(balancing.end(), lines.begin(), lines.end());
        ResetProperties();
    }
    void Replace(const std::string& key, const std::string& value) {
        EndWheel();
        // Searching from position 0 only makes this a "starts with" test. The " =" is part of the
        // match, so a longer key that begins with the same text keeps its line. All lines of the
        // key go, which leaves the new one as its single value.
        std::erase_if(balancing, [&](const std::string& l) { return l.rfind(key + " =", 0) == 0; });
        balancing.push_back(key + " = " + value);
        ResetProperties();
    }
    const WheelOfFortuneProperties& WheelProperties() {
        return *Properties().Fixed<Slots::WheelOfFortuneProperties>();
    }
    // Builds the manager on demand from the save entry, so whatever a test wrote there beforehand
    // is what the wheel loads. Later calls return the same manager until EndWheel drops it.
    ArcadeManager& Arcade() {
        if (!arcade_)
            arcade_ = std::make_unique<ArcadeManager>(
                gameSave.GetStorageDict("MinigamesManager"), web, State(), telemetry,
                const_cast<WheelOfFortuneProperties&>(WheelProperties()), presents, queries);
        return *arcade_;
    }
    WheelOfFortune& Wheel() { return Arcade().WheelOfFortune(); }
    void EndWheel() {
        // Does nothing when no manager was built, so Add, Replace and the destructor can call it
        // at any time. It does not serialize: changes since the last Serialize() are lost with the
        // manager.
        if (arcade_) arcade_->Release();
        arcade_.reset();
    }
    // Saves the wheel and builds it again from the save.
    void SaveAndReloadWheel() {
        // Only the saving happens here. The rebuild waits for the next Wheel() call, which lets a
        // test alter the stored entry or the event's state in between.
        Arcade().Serialize();
        EndWheel();
    }
    // Gives each segment as text in wheel order, such as "{[XP, 80]}"; a segment without any
    // currency reads "{}".
    std::vector<std::string> Segments() {
        std::vector<std::string> out;
        for (const CurrenciesPtr& c : Wheel().CurrentRewards().Rewards()) out.push_back(c->ToString());
        return out;
    }
    std::int64_t Balance(const char* currency) { return State().Balance()->GetValue(currency); }
    void Give(const char* currency, std::int64_t amount) {
        State().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData{});
    }
    // Deals a wheel of the one segment and scaling lines given, at a level.
    std::int64_t ScaledCash(const std::vector<std::string>& scaling, int level) {
        // Each call must start from nothing, since a test calls this several times. The session
        // ends so that the next one reads the level from storage, the saved wheel is removed so
        // that a new one is dealt, and the balancing starts over so that scaling lines of an
        // earlier call don't pile up.
        EndWheel();
        EndSession();
        GameStateStorage().Set(GameState::LevelKey, level);
        gameSave.Remove("MinigamesManager");
        balancing = DefaultEconomyBalancing();
        Add(WheelLines());
        // With a single segment the order of the deal can't matter, and a base of 100 makes the
        // result easy to read as the factor times 100.
        Replace("streakA.rewards", "[Cash,100]");
        Add(scaling);
        return Wheel().CurrentRewards().Rewards().at(0)->GetValue("Cash");
    }

    // Records the draws of dealing and spinning, and can be given the next value with QueueInt.
    // Deals draw too, so tests build the wheel before they queue a value or clear the record for a
    // spin.
    RecordingRandom random{7};
    WebService web;
    SettablePresentsEvent presents;
    LiveOpsEventQueryManager queries;

private:
    // Declared last, so it is destroyed before the web service, the presents event and the queries
    // it was built with.
    std::unique_ptr<ArcadeManager> arcade_;
};

TEST_F(WheelOfFortuneTest, SegmentAmountsScaleWithTheLevelAsTheBalancingSays) {
    // At level 10 a power of 0.1 makes the exponent 0.1 x 10 = 1, so the factor is e^1 before the
    // scale. The offset is added to the scaled amount: 1087.3 + 5 = 1092.3, kept as 1092. The cap
    // then cuts that to 500 in the second case.
    const std::vector<std::string> exponential = {"wheelOfFortune.useExponentialFunction = true",
                                                  "wheelOfFortune.currencies = [Cash]",
                                                  "wheelOfFortune.Cash.power = 0.1", "wheelOfFortune.Cash.offset = 5"};
    struct Case {
        const char* what;
        std::vector<std::string> extra;
        int level;
        std::int64_t cash;
    } cases[] = {
        // e^1 kept to 7 digits is 2.718282; times the scale twice: 100 x 10.873128 + 5.
        {"exponential, scale 2", {"wheelOfFortune.Cash.scale = 2"}, 10, 1092},
        {"capped at 500", {"wheelOfFortune.Cash.scale = 2", "wheelOfFortune.Cash.cap = 500"}, 10, 500},
        {"scale 0: factor 1, the offset still counts", {"wheelOfFortune.Cash.scale = 0"}, 10, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = exponential;
        lines.insert(lines.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(ScaledCash(lines, c.level), c.cash);
    }
    // The cap of 10000 lies far above both results, so only the factor and the offset show. Level
    // 1 gives 100 x 1 + 3 = 103, and level 30 gives 100 x 4.401197 + 3 = 443.1, kept as 443.
    const std::vector<std::string> logarithmic = {"wheelOfFortune.useLogarithmicFunction = true",
                                                  "wheelOfFortune.currencies = [Cash]", "wheelOfFortune.Cash.scale = 1",
                                                  "wheelOfFortune.Cash.offset = 3", "wheelOfFortune.Cash.cap = 10000"};
    EXPECT_EQ(ScaledCash(logarithmic, 1), 103) << "1 + ln 1 is exactly 1";
    // 1 + ln 30 in single precision is 4.401197.
    EXPECT_EQ(ScaledCash(logarithmic, 30), 443);
}

TEST_F(WheelOfFortuneTest, WithoutAScalingFunctionOffsetsAndCapsAreIgnored) {
    // Neither switch for a function is on, so the base amount comes through untouched. The scale
    // of 3 alone would have made it 300, and the cap of 20 would have cut it down.
    EXPECT_EQ(ScaledCash({"wheelOfFortune.currencies = [Cash]", "wheelOfFortune.Cash.scale = 3",
                          "wheelOfFortune.Cash.offset = 50", "wheelOfFortune.Cash.cap = 20"},
                         10),
              100);
}

TEST_F(WheelOfFortuneTest, AnUnlistedCurrencyScalesByOne) {
    Add({"wheelOfFortune.useExponentialFunction = true", "wheelOfFortune.currencies = [XP]",
         "wheelOfFortune.XP.scale = 2", "wheelOfFortune.XP.power = 0.1"});
    // The exponential function is on, so the factor of one comes from Cash missing in the list and
    // not from scaling being off. The lookup still returns usable data, with a cap and an offset
    // of 0.
    const WheelOfFortuneCurrencyData data = WheelProperties().GetCurrencyData("Cash");
    EXPECT_EQ(Wheel().GetScalarForCurrency(data), Decimal::One);
    EXPECT_EQ(data.Cap(), 0);
    EXPECT_EQ(data.Offset(), 0);
}

TEST_F(WheelOfFortuneTest, TheServersSwitchesShapeTheSegmentsDealtAfterThem) {
    Replace("streakA.rewards", "[Token,1,Cash,50|XP,40]");
    // Handled before the first Segments() call builds the wheel, so the very first deal has to
    // respect it: XP becomes 40 x 2 = 80, and the Cash that shares a segment with the token goes
    // too.
    web.HandlePullResponse("wheel_of_fortune_token_reward_enabled=false\nxpMultiplier=2\n");
    // The switches of the last answer count from the first deal on.
    std::vector<std::string> dealt = Segments();
    // Sorting takes the order of the deal out of the comparison. The bracket sorts before the
    // closing brace, so the XP segment comes first.
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<std::string>{"{[XP, 80]}", "{}"}))
        << "the token segment is emptied whole; XP doubled by the server";

    // The wheel already exists here, so this answer can only affect a later deal.
    web.HandlePullResponse("wheel_of_fortune_token_reward_enabled=true\n");
    dealt = Segments();
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<std::string>{"{[XP, 80]}", "{}"})) << "dealt rewards stay as they were";
}

TEST_F(WheelOfFortuneTest, TheServersXPMultiplierMayLiftXPAboveTheCap) {
    web.HandlePullResponse("xpMultiplier=3\n");
    Replace("streakA.rewards", "[XP,100]");
    Add({"wheelOfFortune.useLogarithmicFunction = true", "wheelOfFortune.currencies = [XP]",
         "wheelOfFortune.XP.scale = 1", "wheelOfFortune.XP.cap = 60"});
    // The cap comes first and the server's multiplier after it: the logarithmic factor is at least
    // 1 from level 1 on, so 100 is cut to 60, and 60 x 3 = 180. The other order would end at 60.
    EXPECT_EQ(Segments(), (std::vector<std::string>{"{[XP, 180]}"}));
}

TEST_F(WheelOfFortuneTest, ASpinPaysLandsAndWaitsForTheCollect) {
    Give("Token", 2);
    std::vector<std::int32_t> spun;
    CurrenciesPtr spentSeen;
    // Subscribing calls Wheel(), so the wheel is dealt before the value is queued below. The
    // subscription stays for the whole test, so any further spin would add to the list.
    auto sub = Wheel().WheelSpunEvent.Subscribe([&](CurrenciesPtr spent, CurrenciesPtr earned, std::int32_t index) {
        spun.push_back(index);
        spentSeen = spent;
        EXPECT_TRUE(earned->Equals(*Wheel().CurrentRewards().Rewards()[index]));
    });
    EXPECT_TRUE(Arcade().CanPlay());
    telemetry.ClearSteps();
    // Queued right before the spin, so the spin's own draw takes it and lands on segment 1.
    random.QueueInt(1);
    Wheel().NormalSpin();
    ASSERT_EQ(spun, std::vector<std::int32_t>{1});
    EXPECT_EQ(spentSeen->GetValue("Token"), 1);
    EXPECT_EQ(Balance("Token"), 1);
    ASSERT_TRUE(Wheel().PendingReward());
    EXPECT_EQ(Wheel().PendingReward()->Index(), 1);
    ASSERT_FALSE(telemetry.Steps().empty());
    EXPECT_EQ(telemetry.Steps().back().name, "fortune_spinner") << "after the spend's own step";

    // Both spins do nothing while the reward waits.
    Give("Gold", 10);
    // One token and ten gold are at hand, enough for either price, so it is the waiting reward
    // that stops both spins and not the cost.
    Wheel().NormalSpin();
    Wheel().PremiumSpin();
    EXPECT_EQ(spun.size(), 1u);
    EXPECT_EQ(Balance("Token"), 1);
    EXPECT_EQ(Balance("Gold"), 10);
}

TEST_F(WheelOfFortuneTest, AFailedSpendLeavesTheWheelAsItWas) {
    EXPECT_FALSE(Arcade().CanPlay()) << "no token";
    // Taken before the spin, so that both a reward set without payment and a new deal would show.
    const std::vector<std::string> before = Segments();
    Wheel().NormalSpin();
    EXPECT_FALSE(Wheel().PendingReward());
    EXPECT_EQ(Segments(), before);
}

TEST_F(WheelOfFortuneTest, ThePremiumSpinPaysGoldForTheSameOdds) {
    Give("Gold", 7);
    // Deals the wheel now, so that its draws are cleared with the record and only the spin's draw
    // is left to compare.
    Wheel();
    random.ClearDraws();
    Wheel().PremiumSpin();
    EXPECT_EQ(Balance("Gold"), 2);
    ASSERT_TRUE(Wheel().PendingReward());
    EXPECT_EQ(random.Described(), std::vector<std::string>{"int[0,4)"}) << "one draw over every segment";
}

TEST_F(WheelOfFortuneTest, CollectingGrantsTheRewardWithTheEventsXPAndDealsAgain) {
    Replace("streakA.rewards", "[XP,40,Cash,10]");
    // The event doubles XP at the collect, while the pending reward keeps its dealt amount. Cash
    // isn't touched, so the same segment shows both: 40 x 2 = 80 XP and 10 Cash.
    SetActiveEvent(queries, std::make_shared<ExtraXPEvent>(LiveOpsEventTiming{},
                                                           LiveOpsEventServices{nullptr, &Popups(), nullptr, nullptr},
                                                           Decimal(2)));
    Give("Token", 1);
    Wheel().NormalSpin();
    FlyingCurrenciesData flown;
    auto sub = State().BalanceChangedEvent.Subscribe(
        [&](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData data) { flown = data; });
    // Only the address matters: the collect hands it on as the source from which the currencies
    // fly, and the test compares the pointer.
    const int source = 0;
    // Taken just before the collect, so that only what it adds to the earned XP is compared.
    const std::int64_t xpBefore = State().CurrenciesEarned()->GetValue("XP");
    Wheel().CollectReward(&source);
    EXPECT_EQ(State().CurrenciesEarned()->GetValue("XP") - xpBefore, 80) << "XP times the extra-XP event";
    EXPECT_EQ(Balance("Cash"), 10);
    EXPECT_EQ(flown.EarnSource(), &source);
    EXPECT_EQ(flown.AmountOfFlyingCurrencies(), 2);
    EXPECT_FLOAT_EQ(flown.Multiplier(), 2.0f);
    EXPECT_FALSE(Wheel().PendingReward());
    random.ClearDraws();
    // The reward was cleared by the first collect, so this one must neither pay again nor draw for
    // another deal.
    Wheel().CollectReward(&source);
    EXPECT_TRUE(random.Draws().empty()) << "nothing to collect: no new deal";
}

TEST_F(WheelOfFortuneTest, ALosingSegmentEarnsNothingAndDealsAgain) {
    // The only segment holds an amount of 0, so the spin has to land on it. The reward is empty
    // but still pending: a loss must be collected like a win before the next spin.
    Replace("streakA.rewards", "[Cash,0]");
    Give("Token", 1);
    Wheel().NormalSpin();
    ASSERT_TRUE(Wheel().PendingReward());
    EXPECT_TRUE(Wheel().PendingReward()->Reward()->IsEmpty());
    const CurrenciesPtr before = State().Balance();
    // The new set would look just like the old one with a single segment, so the draws serve as
    // the sign that a deal took place.
    random.ClearDraws();
    Wheel().CollectReward(nullptr);
    EXPECT_TRUE(State().Balance()->Equals(*before));
    EXPECT_FALSE(random.Draws().empty()) << "a new set was dealt";
}

TEST_F(WheelOfFortuneTest, TheWheelSurvivesASaveWithItsPendingReward) {
    Give("Token", 1);
    Wheel().NormalSpin();
    // Segments and index are read before the save, because the reload replaces the wheel object
    // they come from.
    const std::vector<std::string> segments = Segments();
    const std::int32_t index = Wheel().PendingReward()->Index();
    SaveAndReloadWheel();
    EXPECT_EQ(Segments(), segments);
    ASSERT_TRUE(Wheel().PendingReward());
    EXPECT_EQ(Wheel().PendingReward()->Index(), index);

    // The earlier save wrote a pending reward into the entry, so saving after the collect has to
    // remove that key, or a reload would pay it a second time.
    Wheel().CollectReward(nullptr);
    Arcade().Serialize();
    const StorageDictionary entry = gameSave.GetStorageDict("MinigamesManager").GetStorageDict("WheelOfFortune");
    EXPECT_FALSE(entry.Contains("PendingReward")) << "removed when none";
    EXPECT_TRUE(entry.Contains("CurrentRewards"));
}

TEST_F(WheelOfFortuneTest, ADamagedSaveCostsOnlyTheDamagedValue) {
    // The nested dictionaries write through to the save, so these values are in place when the
    // first Wheel() call loads them. Each value is read on its own: the unreadable index falls
    // back to 0, the reward keeps its 7 Cash and the broken segments are dealt again.
    StorageDictionary entry = gameSave.GetStorageDict("MinigamesManager").GetStorageDict("WheelOfFortune");
    StorageDictionary pending = entry.GetStorageDict("PendingReward");
    pending.Set("Index", std::string("three"));
    pending.Set("Reward", Currencies("Cash", 7).Serialize());
    entry.Set("CurrentRewards", std::string("broken"));
    ASSERT_TRUE(Wheel().PendingReward());
    EXPECT_EQ(Wheel().PendingReward()->Index(), 0);
    EXPECT_EQ(Wheel().PendingReward()->Reward()->GetValue("Cash"), 7);
    EXPECT_EQ(Wheel().CurrentRewards().Rewards().size(), 4u) << "dealt anew";
}

// A won reward waits in the save while its segments are lost (damaged or
// missing) or its index lies off the wheel: it goes back on its segment,
// an off index folded onto the wheel, so the popup replays the spin onto
// what collect pays.
TEST_F(WheelOfFortuneTest, AWonRewardStaysWhereThePopupLandsWhenTheStoredSegmentsAreLost) {
    // The stored index is what goes into the save, and the other is where the reward must lie
    // after loading. On four segments 6 folds to 2 and -1 to 3; the % operator alone would leave
    // -1, which is no valid index.
    struct Case {
        const char* what;
        const char* segments;  // "broken", "missing" or "kept"
        std::int32_t storedIndex;
        std::int32_t index;
    } cases[] = {
        {"damaged segments", "broken", 2, 2},
        {"missing segments", "missing", 1, 1},
        {"an index off the four segments folds", "kept", 6, 2},
        {"a negative index folds too", "kept", -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a manager and without a saved wheel, so nothing carries over
        // from the case before.
        EndWheel();
        gameSave.Remove("MinigamesManager");
        StorageDictionary entry = gameSave.GetStorageDict("MinigamesManager").GetStorageDict("WheelOfFortune");
        // Neither the streak nor the kept segments contain 7 Cash, so finding it on a segment
        // proves that the reward was put there.
        const Currencies won("Cash", 7);
        const std::vector<CurrenciesPtr> kept = {std::make_shared<Currencies>("XP", 1), std::make_shared<Currencies>("XP", 2),
                                                 std::make_shared<Currencies>("XP", 3), std::make_shared<Currencies>("XP", 4)};
        if (std::string(c.segments) == "broken") entry.Set("CurrentRewards", std::string("broken"));
        if (std::string(c.segments) == "kept")
            entry.Set("CurrentRewards", WheelOfFortuneRewards(kept, Multipliers(), true).Serialize());
        entry.Set("PendingReward", WheelOfFortuneReward(c.storedIndex, std::make_shared<Currencies>(won)).Serialize());
        ASSERT_TRUE(Wheel().PendingReward());
        EXPECT_EQ(Wheel().PendingReward()->Index(), c.index);
        const auto& segments = Wheel().CurrentRewards().Rewards();
        ASSERT_EQ(segments.size(), 4u);
        EXPECT_TRUE(segments[static_cast<std::size_t>(c.index)]->Equals(won)) << "the landed segment pays the reward";
        // Only here are the other three segments known in advance; in the other cases the wheel is
        // dealt anew around the reward.
        if (std::string(c.segments) == "kept") {
            for (std::size_t i = 0; i < 4; ++i) {
                if (static_cast<std::int32_t>(i) == c.index) continue;
                EXPECT_TRUE(segments[i]->Equals(*kept[i])) << i;
            }
        }
        // The cases share one game state, so the Cash of earlier cases is still in the balance and
        // only the difference counts.
        const std::int64_t before = Balance("Cash");
        Wheel().CollectReward(nullptr);
        EXPECT_EQ(Balance("Cash") - before, 7);
    }
}

TEST_F(WheelOfFortuneTest, ThePresentsEventDealsItsOwnStreaksUnlessAWonSegmentWaits) {
    // Leaves a normal wheel in the save, dealt before the event is on.
    Segments();
    SaveAndReloadWheel();
    // Set while no manager exists, so the wheel has to notice at load that its saved segments
    // don't fit the event. The calls to Set below come while the manager is alive, so there the
    // change itself must bring the new deal.
    presents.state = PresentsEvent::State::Enabled;
    EXPECT_EQ(Segments(), (std::vector<std::string>{"{[Present, 3]}", "{[Ticket, 1]}"}))
        << "a save without presents is re-dealt at load, in the streak's order";
    presents.Set(PresentsEvent::State::Expired);
    EXPECT_EQ(Segments().size(), 4u) << "the event's end re-deals a normal wheel";

    // A reward waiting keeps its wheel: the popup replays the spin onto it.
    Give("Token", 1);
    // Spun on the normal wheel of four, which therefore has to stay until the collect even though
    // the event starts in between.
    Wheel().NormalSpin();
    const std::vector<std::string> won = Segments();
    presents.Set(PresentsEvent::State::Enabled);
    EXPECT_EQ(Segments(), won);
    Wheel().CollectReward(nullptr);
    EXPECT_EQ(Segments().size(), 2u) << "the collect deals the present wheel";

    // Saved by hand, because Replace drops the manager without saving. The event is still enabled
    // at this point, so the switch in the balancing must win over the event's state.
    Arcade().Serialize();
    Replace("wheelOfFortune.presentsEnabled", "false");
    EXPECT_EQ(Segments().size(), 4u) << "with presents switched off the saved present wheel is re-dealt";
}

TEST_F(WheelOfFortuneTest, WithoutDiamondKeysTheWheelHoldsGoldKeys) {
    // Diamond keys are turned off in two places, the feature flag and the stored game state. The
    // session ends first, so that the next one reads the stored value.
    Replace("featureFlags.useDiamondKeys", "false");
    EndSession();
    GameStateStorage().Set(GameState::DiamondKeysEnabledKey, false);
    // The two diamond keys become 2 x 2.5 = 5 gold keys within their segment, and the Cash beside
    // them stays.
    Replace("streakA.rewards", "[DiamondKey,2,Cash,1]");
    EXPECT_EQ(Segments(), (std::vector<std::string>{"{[GoldKey, 5],[Cash, 1]}"})) << "at the rate 2.5";

    // A save from a time with diamond keys is re-dealt.
    SaveAndReloadWheel();
    // Overwrites the saved segments while no manager exists. The stored wheel holds one diamond
    // key and no Cash, so a result with 5 gold keys and the Cash shows that it was dealt from the
    // streak and not converted.
    StorageDictionary current = gameSave.GetStorageDict("MinigamesManager").GetStorageDict("WheelOfFortune");
    std::vector<CurrenciesPtr> stored = {std::make_shared<Currencies>("DiamondKey", 1)};
    current.Set("CurrentRewards", WheelOfFortuneRewards(stored, Multipliers(), true).Serialize());
    EXPECT_EQ(Segments(), (std::vector<std::string>{"{[GoldKey, 5],[Cash, 1]}"}));
}

TEST_F(WheelOfFortuneTest, AWheelWithoutStreaksCannotBePlayed) {
    std::vector<std::string> errors;
    // The sink writes into a local list, so the previous one has to be put back before the test
    // returns.
    Log::Sink previous = Log::SetSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    // Edits the lines directly, which works because no manager has been built yet; only the
    // properties need the reset. The present streak stays, yet it must not fill the normal wheel.
    std::erase_if(balancing, [](const std::string& l) { return l.rfind("streakA.", 0) == 0; });
    ResetProperties();
    // Three tokens cover the price of one, so the empty wheel is the only thing that keeps CanPlay
    // false.
    Give("Token", 3);
    EXPECT_TRUE(Wheel().CurrentRewards().Rewards().empty());
    EXPECT_FALSE(Arcade().CanPlay());
    Wheel().NormalSpin();
    EXPECT_FALSE(Wheel().PendingReward());
    EXPECT_EQ(Balance("Token"), 3) << "the price is kept";
    Log::SetSink(previous);
    EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace Korv::Testing

// The session's own wheel, on the shipped balancing: a won segment waits
// across a restart and is still the one collected.
namespace Korv {
namespace {

TEST(WheelOfFortuneSessionTest, AWonSegmentWaitsAcrossARestart) {
    Testing::StorageSandbox sandbox;
    Testing::RecordingRandom random{11};
    auto layout = IslandSetupLoader::LoadFile(std::string(HF_DATA_DIR) + "/IslandSetups/Island01.json");
    ASSERT_TRUE(layout.setup);
    const std::vector<IslandSetupPtr> setups{layout.setup};
    // Outlives both models and is all that passes from the first to the second, like a save across
    // a restart.
    StorageDictionary saved;
    std::int32_t index = -1;
    CurrenciesPtr won;
    {
        // The inner scope ends the first model before the second one opens the same save.
        Model model(Model::Roots{saved, {}, {}, {}}, setups);
        Game& game = model.StartGame();
        WheelOfFortune& wheel = game.ArcadeManager().WheelOfFortune();
        EXPECT_EQ(wheel.NormalCost(), Currency("Token", 1));
        EXPECT_EQ(wheel.PremiumCost(), Currency("Gold", 5));
        EXPECT_EQ(wheel.CurrentRewards().Rewards().size(), 8u);
        // Exactly one token covers a single normal spin, so none is left for another after the
        // restart.
        game.GameState().EarnCurrencies(Currency("Token", 1), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData{});
        EXPECT_TRUE(game.ArcadeManager().CanPlay());
        wheel.NormalSpin();
        ASSERT_TRUE(wheel.PendingReward());
        index = wheel.PendingReward()->Index();
        // A shared pointer, so the reward can still be compared after its model is gone.
        won = wheel.PendingReward()->Reward();
        // Has to come after the spin and before the scope ends, or the second model would find no
        // pending reward.
        game.Serialize();
    }
    Model model(Model::Roots{saved, {}, {}, {}}, setups);
    Game& game = model.StartGame();
    const WheelOfFortune& wheel = game.ArcadeManager().WheelOfFortune();
    ASSERT_TRUE(wheel.PendingReward());
    EXPECT_EQ(wheel.PendingReward()->Index(), index);
    EXPECT_TRUE(wheel.PendingReward()->Reward()->Equals(*won));
    // Checks the segment as well as the pending reward, because the popup lands on the segment
    // while the collect pays the reward.
    EXPECT_TRUE(wheel.CurrentRewards().Rewards().at(static_cast<std::size_t>(index))->Equals(*won));
    EXPECT_FALSE(game.ArcadeManager().CanPlay()) << "the token is spent";
}

}  // namespace
}  // namespace Korv
