// Flying currency: which target each currency finds, batches of icons on
// the game clock with only the last carrying the amount, cranes, deliveries
// without icons, and where icons start.
#include <gtest/gtest.h>

#include <vector>

#include "core/Log.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "game/hud/FlyingCurrency.h"
#include "game/hud/HUDFixture.h"
#include "island/BuildingProperties.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "content/properties/Properties.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"

namespace Korv {
namespace {

// Writes down every call a target's receivers get.
class Recorder : public ICurrencyAnimationTarget {
public:
    // One finished-playing call as the receiver saw it. An index of -1 means the call came with no
    // icon, which keeps it apart from icon 0, the first of a batch.
    struct Landing {
        int index;
        std::int64_t value;
        bool animated;
    };
    // Counts starts apart from landings, so a test can tell that a whole batch has left while
    // nothing has arrived yet.
    int started = 0;
    std::vector<Landing> landings;
    void FlyingCurrencyStartedPlaying(FlyingCurrency*) override { ++started; }
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* icon, const Currency& earned, bool animate) override {
        // The icon pointer is null when an amount is delivered without a flight, so it is checked
        // before its index is read.
        landings.push_back({icon ? icon->Index() : -1, earned.Value, animate});
    }
};

// A popup's finder: priority 3, its own target, active while the popup says.
class PopupFinder : public CurrencyAnimatorTargetFinderBase {
public:
    // Handed back as it is by the lookup below, so a test sets it before activating the finder.
    CurrencyAnimationTarget* target = nullptr;
    int Priority() const override { return 3; }
    // Null for any other currency means "not mine": the animator then goes on to the other
    // finders, which is how Gold still reaches the HUD while this finder holds Cash.
    CurrencyAnimationTarget* FindCurrencyAnimationTarget(const Currency& currency) override {
        return currency.IsMatchingName("Cash") ? target : nullptr;
    }
};

class HUDFlightsTest : public Testing::HUDTest {
protected:
    // The test framework makes a new fixture for each test, so each one starts with its own HUD
    // and with no icons in flight.
    HUDFlightsTest() { BuildHUD(); }
    // Asks the animator afresh at each call, so the answer changes as finders are activated and
    // deactivated. The amount of 1 is a filler; the tests vary the currency's name.
    CurrencyAnimationTarget* TargetOf(const char* currency) {
        return scene.animator->FindAnimationTarget(Currency(currency, 1));
    }
    // Icons that have landed and wait hidden in the pool are not counted here.
    std::size_t InFlight() { return scene.spawner->IconsInFlight(); }
};

TEST_F(HUDFlightsTest, FiveIconsLeaveATenthOfASecondApartAndOnlyTheLastCarriesTheAmount) {
    Recorder recorder;
    TargetOf("Cash")->AddTarget(&recorder);
    // Read before earning, because the balance takes the 500 at once while the bar keeps the old
    // value until the icons land.
    const std::int64_t before = Balance("Cash");
    Earn({{"Cash", 500}}, 5);
    EXPECT_EQ(InFlight(), 1u);
    Seconds(0.12);
    EXPECT_EQ(InFlight(), 2u) << "the second a tenth of a second of game time later";
    Seconds(0.4);
    EXPECT_EQ(recorder.started, 5);
    EXPECT_EQ(scene.hud->CashBar()->ShownValue().ToInt64(), before) << "a rise waits for its icons";
    Seconds(2.0);
    ASSERT_EQ(recorder.landings.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(recorder.landings[i].index, i);
        // The landings carry 0, 0, 0, 0 and 500. If each icon carried the full amount, a receiver
        // that adds them up would gain 2500.
        EXPECT_EQ(recorder.landings[i].value, i == 4 ? 500 : 0);
        EXPECT_TRUE(recorder.landings[i].animated);
    }
    EXPECT_EQ(scene.hud->CashBar()->ShownValue().ToInt64(), before + 500);
    EXPECT_EQ(InFlight(), 0u);
}

// Two flights of three icons from different starts: the second has to reuse the pooled icons and
// must not begin where they were left.
TEST_F(HUDFlightsTest, LandedIconsWaitHiddenAndTheNextFlightTakesThemFromItsOwnStart) {
    Recorder recorder;
    TargetOf("Cash")->AddTarget(&recorder);
    const std::int64_t before = Balance("Cash");
    Earn({{"Cash", 300}}, 3);
    Seconds(2.0);
    EXPECT_EQ(InFlight(), 0u);
    EXPECT_EQ(scene.spawner->PooledIcons(), 3u);
    // The argument true includes inactive children, so the hidden icons are counted. The total is
    // kept as a baseline and compared after the second flight.
    const std::size_t made = scene.spawner->GetGameObject()->GetComponentsInChildren<FlyingCurrency>(true).size();

    GameObject* building = GameObject::Create("BuildingView", canvas);
    building->SetWorldPosition({300, 200, 0});
    auto* source = building->AddComponent<CurrencyAnimationSource>();
    source->SetPositionType(CurrencyAnimPositionType::RawPosition);
    // What matters is the address of this variable, not its value: the source is registered under
    // &model, and the earning below names the same pointer to start there.
    const int model = 0;
    source->Initialize(&model);
    Earn({{"Cash", 200}}, 3, &model);
    // The other two icons of this batch are still waiting for their turn, so the active-children
    // search below finds exactly one.
    EXPECT_EQ(InFlight(), 1u);
    auto flying = scene.spawner->GetGameObject()->GetComponentsInChildren<FlyingCurrency>();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_NEAR(flying[0]->GetGameObject()->WorldPosition().x, 300, 40) << "from the new source, not where it landed";
    Seconds(2.0);
    EXPECT_EQ(scene.spawner->GetGameObject()->GetComponentsInChildren<FlyingCurrency>(true).size(), made)
        << "no new icon made";
    // Three landings from each flight. Entry 5 is the last of the second batch, whose indexes
    // start again at 0, hence index 2 with the full 200. The bar ends at 300 + 200 above the
    // start.
    ASSERT_EQ(recorder.landings.size(), 6u);
    EXPECT_EQ(recorder.landings[5].value, 200);
    EXPECT_EQ(recorder.landings[5].index, 2);
    EXPECT_EQ(scene.hud->CashBar()->ShownValue().ToInt64(), before + 500);
}

TEST_F(HUDFlightsTest, SpendingFliesNothingAndTwoCurrenciesFlyToTheirOwnTargets) {
    Recorder cash, gold;
    TargetOf("Cash")->AddTarget(&cash);
    TargetOf("Gold")->AddTarget(&gold);
    // With zero icons the amount is delivered at once, so there is cash to spend and nothing in
    // the air when the spending is checked.
    Earn({{"Cash", 100}}, 0);
    ASSERT_TRUE(State().SpendCurrencies(Currency::CashCurrency(10), CurrenciesSpentReason::SpeedupAirship));
    EXPECT_EQ(InFlight(), 0u);
    // Drops the landing of the 100 above, so that the single landing expected later is the one of
    // 30.
    cash.landings.clear();
    Earn({{"Cash", 30}, {"Gold", 4}}, 1);
    // The icon count applies per currency: one for Cash and one for Gold.
    EXPECT_EQ(InFlight(), 2u);
    Seconds(2.0);
    ASSERT_EQ(cash.landings.size(), 1u);
    ASSERT_EQ(gold.landings.size(), 1u);
    EXPECT_EQ(cash.landings[0].value, 30);
    EXPECT_EQ(gold.landings[0].value, 4);
}

// Both cases end in a single call with the whole amount and no icon, made within the earning
// itself: no game time passes before the checks.
TEST_F(HUDFlightsTest, NoIconsOrNoTemplateDeliversAtOnceWithoutAnimation) {
    Recorder cash, presents;
    TargetOf("Cash")->AddTarget(&cash);
    Earn({{"Cash", 70}}, 0);
    ASSERT_EQ(cash.landings.size(), 1u);
    EXPECT_EQ(cash.landings[0].index, -1);
    EXPECT_FALSE(cash.landings[0].animated);
    EXPECT_EQ(scene.hud->CashBar()->ShownValue().ToInt64(), Balance("Cash")) << "the bar jumps at once";

    // A currency without a template (the presents, on their HUD bar) flies nothing either.
    TargetOf("Present")->AddTarget(&presents);
    // Five icons are asked for, yet the missing template turns them into one delivery of 2, not
    // five calls.
    Earn({{"Present", 2}}, 5);
    EXPECT_EQ(InFlight(), 0u);
    ASSERT_EQ(presents.landings.size(), 1u);
    EXPECT_EQ(presents.landings[0].value, 2);
}

// Cranes have their own trigger, the crane count, and take their number of icons from the cranes
// added, not from the count given to an earning.
TEST_F(HUDFlightsTest, CranesFlyOnTheCraneCountOneIconPerCraneTheLastCarryingAll) {
    Recorder recorder;
    TargetOf("Crane")->AddTarget(&recorder);
    Earn({{"Crane", 5}}, 3);
    EXPECT_EQ(InFlight(), 0u) << "cranes in a balance change are ignored";
    // Three cranes land as 0, 0 and 3. Exactly three landings also show that the ignored balance
    // change of 5 left nothing behind to arrive late.
    cranes->AddCranes(3);
    Seconds(2.0);
    ASSERT_EQ(recorder.landings.size(), 3u);
    EXPECT_EQ(recorder.landings[0].value, 0);
    EXPECT_EQ(recorder.landings[2].value, 3);
    // A lone icon is both first and last, so it carries the amount itself.
    cranes->AddCranes(1);
    Seconds(2.0);
    ASSERT_EQ(recorder.landings.size(), 4u);
    EXPECT_EQ(recorder.landings[3].value, 1);
}

// A finder goes through Initialize, then Activate and Deactivate as its popup opens and closes.
// Initialize alone must not make it answer, or a closed popup would catch the HUD's cash.
TEST_F(HUDFlightsTest, AnActivePopupFinderCatchesCashUntilItIsDeactivated) {
    auto* shopTarget = GameObject::Create("ShopCashBar")->AddComponent<CurrencyAnimationTarget>();
    auto* finder = GameObject::Create("ShopFinder")->AddComponent<PopupFinder>();
    finder->target = shopTarget;
    finder->Initialize();
    EXPECT_NE(TargetOf("Cash"), shopTarget) << "inactive until the popup activates it";
    finder->Activate();
    EXPECT_EQ(TargetOf("Cash"), shopTarget);
    EXPECT_NE(TargetOf("Gold"), nullptr) << "the HUD still answers what the popup does not";
    finder->Deactivate();
    EXPECT_NE(TargetOf("Cash"), shopTarget);

    // A destroyed finder is never asked again.
    finder->Activate();
    // Destroyed while still active, without a Deactivate first. The lookup after the next frame
    // must get its answer from the HUD and not touch the dead finder.
    GameObject::Destroy(finder->GetGameObject());
    Frames(1);
    EXPECT_NE(TargetOf("Cash"), nullptr);
}

// Weekly challenge score flies from the challenge that earned it to the
// event popup's bar while the popup's finder is active.
TEST_F(HUDFlightsTest, WeeklyScoreFliesFromItsChallengeToTheEventPopupsBar) {
    auto* bar = GameObject::Create("RewardBar", canvas)->AddComponent<CurrencyAnimationTarget>();
    Recorder recorder;
    bar->AddTarget(&recorder);
    auto* finder = GameObject::Create("WeeklyFinder")->AddComponent<WeeklyChallengesEventPopupCurrencyAnimationTargetFinder>();
    // The finder gets its target before it is activated, so it has a bar to return from its first
    // lookup on.
    finder->SetTarget(bar);
    finder->Initialize();
    finder->Activate();
    EXPECT_EQ(finder->Priority(), 3);
    EXPECT_NE(TargetOf("Cash"), bar) << "other currencies land where they did";

    GameObject* challenge = GameObject::Create("Challenge", canvas);
    challenge->SetWorldPosition({200, 300, 0});
    auto* source = challenge->AddComponent<CurrencyAnimationSource>();
    source->SetPositionType(CurrencyAnimPositionType::RawPosition);
    // Serves as the identity of the challenge: its address links the source to the score reported
    // below.
    const int earner = 0;
    source->Initialize(&earner);
    // The score goes straight to the animator and not through a balance change. It flies as one
    // icon, which therefore carries all 25.
    scene.animator->OnWeeklyChallengesEventScoreEarned(25, &earner);
    ASSERT_EQ(InFlight(), 1u);
    auto flying = scene.spawner->GetGameObject()->GetComponentsInChildren<FlyingCurrency>();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_NEAR(flying[0]->GetGameObject()->WorldPosition().x, 200, 40) << "from the challenge";
    Seconds(2.0);
    ASSERT_EQ(recorder.landings.size(), 1u);
    EXPECT_EQ(recorder.landings[0].value, 25);
    EXPECT_TRUE(recorder.landings[0].animated);

    // A lowered score flies nothing; with the popup closed nothing lands.
    scene.animator->OnWeeklyChallengesEventScoreEarned(-5, nullptr);
    // Deactivated before the next 10 points arrive, so they find no target. The landing count
    // still being 1 two seconds later covers both this score and the lowered one.
    finder->Deactivate();
    scene.animator->OnWeeklyChallengesEventScoreEarned(10, &earner);
    Seconds(2.0);
    EXPECT_EQ(recorder.landings.size(), 1u);
    // The source is registered under the address of a local variable, so it is taken out before
    // that variable ends.
    source->Deinitialize();
}

TEST_F(HUDFlightsTest, IconsStartAtTheirSourceOrAtTheSpawner) {
    GameObject* building = GameObject::Create("BuildingView", canvas);
    building->SetWorldPosition({300, 200, 0});
    auto* source = building->AddComponent<CurrencyAnimationSource>();
    source->SetPositionType(CurrencyAnimPositionType::RawPosition);
    const int model = 0;
    source->Initialize(&model);
    EXPECT_EQ(scene.spawner->SourceCount(), 1u);
    {
        // The inner scope ends this capture before the later one begins. Registering the same
        // source twice must warn and keep the count at 1.
        LogCapture log;
        source->Initialize(&model);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "already registered."));
        EXPECT_EQ(scene.spawner->SourceCount(), 1u);
    }
    // Played directly on the spawner, which returns the icon. No frame runs before its position is
    // read, so a tolerance of 1 is enough here.
    FlyingCurrency* fromSource = scene.spawner->PlayAnimation(Currency("Cash", 1), TargetOf("Cash"), &model, 1, 0);
    ASSERT_NE(fromSource, nullptr);
    EXPECT_NEAR(fromSource->GetGameObject()->WorldPosition().x, 300, 1);

    // Same value as model but another address. Sources are matched by pointer, so this one has
    // none and the icon starts at the spawner.
    const int unknown = 0;
    FlyingCurrency* fromNowhere = scene.spawner->PlayAnimation(Currency("Cash", 1), TargetOf("Cash"), &unknown, 1, 0);
    EXPECT_NEAR(fromNowhere->GetGameObject()->WorldPosition().x, scene.spawner->GetGameObject()->WorldPosition().x, 1);

    // A world position with no island loaded.
    source->SetPositionType(CurrencyAnimPositionType::WorldPosition);
    LogCapture log;
    // The source is found this time, but its world position cannot be used without an island: the
    // spawner warns, falls back to its own position and still returns an icon.
    FlyingCurrency* noIsland = scene.spawner->PlayAnimation(Currency("Cash", 1), TargetOf("Cash"), &model, 1, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is no island loaded."));
    EXPECT_NEAR(noIsland->GetGameObject()->WorldPosition().x, scene.spawner->GetGameObject()->WorldPosition().x, 1);
    source->Deinitialize();
    EXPECT_EQ(scene.spawner->SourceCount(), 0u);
}

TEST_F(HUDFlightsTest, ACurrencyNoFinderAnswersIsSkippedWithAWarningAndTheRestStillFly) {
    Recorder cash;
    TargetOf("Cash")->AddTarget(&cash);
    LogCapture log;
    // SilverKey is listed ahead of Cash, so a lookup that gave up at the first failure would leave
    // the cash unflown.
    Earn({{"SilverKey", 1}, {"Cash", 5}}, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No CurrencyAnimationTarget found for Currency 'SilverKey'"));
    Seconds(2.0);
    EXPECT_EQ(cash.landings.size(), 1u);
}

// A building stored in the warehouse flies its own picture to the warehouse
// button (there was no building template: it logged an error and flew nothing).
TEST_F(HUDFlightsTest, AStoredBuildingFliesItsPictureToTheWarehouseButton) {
    auto registry = Testing::RegistryFromText(Testing::PropertiesText({
        "cottage.type = residential", "cottage.surface = Grass", "cottage.constructionCost = Cash,5",
        "cottage.stringReference = building_cottage", "cottage.constructionDurationSeconds = 1",
    }));
    auto cottage = registry->GetProperties<BuildingProperties>("cottage");
    ASSERT_NE(cottage, nullptr);
    Recorder warehouse;
    // "Building" is looked up like a currency name, and the HUD answers with the target on the
    // warehouse button.
    CurrencyAnimationTarget* target = TargetOf("Building");
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->GetGameObject(), scene.hud->WarehouseButton()->GetGameObject());
    target->AddTarget(&warehouse);
    LogCapture log;
    // Reported straight to the animator; no balance changes. One building is one icon with the
    // value 1.
    scene.animator->OnWarehouseBuildingAdded(cottage);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Building")) << log.Messages(LogLevel::Error).size();
    ASSERT_EQ(InFlight(), 1u);
    EXPECT_EQ(warehouse.started, 1);
    Seconds(1.0);
    ASSERT_EQ(warehouse.landings.size(), 1u);
    EXPECT_EQ(warehouse.landings[0].value, 1);
    EXPECT_TRUE(warehouse.landings[0].animated);
}

}  // namespace
}  // namespace Korv
