// The profit multiplier offer: when it is shown, which variant, what
// multiplying and collecting do, how closed offers are counted, and the
// buildings that go while a payment or a video runs.
#include <gtest/gtest.h>

#include "analytics/BaseVideoAdsManager.h"
#include "buildings/BuildingKindsFixture.h"
#include "buildings/FullProfitCollectBehaviour.h"
#include "core/Log.h"
#include "economy/CurrencyConversionsProperties.h"
#include "economy/city/ProfitMultiplier.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "content/FeatureFlagProperties.h"
#include "economy/ProfitMultiplierProperties.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// A small city with waiting profit and a manager that offers to multiply or collect it. The
// settings are balancing lines: change them with Flags or Offer, then call City, which reads them
// and builds the islands, then Start, which makes the offer.
class ProfitMultiplierTest : public BuildingKindsTest {
protected:
    ProfitMultiplierTest() {
        Flags(true, true);
        Offer("doubleProfitPrice = Gold,5", "collectProfitPrice = Gold,3", "closedWithoutSpendingThreshold = 3",
              "videosSeenThreshold = 2", "minimumCash = 150", "multiplier = 2");
    }
    // The manager works on the islands, so it is destroyed before them.
    ~ProfitMultiplierTest() override {
        manager.reset();
        islandsManager.reset();
    }

    // Sets a balancing line, replacing one of the same key.
    void Line(const std::string& key, const std::string& value) {
        // The separator is part of the prefix, so a key that merely begins with the same letters
        // does not match.
        const std::string prefix = key + " = ";
        for (std::string& line : balancing) {
            // Searching backwards from position 0 can match only at the start of the line.
            if (line.rfind(prefix, 0) == 0) {
                line = prefix + value;
                return;
            }
        }
        balancing.push_back(prefix + value);
    }
    void Flags(bool multiply, bool collect) {
        Line("featureFlags.profitMultiplierEnabled", multiply ? "true" : "false");
        Line("featureFlags.profitCollectionEnabled", collect ? "true" : "false");
    }
    template <typename... L>
    void Offer(L... lines) {
        // Each argument must contain " = ". "minimumCash = 201" splits at 11, and skipping the
        // three separator characters leaves the key "profitMultiplier.minimumCash" with the value
        // "201".
        for (std::string l : {std::string(lines)...}) {
            const std::size_t eq = l.find(" = ");
            Line("profitMultiplier." + l.substr(0, eq), l.substr(eq + 3));
        }
    }

    // Two islands, the first unlocked, each with a staffed bakery whose
    // profit (100 cash, 10 XP) waits.
    void City() {
        // Makes the balancing lines take effect. A test that changes them after City has to call
        // ResetProperties itself.
        ResetProperties();
        properties = &Properties();
        std::vector<IslandSetupPtr> setups;
        for (IslandId id : {IslandId::Island01, IslandId::Island02}) {
            // The const is cast away because each setup must be given its own island id.
            auto setup = std::const_pointer_cast<IslandSetup>(GrassSetup(16));
            setup->SetIsland(id);
            setups.push_back(setup);
        }
        islandsManager = std::make_unique<IslandsManager>(
            gameSave.GetStorageDict("IslandsManager"), gameSave, setups, &Stats(), nullptr, *properties, &Runner(),
            &timing, &Multipliers(), &State(), &Cranes(), &Popups(), nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, &presents, &telemetry, &liveOps, nullptr);
        for (IslandId id : {IslandId::Island01, IslandId::Island02}) {
            Island* island = islandsManager->GetIsland(id);
            island->SetActive(true);
            // Bakeries stand at x 3 and 6 with a road tile beside each at 4 and 7. In the list,
            // indices 0 and 1 belong to Island01 and 2 and 3 to Island02.
            for (int i = 0; i < 2; ++i) {
                island->PlaceRoad(Kind<RoadProperties>("Road"), GridIndex(4 + 3 * i, 3));
                auto building = island->PlaceBuilding(Kind<BuildingProperties>("bakery"), GridIndex(3 + 3 * i, 3),
                                                      true, true, true, false);
                building->FinishConstruction(true);
                bakeries.push_back(std::static_pointer_cast<CommercialBuilding>(building));
            }
            island->IslandState().AddPopulation(20);
        }
        // Staffing comes after both islands have received their population.
        for (auto& bakery : bakeries) {
            for (int i = 0; i < 6; ++i) bakery->UpdateEmployees();
        }
        // Afterwards profit is waiting in the bakeries, which Waiting and the offers rely on.
        Seconds(60.25);
    }
    // Stands for a game start: building the manager loads its counters from gameSave and requests
    // the popup if an offer is due. To carry counters over from an earlier manager, store its
    // Serialize result first.
    ProfitMultiplier& Start() {
        manager = std::make_unique<ProfitMultiplier>(gameSave.GetStorageDict("ProfitMultiplier"), *islandsManager,
                                                     Popups(), Properties().Fixed<Slots::ProfitMultiplierProperties>(), videos,
                                                     State(), *Properties().Fixed<Slots::FeatureFlagProperties>());
        return *manager;
    }
    // Gives the latest request, or null when the manager offered nothing.
    std::shared_ptr<ProfitMultiplierPopupRequest> Shown() {
        auto requests = RequestsOf<ProfitMultiplierPopupRequest>();
        return requests.empty() ? nullptr : requests.back();
    }
    // The popup closes: the offer is counted and leaves the queue.
    void Dismiss(const std::shared_ptr<ProfitMultiplierPopupRequest>& request) {
        // Nothing else reports the closing in these tests, so the manager is told here; one
        // Dismiss of an unused offer adds one to the count.
        manager->ProfitMultiplierDismissed(*request->ProfitMultiplierOffer());
        (void)request;
        Popups().CloseAllPopups(true);
    }
    // Null when no profit waits or when it waits in another kind of behaviour. The bakery owns the
    // object, so the pointer must not be kept beyond a collection.
    FullProfitCollectBehaviour* Waiting(int i) {
        return dynamic_cast<FullProfitCollectBehaviour*>(bakeries[static_cast<std::size_t>(i)]->ProfitCollectBehaviour().get());
    }

    // Declared before the manager, which uses this same object, so it outlives the manager. Tests
    // can change the outcome after Start.
    BaseVideoAdsManager videos;
    std::unique_ptr<IslandsManager> islandsManager;
    std::unique_ptr<ProfitMultiplier> manager;
    std::vector<std::shared_ptr<CommercialBuilding>> bakeries;
};

}  // namespace

TEST_F(ProfitMultiplierTest, WithBothFlagsOffNothingIsShownOrCounted) {
    Flags(false, false);
    City();
    Start();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(manager->ProfitMultipliersIgnored(), 0);
    EXPECT_EQ(manager->TimesVideoVariantSeen(), 0);
}

TEST_F(ProfitMultiplierTest, OnlyTheUnlockedIslandsCountAndTooLittleCashShowsNothing) {
    City();
    Start();
    auto request = Shown();
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->Dismissable());
    EXPECT_TRUE(request->Enqueue());
    // Two bakeries on the unlocked island give 2 x 100 cash and 2 x 10 XP. That is above the
    // default minimum of 150, so the offer appears.
    EXPECT_TRUE(request->ProfitMultiplierOffer()->NonMultipliedProfit()->Equals(*CurrenciesOf({{"Cash", 200}, {"XP", 20}})))
        << "the second island is locked";
    Dismiss(request);

    // Below the minimum: no popup, no count.
    Offer("minimumCash = 201");
    ResetProperties();
    const int ignored = manager->ProfitMultipliersIgnored();
    ASSERT_EQ(ignored, 1);
    // Storing the count of 1 lets the next manager load it, so the last check shows that it did
    // not grow.
    gameSave.Set("ProfitMultiplier", manager->Serialize());
    Start();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(manager->ProfitMultipliersIgnored(), ignored);
}

// Thresholds 3 and 2: three gold offers closed unused, then video offers;
// after the third video offer both counters reset.
TEST_F(ProfitMultiplierTest, TheVariantCyclesOverGameStarts) {
    City();
    std::string variants;
    // Three unused gold offers bring the ignored count to 3, which reaches the threshold and
    // switches to video. The video count goes 1, 2, 3, and passing 2 clears both counters. The
    // seventh session is gold again and leaves the counts at 1 and 0.
    for (int session = 0; session < 7; ++session) {
        Start();
        auto request = Shown();
        ASSERT_NE(request, nullptr) << session;
        // The variant shows only in the dynamic type of the offer.
        const bool video = dynamic_cast<ProfitMultiplierOfferVideo*>(request->ProfitMultiplierOffer().get()) != nullptr;
        variants += video ? 'V' : 'G';
        Dismiss(request);
        // Without this each session would load the same counters and the variant would never
        // change.
        gameSave.Set("ProfitMultiplier", manager->Serialize());
    }
    EXPECT_EQ(variants, "GGGVVVG");
    EXPECT_EQ(manager->ProfitMultipliersIgnored(), 1);
    EXPECT_EQ(manager->TimesVideoVariantSeen(), 0);
    const StorageDictionary stored = manager->Serialize();
    // The default of -1 tells a missing key from a stored zero.
    EXPECT_EQ(stored.Get<int>("ProfitMultipliersIgnored", -1), 1);
    EXPECT_EQ(stored.Get<int>("TimesProfitMultipliedWithVideo", -1), 0);
}

TEST_F(ProfitMultiplierTest, AThresholdOfZeroOffersTheVideoAtOnce) {
    // No ignored offers already reach a threshold of zero. Other tests use this setting to get a
    // video offer at the first start.
    Offer("closedWithoutSpendingThreshold = 0");
    City();
    Start();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_NE(dynamic_cast<ProfitMultiplierOfferVideo*>(Shown()->ProfitMultiplierOffer().get()), nullptr);
}

TEST_F(ProfitMultiplierTest, AUsedGoldOfferMultipliesOnlyUpwardsAndIsNotCountedAsIgnored) {
    Offer("minimumCash = 100");  // the multiplied bakery's cash no longer counts
    City();
    // Applied before Start, so the offer is made with this bakery already at 3 and only the other
    // one's 100 cash counts towards the minimum.
    Waiting(1)->ApplyCollectMultiplier(3);
    Start();
    auto request = Shown();
    ASSERT_NE(request, nullptr);
    auto offer = request->ProfitMultiplierOffer();
    int multiplied = 0;
    Subscription s = offer->ProfitMultipliedEvent.Subscribe([&] { ++multiplied; });
    const std::int64_t gold = Balance("Gold");
    offer->MultiplyProfit(nullptr);
    EXPECT_EQ(Balance("Gold"), gold - 5);
    EXPECT_EQ(multiplied, 1);
    EXPECT_TRUE(offer->HasBeenUsed());
    EXPECT_EQ(Waiting(0)->ProfitMultiplier(), 2);
    EXPECT_EQ(Waiting(1)->ProfitMultiplier(), 3) << "a higher multiplier stays";
    // 100 x 2 from the first bakery and 100 x 3 from the second.
    EXPECT_EQ(offer->MultipliedProfit()->GetValue("Cash"), 500);
    EXPECT_EQ(offer->MultipliedProfit()->GetValue("XP"), 20) << "XP is never multiplied";
    // Both bakeries now have a multiplier above one, so nothing is left on this side.
    EXPECT_TRUE(offer->NonMultipliedProfit()->IsEmpty());
    Dismiss(request);
    // The offer is dismissed like the others, but having been used it does not raise the count.
    EXPECT_EQ(manager->ProfitMultipliersIgnored(), 0);
}

TEST_F(ProfitMultiplierTest, CollectingEarnsEveryCashProfitOnceAndLeavesTheOthers) {
    Offer("minimumCash = 100");
    City();
    // The second bakery's profit waits as a conversion yield without cash.
    bakeries[1]->OnPressed();
    // The conversion starts after the press above, so its yield takes the place of the bakery's
    // cash profit.
    bakeries[1]->StartCurrencyConversion(
        *Properties().Fixed<Slots::CurrencyConversionsProperties>()->CurrencyConversionProperties()[0]);
    // Finishes the conversion without waiting for its duration.
    bakeries[1]->SpeedupCurrencyConversion();
    Seconds(0.25);
    // Something has to be waiting here, or the last check would not show that collecting left it
    // alone.
    ASSERT_NE(bakeries[1]->ProfitCollectBehaviour(), nullptr);
    Start();
    ASSERT_NE(Shown(), nullptr);
    auto offer = Shown()->ProfitMultiplierOffer();
    // Balances are read after the press and the conversion, so the differences below come from
    // CollectProfit alone.
    const std::int64_t cash = Balance("Cash");
    const std::int64_t xp = State().CurrenciesEarned()->GetValue("XP");
    offer->CollectProfit(nullptr);
    EXPECT_EQ(Balance("Cash"), cash + 100);
    EXPECT_EQ(State().CurrenciesEarned()->GetValue("XP"), xp + 10);
    // The city starts with 100 gold, and neither the conversion nor its speedup has taken any.
    EXPECT_EQ(Balance("Gold"), 100 - 3 + 0) << "the collect price";
    EXPECT_EQ(bakeries[0]->ProfitCollectBehaviour(), nullptr);
    EXPECT_NE(bakeries[1]->ProfitCollectBehaviour(), nullptr) << "no cash: not collected";
}

// The offer holds its buildings weakly: one demolished while the video
// runs is skipped when the video ends.
TEST_F(ProfitMultiplierTest, ABuildingGoneDuringTheVideoIsSkipped) {
    Offer("closedWithoutSpendingThreshold = 0");
    City();
    videos.SetVideoReady(true);
    // A pending video stays open until CompletePending, which leaves room to demolish a building
    // in between.
    videos.SetOutcome(BaseVideoAdsManager::Outcome::Pending);
    Start();
    ASSERT_NE(Shown(), nullptr);
    auto offer = Shown()->ProfitMultiplierOffer();
    offer->CollectProfit(nullptr);
    // The video has started, but nothing is collected before it ends.
    EXPECT_EQ(videos.ShownSources(), std::vector<VideoSource>{VideoSource::CollectAllProfit});
    std::weak_ptr<CommercialBuilding> gone = bakeries[0];
    bakeries[0]->DemolishImmediately(false);
    // The fixture's own shared pointer has to go too, or it would keep the demolished bakery
    // alive. The remaining bakeries move down one index.
    bakeries.erase(bakeries.begin());
    const std::int64_t cash = Balance("Cash");
    ASSERT_TRUE(videos.CompletePending(true));
    EXPECT_EQ(Balance("Cash"), cash + 100) << "only the bakery still standing";
}

TEST_F(ProfitMultiplierTest, AnUnwatchedVideoOrADisabledActionChangesNothing) {
    Offer("closedWithoutSpendingThreshold = 0");
    // Multiplying stays enabled and collecting is off, so one offer serves both halves of the
    // test.
    Flags(true, false);
    City();
    videos.SetVideoReady(true);
    videos.SetOutcome(BaseVideoAdsManager::Outcome::Cancelled);
    Start();
    ASSERT_NE(Shown(), nullptr);
    auto offer = Shown()->ProfitMultiplierOffer();
    offer->MultiplyProfit(nullptr);
    // A cancelled video does not use up the offer, so it can be tried again below.
    EXPECT_FALSE(offer->HasBeenUsed());
    EXPECT_EQ(Waiting(0)->ProfitMultiplier(), 1);

    LogCapture log;
    // The disabled action logs an error and returns without touching the waiting profit.
    offer->CollectProfit(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ProfitMultiplierOffer Tried collecting profit while it was not enabled!"));
    EXPECT_NE(Waiting(0), nullptr);

    // The same offer, now with a watched video, raises the multiplier from 1 to the configured 2.
    videos.SetOutcome(BaseVideoAdsManager::Outcome::Watched);
    offer->MultiplyProfit(nullptr);
    EXPECT_EQ(Waiting(0)->ProfitMultiplier(), 2);
    EXPECT_EQ(videos.ShownSources().back(), VideoSource::MultiplyCashProfit);
}
