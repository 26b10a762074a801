// Walker balloons: the balancing classes, availability by group and
// cooldowns, the rewards and their amounts by level, expiry on the trusted
// clock and the per-kind data in the save.
#include <gtest/gtest.h>

#include <set>

#include "liveops/ExtraXPEvent.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "AmbientLifeTestSupport.h"
#include "backend/WebService.h"
#include "core/Log.h"
#include "island/PresentWalkerBalloonProperties.h"
#include "island/SilverKeyBalloonProperties.h"
#include "island/WalkerBalloonFactory.h"
#include "island/WalkerBalloonGroupProperties.h"
#include "island/WalkerBalloonSpawnerProperties.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/minigames/PresentsTestSupport.h"
#include "content/assets/RequestableAsset.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {
namespace {


// Every integer draw answers its lowest value.
class LowestDraws : public RandomSource {
public:
    int Range(int min, int) override { return min; }
    // Fractional draws are pinned as well, so no draw made while this source is set depends on the
    // seed.
    float Range(float min, float) override { return min; }
};

class WalkerBalloonTest : public Testing::EconomyTest {
protected:
    // The balancing lines are collected before a test first asks for properties. The fixed seed
    // makes the random amounts the same in each run.
    WalkerBalloonTest() {
        balancing = {"gameState.diamondKeyToGoldKeyConversionRate = 2.5", "featureFlags.useDiamondKeys = true"};
        for (const auto& l : Testing::ThirtyLevels()) balancing.push_back(l);
        for (const auto& l : Testing::BalloonBalancingLines()) balancing.push_back(l);
        AntiCheatDateTime::UtcNow();
        Frames(1, 0.0);
        Random::SetSeed(160);
    }
    // The factory points at the session's state, stats and popups, which belong to the base
    // fixture, so it goes before the base is torn down.
    ~WalkerBalloonTest() override { factory_.reset(); }

    // The factory is dropped before the session it points into ends. The level is then written to
    // storage, and the next call of State() starts a session from it.
    void AtLevel(int level) {
        factory_.reset();
        EndSession();
        GameStateStorage().Set(GameState::LevelKey, level);
    }
    // Built on first use, so a test can still change the level or the balancing beforehand. A
    // factory built after a reset reads the same dictionary in `save`, which is how the tests play
    // a second session.
    WalkerBalloonFactory& Factory() {
        if (!factory_) {
            const auto& p = *Properties().Fixed<Slots::WalkerBalloonSpawnerProperties>();
            // This factory knows the web multipliers and the live events but has no presents
            // manager. The test of the present balloon builds its own factory with one.
            factory_ = std::make_unique<WalkerBalloonFactory>(
                save.GetStorageDict("WalkerBalloonFactory"),
                WalkerBalloonServices{&State(), &Stats(), &Popups(), &runner, &telemetry}, nullptr, &web.Multipliers(), nullptr,
                &liveOps, nullptr, p.WalkerBalloonGroupProperties(), p.WalkerBalloonProperties());
        }
        return *factory_;
    }
    // Makes a new balloon on each call. Making one counts neither as a show nor as a tap, and the
    // result is null for a kind that has no group.
    WalkerBalloonPtr Make(const std::string& baseKey, WalkerType walker = WalkerType::Car) {
        return Factory().CreateBalloon(Properties().GetProperties<WalkerBalloonProperties>(baseKey), walker);
    }
    // The amount a tap on a new balloon of the kind reports.
    std::int64_t CollectOne(const std::string& baseKey) {
        auto balloon = Make(baseKey);
        // Stays at -1 when the tap raises no event, which tells that case from a real amount.
        std::int64_t amount = -1;
        auto s = balloon->CurrenciesCollectedEvent.Subscribe(
            [&](const Currency& c, const Decimal&, Clip) { amount = c.Value; });
        balloon->Collect();
        return amount;
    }
    // Play time counts real frames.
    void PlayMinute() { Frames(1, 61.0); }
    void Seconds(double s, double dt = 0.5) {
        // The small margin keeps rounding in the summed steps from adding one more. 4.5 s in steps
        // of 0.5 s are exactly nine.
        for (double t = 0; t < s - 1e-9; t += dt) engine->Advance(dt);
    }

    StorageDictionary save;
    RoutineRunner runner{"GameRoutineRunner"};
    WebService web;
    LiveOpsEventQueryManager liveOps;
    std::unique_ptr<WalkerBalloonFactory> factory_;
};

TEST_F(WalkerBalloonTest, TheBalancingClassFollowsTheBaseKeyAndBadTypesWarn) {
    const auto& all = Properties().Fixed<Slots::WalkerBalloonSpawnerProperties>()->WalkerBalloonProperties();
    int silver = 0, present = 0;
    for (const auto& p : all) {
        // The cast yields null for other classes, so each match adds one. This looks at the class
        // that was built, not at the balloon type in the data.
        silver += dynamic_cast<const SilverKeyBalloonProperties*>(p.get()) != nullptr;
        present += dynamic_cast<const PresentWalkerBalloonProperties*>(p.get()) != nullptr;
    }
    EXPECT_EQ(all.size(), 6u);
    EXPECT_EQ(silver, 1);
    EXPECT_EQ(present, 1);
    auto cash = Properties().GetProperties<WalkerBalloonProperties>("cashBalloon");
    EXPECT_EQ(cash->BalloonType(), WalkerBalloonType::Cash) << "parsed ignoring case";
    EXPECT_EQ(Properties().Fixed<Slots::WalkerBalloonSpawnerProperties>()->MaxSpawnDelay(), 30.0f) << "defaults";
    EXPECT_TRUE(Properties().Fixed<Slots::WalkerBalloonSpawnerProperties>()->PresentWaveEnabled());

    // Properties already read are kept, so the new lines count only after the reset. The log
    // capture must be in place before the balloon is read, since the warnings come while parsing.
    balancing.push_back("oddBalloon.type = walkerBalloon");
    balancing.push_back("oddBalloon.balloonType = Confetti");
    ResetProperties();
    LogCapture log;
    auto odd = Properties().GetProperties<WalkerBalloonProperties>("oddBalloon");
    // An unknown type does not fail the read: it warns and falls back to Upgrade. The duration of
    // 30 s and the cooldown of one minute are likewise the values used when the lines are missing.
    EXPECT_EQ(odd->BalloonType(), WalkerBalloonType::Upgrade);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot parse 'oddBalloon.Confetti' to WalkerBalloonType"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot parse 'oddBalloon.unknown' to WalkerBalloonType"))
        << "a missing group type reads as the text unknown";
    EXPECT_EQ(odd->ShowDurationSeconds(), 30.0);
    EXPECT_EQ(odd->CooldownAfterClickMinutes(), 1);
}

TEST_F(WalkerBalloonTest, RewardAmountsGrowWithTheLevel) {
    struct Case {
        int level;
        std::int64_t cashMin, cashMax, xpMin, xpMax;
    };
    // Levels 1 and 19 share a range and level 25 lies in a higher one. There the cash runs from 40
    // to 99. Doubling a drawn 49 would end at 98, so the bounds grow before the draw, not the
    // amount after it.
    for (const Case& c : {Case{1, 20, 49, 2, 4}, Case{19, 20, 49, 2, 4}, Case{25, 40, 99, 4, 9}}) {
        AtLevel(c.level);
        ASSERT_EQ(State().Level(), c.level);
        std::set<std::int64_t> cash, xp;
        // The widest range has 60 values, 40 to 99, so 1500 draws practically surely reach both
        // ends. No play time passes between the taps although cash has a cooldown: Collect pays
        // without asking IsAvailable.
        for (int i = 0; i < 1500; ++i) {
            cash.insert(CollectOne("cashBalloon"));
            xp.insert(CollectOne("xpBalloon"));
        }
        // The set is sorted, so its first and last elements are the smallest and largest amounts
        // seen.
        EXPECT_EQ(*cash.begin(), c.cashMin) << "level " << c.level;
        EXPECT_EQ(*cash.rbegin(), c.cashMax) << "level " << c.level;
        EXPECT_EQ(*xp.begin(), c.xpMin) << "level " << c.level;
        EXPECT_EQ(*xp.rbegin(), c.xpMax) << "level " << c.level;
    }
    std::set<std::int64_t> keys;
    // Compares the whole set, so a 1 or a 4 would fail the test as surely as a missing 2 or 3.
    for (int i = 0; i < 200; ++i) keys.insert(CollectOne("silverKeyBalloon"));
    EXPECT_EQ(keys, (std::set<std::int64_t>{2, 3})) << "both ends included";
}

TEST_F(WalkerBalloonTest, AnXPEventDoublesTheEarningWithTwoIcons) {
    Korv::Testing::SetActiveEvent(liveOps, LiveOpsEventType::ExtraXP, std::make_shared<ExtraXPEvent>(LiveOpsEventTiming{}, LiveOpsEventServices{}, Decimal(2)));
    LowestDraws lowest;
    // Set before the balloon is made and put back after the tap, so the amount is the lowest
    // wherever in between it is drawn. The old source must return, because `lowest` is a local and
    // ends with this test.
    RandomSource* previous = Random::SetSource(&lowest);
    auto balloon = Make("xpBalloon");
    Decimal reported;
    std::int64_t amount = 0;
    auto s = balloon->CurrenciesCollectedEvent.Subscribe([&](const Currency& c, const Decimal& m, Clip clip) {
        amount = c.Value;
        reported = m;
        EXPECT_EQ(clip, Clip::CollectXP);
    });
    int icons = 0;
    auto b = State().BalanceChangedEvent.Subscribe(
        [&](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData data) {
            icons = data.AmountOfFlyingCurrencies();
            // The balance change names the balloon itself as its source, so a listener can tell
            // where the earning came from.
            EXPECT_EQ(data.EarnSource(), balloon.get());
        });
    balloon->Collect();
    Random::SetSource(previous);
    EXPECT_EQ(amount, 4) << "base 2 at level 1, times 1 from the web service and 2 from the event";
    // The event reports the combined multiplier, 1 times 2, beside the amount that already
    // includes it.
    EXPECT_EQ(reported, Decimal(2));
    EXPECT_EQ(icons, 2);
}

TEST_F(WalkerBalloonTest, CooldownsAndGroupLimitsDecideAvailability) {
    // Cash: one minute after its last show and its last tap; a new player
    // has neither, and waits for the first minute.
    EXPECT_FALSE(Make("cashBalloon")->IsAvailable());
    // Moves play time from minute 0 to minute 1, which meets the one minute cooldown for both the
    // show and the tap.
    PlayMinute();
    auto cash = Make("cashBalloon");
    EXPECT_TRUE(cash->IsAvailable());
    cash->Shown();
    // A new balloon is asked, not the one shown: the cooldown belongs to the kind and is shared by
    // all its balloons.
    EXPECT_FALSE(Make("cashBalloon")->IsAvailable());
    PlayMinute();
    auto next = Make("cashBalloon");
    EXPECT_TRUE(next->IsAvailable());
    // Tapped without being shown. The last show is already a full minute ago, so the refusal that
    // follows can only come from the cooldown after the tap.
    next->Collect();
    EXPECT_FALSE(Make("cashBalloon")->IsAvailable());
    PlayMinute();
    EXPECT_TRUE(Make("cashBalloon")->IsAvailable());

    // XP: no cooldowns, one visible at a time.
    auto xp = Make("xpBalloon");
    xp->Shown();
    EXPECT_FALSE(Make("xpBalloon")->IsAvailable()) << "the group is full";
    // The tap frees the only place in the group, and with no cooldown the next balloon may come
    // without any play time passing.
    xp->Collect();
    EXPECT_TRUE(Make("xpBalloon")->IsAvailable()) << "available again at once";

    // Silver keys share the cash group, whose limit 0 never limits.
    std::vector<WalkerBalloonPtr> shown;
    // The vector keeps all six balloons alive and visible together, so none leaves the group
    // before the last is asked.
    for (int i = 0; i < 6; ++i) {
        shown.push_back(Make("silverKeyBalloon"));
        ASSERT_TRUE(shown.back()->IsAvailable()) << i;
        shown.back()->Shown();
    }
}

TEST_F(WalkerBalloonTest, BalloonsThatExpireUnseenLeaveTheGroupCountAlone) {
    // Only a shown balloon takes a place in its group. Were the count lowered here to -1, the next
    // show would bring it to 0 and a second XP balloon would slip past the limit of one.
    auto unseen = Make("xpBalloon");
    unseen->Expire();
    EXPECT_EQ(Factory().GetGroupData(WalkerBalloonType::XP)->CurrentVisible(), 0);
    auto seen = Make("xpBalloon");
    seen->Shown();
    EXPECT_FALSE(Make("xpBalloon")->IsAvailable()) << "the limit of one still holds";
}

TEST_F(WalkerBalloonTest, TheShowDurationRunsOnceFromTheFirstShowAndALateTapGrantsNothing) {
    auto balloon = Make("xpBalloon");
    int expiries = 0;
    auto s = balloon->ExpiredEvent.Subscribe([&](WalkerBalloon*) { ++expiries; });
    balloon->Shown();
    Seconds(15);
    // A second show of the same balloon must not restart its 20 s. If it did, the end would move
    // from 20 s to 35 s and the checks below would find no expiry.
    balloon->Shown();
    EXPECT_EQ(Factory().GetGroupData(WalkerBalloonType::XP)->CurrentVisible(), 1) << "not counted twice";
    // Reaches 19.5 s after the first show, and the next step 21 s, so the expiry has to fall
    // between the two.
    Seconds(4.5);
    EXPECT_EQ(expiries, 0);
    Seconds(1.5);
    EXPECT_EQ(expiries, 1) << "20 s after the first show";
    EXPECT_EQ(Factory().GetGroupData(WalkerBalloonType::XP)->CurrentVisible(), 0);
    // Read after the expiry and before the late tap, so any XP granted by that tap would show as a
    // difference.
    const auto xpBefore = State().Balance()->GetValue("XP");
    balloon->Collect();
    EXPECT_EQ(State().Balance()->GetValue("XP"), xpBefore);
    EXPECT_EQ(expiries, 1);
}

TEST_F(WalkerBalloonTest, AFishingRodRaisesNoCollectedEventButStillEarns) {
    auto rod = Make("fishingRodBalloon");
    int events = 0;
    auto s = rod->CurrenciesCollectedEvent.Subscribe([&](const Currency&, const Decimal&, Clip) { ++events; });
    // The rod is compared with the balance before the tap, so the check does not depend on how
    // many a new player starts with.
    const auto before = State().Balance()->GetValue("FishingRod");
    rod->Collect();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(State().Balance()->GetValue("FishingRod"), before + 1);
}

TEST_F(WalkerBalloonTest, APresentBalloonNeedsTheEnabledEventAndEndsWithIt) {
    // The event can be put in later, so one factory is seen first without an event and then with
    // it in each state.
    struct Presents : PresentsEventManager {
        PresentsEvent::State CurrentState() const override { return event ? event->CurrentState() : PresentsEvent::State::None; }
        std::shared_ptr<PresentsEvent> CurrentPresentsEvent() const override { return event; }
        std::shared_ptr<PresentsEvent> event;
    } presents;
    const auto& p = *Properties().Fixed<Slots::WalkerBalloonSpawnerProperties>();
    // Saves under a key of its own, apart from the fixture's factory. It has no web multipliers
    // and no live events, so availability here turns on the presents event.
    WalkerBalloonFactory factory(save.GetStorageDict("Other"),
                                 WalkerBalloonServices{&State(), &Stats(), &Popups(), &runner, &telemetry}, nullptr,
                                 nullptr, &presents, nullptr, nullptr, p.WalkerBalloonGroupProperties(),
                                 p.WalkerBalloonProperties());
    auto props = Properties().GetProperties<WalkerBalloonProperties>("presentBalloon");
    EXPECT_FALSE(factory.CreateBalloon(props, WalkerType::Boat)->IsAvailable()) << "no event";
    Testing::PresentsContent content(Runner());
    content.Download();
    ASSERT_TRUE(PumpUntil([&] { return content.Loaded(); }, 0.0));
    presents.event = std::make_shared<PresentsEvent>(PresentsEventProperties::ParseProperties(Testing::PresentsLines({10})),
                                                     &State(), &Popups(), &content.Asset(), AntiCheatDateTime::UtcNow(),
                                                     AntiCheatDateTime::UtcNow() + TimeSpan::FromDays(7));
    // The event exists now but is not yet enabled, which is not enough for a balloon.
    presents.event->PreStart();
    EXPECT_FALSE(factory.CreateBalloon(props, WalkerType::Boat)->IsAvailable());
    // Candidates are made and dropped often, so a listener left behind by a refused one would pile
    // up on the event.
    EXPECT_TRUE(presents.event->StateChangedEvent.Empty()) << "an unavailable candidate leaves no subscription";
    presents.event->Enable();
    auto balloon = factory.CreateBalloon(props, WalkerType::Boat);
    ASSERT_TRUE(balloon->IsAvailable());
    bool expired = false;
    auto s = balloon->ExpiredEvent.Subscribe([&](WalkerBalloon*) { expired = true; });
    // The test still holds the balloon, so the empty listener list shows that the balloon let go
    // of the event by itself and not through its destruction.
    presents.event->Expire();
    EXPECT_TRUE(presents.event->StateChangedEvent.Empty());
}

TEST_F(WalkerBalloonTest, EachKindKeepsItsMinutesUnderItsNameAndAKindWithoutGroupIsNeverMade) {
    // Starts the session before any time passes, so both minutes count as its play time.
    State();
    PlayMinute();
    PlayMinute();
    // Shown in minute 2, while the second balloon is tapped in minute 3 without being shown. The
    // two stored values differ, so mixing them up would be noticed.
    Make("cashBalloon")->Shown();
    auto cash = Make("cashBalloon");
    PlayMinute();
    cash->Collect();
    StorageDictionary stored = Factory().Serialize();
    auto cashData = stored.GetStorageDict("Cash");
    EXPECT_EQ(cashData.Get<std::int64_t>("MinutesPlayedAtLastClick", -1), 3);
    EXPECT_EQ(cashData.Get<std::int64_t>("MinutesPLayedAtLastShown", -1), 2);
    // XP was neither shown nor tapped in this test, yet its entry is in the save.
    EXPECT_TRUE(stored.Contains("XP"));

    // Read back on the next session.
    factory_.reset();
    // The first factory is gone, so the 2 can only come from `save`.
    EXPECT_EQ(Factory().GetData(WalkerBalloonType::Cash)->MinutesPlayedAtLastShown(), 2);

    balancing.push_back("lonelyBalloon.type = walkerBalloon");
    balancing.push_back("lonelyBalloon.balloonType = Advisor");
    balancing.push_back("lonelyBalloon.groupType = Advisor");
    // The factory was built from the old properties, so it is dropped before they are reset.
    factory_.reset();
    ResetProperties();
    LogCapture log;
    // Called for its effect alone: building the factory reports each balloon whose group is
    // missing, so the log capture has to start first.
    Factory();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find walker balloon group type `Advisor` for balloon `Advisor`"));
    // A kind without a group gets no data, so asking for a balloon logs an error and returns null.
    // Callers have to check for that.
    EXPECT_EQ(Make("lonelyBalloon"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find `WalkerBalloonData` for `Advisor`"));
}

}  // namespace
}  // namespace Korv
