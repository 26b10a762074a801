// The crane offers: refusals of the crane-hire popup start timed offers in
// the balancing's order, one at a time and each once; a bought crane-offer
// product adds its cranes and ends the running offer; a saved offer runs on
// in the next session.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/CraneManager.h"
#include "content/properties/PropertiesDictionary.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/Timing.h"
#include "shop/CraneOffer.h"
#include "shop/CraneOfferCurrencyProperties.h"
#include "shop/CraneOfferIAPProperties.h"
#include "shop/CraneOfferManager.h"
#include "shop/CraneOfferManagerProperties.h"
#include "shop/CraneOfferPopupRequest.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/localization/LocalizationFixture.h"

namespace Korv {
namespace {

// The product's identifier carries the prefix "hf.", while its game product name is the bare name,
// the form in which "two.iap" in the balancing refers to it. A count of 0 gives a product without
// cranes.
std::shared_ptr<Korv5StoreProduct> CraneProduct(const std::string& name, int cranes,
                                                StoreProductCategory category = StoreProductCategory::CraneOffer) {
    auto product = std::make_shared<Korv5StoreProduct>("hf." + name, Decimal::One, "$ 1.99");
    product->SetCategory(category);
    product->SetGameProductName(name);
    product->SetCraneCount(cranes);
    product->SetTitle(name);
    return product;
}

// Storage, store and crane manager live outside the offer manager, so a test can drop the manager
// and build another over the same state. Use has to run before Build, because the manager gets its
// balancing when it is built.
class CraneOfferTest : public Testing::EconomyTest {
protected:
    CraneOfferTest() {
        Testing::UseShippedLocalization();
        Frames(1, 0.0);
        store.SetCatalogue({CraneProduct("crane_offer_2", 2)});
        Use({"three = 3", "maxShow = 1"});
    }
    // Balancing: refusals, the highest show count, duration, delay and the
    // order of three definitions (gold, store, gold) unless given.
    void Use(std::vector<std::string> overrides, std::string order = "[one,two,three]") {
        // Each call begins from these defaults, so overrides do not add up between calls: "maxShow
        // = 0" with "required = 1" still means 60 seconds and no delay.
        int required = 3, maxShow = 1;
        double duration = 60, delay = 0;
        for (const auto& o : overrides) {
            // stod skips the blank after the equals sign, so "delay = 60" gives 60. Without an
            // equals sign npos + 1 is 0, the whole text is parsed, and a leading key makes stod
            // throw.
            const auto value = std::stod(o.substr(o.find('=') + 1));
            if (o.rfind("required", 0) == 0) required = static_cast<int>(value);
            if (o.rfind("maxShow", 0) == 0) maxShow = static_cast<int>(value);
            if (o.rfind("duration", 0) == 0) duration = value;
            if (o.rfind("delay", 0) == 0) delay = value;
        }
        PropertiesDictionary::TryCreate(
            {"craneOfferManager.requiredCloseHireCraneCount = " + std::to_string(required),
             "craneOfferManager.maxShowCount = " + std::to_string(maxShow),
             "craneOfferManager.offerDurationSeconds = " + std::to_string(duration),
             "craneOfferManager.offerDelaySeconds = " + std::to_string(delay),
             "craneOfferManager.offerOrder = " + order, "one.type = craneOfferCurrency", "one.cranes = 1",
             "one.price = Gold,60", "two.type = craneOfferIAP", "two.iap = crane_offer_2",
             "three.type = craneOfferCurrency", "three.cranes = 4", "three.price = Gold,150"},
            dictionary);
        iap = {std::make_shared<CraneOfferIAPProperties>(*dictionary, "two")};
        currency = {std::make_shared<CraneOfferCurrencyProperties>(*dictionary, "one"),
                    std::make_shared<CraneOfferCurrencyProperties>(*dictionary, "three")};
        // The definitions go in as two lists by type; their sequence comes from offerOrder alone.
        properties.emplace(*dictionary, "craneOfferManager", iap, currency);
    }
    // Acts as a restart of the game when a manager exists: it is saved, released and destroyed
    // before the next one loads from the same storage. References returned earlier dangle from
    // then on.
    CraneOfferManager& Build() {
        if (manager) {
            manager->Serialize();
            manager->Release();
            manager.reset();
        }
        manager = std::make_unique<CraneOfferManager>(storage, Cranes(), Popups(), Runner(), store, *properties);
        // The subscription comes after the constructor, so whatever is announced during loading
        // does not reach starts; the test of the saved offer reads the analytics events instead.
        started = manager->OfferStartedEvent.Subscribe([this](CraneOffer& offer) {
            starts.push_back(offer.Cranes());
            activeAtStart.push_back(offer.IsActive());
        });
        ended = manager->OfferEndedEvent.Subscribe([this] { ++ends; });
        return *manager;
    }
    // Created on first use and kept for the whole test, so crane totals carry over when Build
    // replaces the offer manager.
    CraneManager& Cranes() {
        if (!cranes) cranes = std::make_unique<CraneManager>(StorageDictionary(), timing, Popups(), &telemetry);
        return *cranes;
    }
    void Refuse(int times = 1) {
        for (int i = 0; i < times; ++i) Cranes().CraneHireCanceledEvent.Fire();
    }
    // All the seconds fall into a single frame, so a waiting routine sees one large step, not many
    // small ones.
    void Pass(double seconds) { Frames(1, seconds); }

    // A test may have dropped the manager itself, hence the null check. Release runs in the body,
    // while cranes, store and storage are still alive.
    ~CraneOfferTest() override {
        if (manager) manager->Release();
    }

    Testing::AnalyticsTestScope analytics;
    StorageDictionary storage;
    Timing timing{StorageDictionary()};
    IAPStore store;
    std::unique_ptr<PropertiesDictionary> dictionary;
    std::vector<std::shared_ptr<CraneOfferIAPProperties>> iap;
    std::vector<std::shared_ptr<CraneOfferCurrencyProperties>> currency;
    std::optional<CraneOfferManagerProperties> properties;
    std::unique_ptr<CraneManager> cranes;
    std::unique_ptr<CraneOfferManager> manager;
    // The crane count tells the offers apart: 1 is definition one, 2 the store's product, 4
    // definition three.
    std::vector<int> starts;
    std::vector<bool> activeAtStart;
    int ends = 0;
    // Declared after the manager, so the subscriptions are destroyed before the manager whose
    // events they listen to.
    Subscription started;
    Subscription ended;
};

TEST_F(CraneOfferTest, ThreeRefusalsStartEachOfferInTurnAndNoMoreThanTheShowCountAllows) {
    auto& m = Build();
    Refuse(2);
    EXPECT_FALSE(m.HasCraneOffer());
    Refuse();
    ASSERT_TRUE(m.HasCraneOffer());
    EXPECT_EQ(m.OfferShowCount(), 1);
    EXPECT_EQ(m.HireCraneCloseCount(), 0) << "the counter restarts when an offer starts";
    // Without a delay the start is the moment of the third refusal, and an offer is not yet active
    // exactly at its start, so some time has to pass before it is announced.
    Pass(1);
    EXPECT_EQ(starts, std::vector<int>{1}) << "the gold offer of one crane comes first";
    EXPECT_EQ(analytics.service.EventNames(), std::vector<std::string>{"crane_offer_started"});

    // Refusals while it runs keep counting but start nothing.
    Refuse(4);
    EXPECT_EQ(m.HireCraneCloseCount(), 4);
    EXPECT_EQ(m.OfferShowCount(), 1);
    // 1 + 60 = 61 seconds since the start, just past the duration of 60.
    Pass(60);
    EXPECT_FALSE(m.HasCraneOffer());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(m.CurrentOfferIndex(), 1);

    // The next refusal with enough counted starts the second (1 is not above 1).
    Refuse();
    ASSERT_TRUE(m.HasCraneOffer());
    EXPECT_EQ(m.OfferShowCount(), 2);
    Pass(1);
    EXPECT_EQ(starts, (std::vector<int>{1, 2})) << "the store's offer counts the product's cranes";
    Pass(60);
    // The counter restarted with the second offer, so exactly these six remain. Shows so far are
    // compared with maxShow before a start: 0 and 1 pass, 2 does not, so a maxShow of 1 permits
    // two offers.
    Refuse(6);
    EXPECT_FALSE(m.HasCraneOffer()) << "2 is above 1: no third offer";
    EXPECT_EQ(m.HireCraneCloseCount(), 6);
}

TEST_F(CraneOfferTest, AShowCountOfZeroAllowsExactlyOneOffer) {
    Use({"maxShow = 0", "required = 1"});
    auto& m = Build();
    // A show count of 0 is not above 0, so this starts. Afterwards the count is 1, and the three
    // refusals below start nothing.
    Refuse();
    ASSERT_TRUE(m.HasCraneOffer());
    Pass(61);
    Refuse(3);
    EXPECT_FALSE(m.HasCraneOffer());
    EXPECT_EQ(m.OfferShowCount(), 1);
}

TEST_F(CraneOfferTest, ADelayedOfferIsCurrentAtOnceAndAnnouncedOnlyOnceActive) {
    Use({"delay = 60", "duration = 3600"});
    auto& m = Build();
    Refuse(3);
    ASSERT_TRUE(m.HasCraneOffer());
    auto offer = m.CraneOffer();
    EXPECT_FALSE(offer->IsActive());
    // The remaining time runs to the offer's end and includes the delay: 60 + 3600 = 3660 seconds
    // at this point.
    EXPECT_GT(offer->TimeRemaining().TotalSeconds(), 3600.0);
    Pass(30);
    EXPECT_TRUE(starts.empty());
    // The clock lands exactly on the start: not active yet, so not announced.
    Pass(30);
    EXPECT_FALSE(offer->IsActive());
    EXPECT_TRUE(starts.empty());
    Pass(0.5);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(activeAtStart, std::vector<bool>{true}) << "the HUD hides an offer announced before it is active";
}

TEST_F(CraneOfferTest, BuyingACraneOfferProductAddsItsCranesAndEndsTheRunningOffer) {
    auto& m = Build();
    const int total = Cranes().TotalCraneCount();
    const auto pack = CraneProduct("crane_offer_2", 2);
    ASSERT_TRUE(m.CanConsumeProduct(*pack));
    EXPECT_FALSE(m.CanConsumeProduct(*CraneProduct("crane_buy_2", 2, StoreProductCategory::CraneBuy)));

    // No offer: only the cranes.
    EXPECT_EQ(m.GetConsumeSuccessPopupBodyText(*pack)->Translate(),
              "2 cranes bought! Your cranes: " + std::to_string(total + 2));
    EXPECT_TRUE(m.ConsumeProduct(*pack));
    EXPECT_EQ(Cranes().TotalCraneCount(), total + 2);
    // Buying a pack while no offer runs must not skip a definition, so the index stays.
    EXPECT_EQ(m.CurrentOfferIndex(), 0);
    EXPECT_EQ(ends, 0);

    // With the offer's popup on top: the offer ends, the popups close.
    Refuse(3);
    Pass(1);
    Popups().RequestSinglePopup(std::make_shared<CraneOfferPopupRequest>(m.CraneOffer()));
    ASSERT_TRUE(Popups().IsShowingPopup());
    EXPECT_EQ(m.GetConsumeSuccessPopupBodyText(*CraneProduct("one", 1))->Translate(),
              "Crane bought! Your cranes: " + std::to_string(total + 2));
    // The running offer is the gold offer of definition one, while the pack is the product of
    // definition two. A bought crane-offer product ends whichever offer is running, and the index
    // moves on from that offer.
    EXPECT_TRUE(m.ConsumeProduct(*pack));
    EXPECT_FALSE(m.HasCraneOffer());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(m.CurrentOfferIndex(), 1);
    EXPECT_TRUE(Popups().OpenedPopupRequests().empty() ||
                !std::dynamic_pointer_cast<CraneOfferPopupRequest>(Popups().TopPopupRequest()))
        << "the offer's popup closes";
    EXPECT_EQ(analytics.service.EventNames().back(), "crane_offer_iap_purchased");

    // A product without a crane count is refused.
    LogCapture capture;
    // The category alone is not enough: this is a crane-offer product, yet its count of 0 makes
    // the call return false.
    EXPECT_FALSE(m.ConsumeProduct(*CraneProduct("empty", 0)));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Can't consume product 'empty' because it has no crane count"));
}

TEST_F(CraneOfferTest, AGoldOfferRewardedWhileActiveAddsItsCranesAndEnds) {
    auto& m = Build();
    Refuse(3);
    Pass(1);
    // The first definition is a currency offer, so the cast holds. The shared pointer also keeps
    // the offer alive once the manager has let go of it.
    auto offer = std::dynamic_pointer_cast<CraneOfferCurrency>(m.CraneOffer());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Price()->GetValue("Gold"), 60);
    const int total = Cranes().TotalCraneCount();
    // Called directly, without a payment. The cranes are added and the offer ends inside the call,
    // before another frame.
    offer->RewardOffer();
    EXPECT_EQ(Cranes().TotalCraneCount(), total + 1);
    EXPECT_FALSE(m.HasCraneOffer());
    EXPECT_EQ(m.CurrentOfferIndex(), 1);
}

TEST_F(CraneOfferTest, AMissingDefinitionStopsTheOffersAndAMissingProductEndsItsOfferAtOnce) {
    {
        Use({}, "[nowhere,one]");
        // The capture has to exist before Build, as the error is logged while the manager loads.
        LogCapture capture;
        auto& m = Build();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Crane offer properties 'nowhere' could not be found"))
            << "named at load";
        // The index stays on the missing definition, so the valid definition one behind it is not
        // reached either.
        Refuse(3);
        EXPECT_FALSE(m.HasCraneOffer());
        EXPECT_EQ(m.CurrentOfferIndex(), 0) << "the index does not advance";
        EXPECT_EQ(m.OfferShowCount(), 0);
    }
    {
        storage = StorageDictionary();
        store.SetCatalogue({});
        Use({}, "[two,one]");
        LogCapture capture;
        auto& m = Build();
        // Unlike a missing definition, this offer starts and ends within the refusals, without a
        // frame: it uses up a show, moves the index on and fires the end event.
        Refuse(3);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Crane offer IAP could not find 'crane_offer_2' IAP."));
        EXPECT_FALSE(m.HasCraneOffer());
        EXPECT_EQ(m.OfferShowCount(), 1) << "it still counts as shown";
        EXPECT_EQ(m.CurrentOfferIndex(), 1);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(CraneOfferTest, ASavedOfferRunsOnAndOneThatEndedWhileClosedEndsAtTheStart) {
    auto& m = Build();
    Refuse(3);
    Pass(1);
    const DateTime end = m.CraneOffer()->EndDateTime();
    auto& again = Build();  // saved, released, built anew
    ASSERT_TRUE(again.HasCraneOffer());
    // The end is kept as a point in time, so a restored offer has only the rest of its 60 seconds
    // and does not begin a new duration.
    EXPECT_EQ(again.CraneOffer()->EndDateTime(), end);
    EXPECT_EQ(again.OfferShowCount(), 1);
    Pass(1);
    // A restored offer is announced again (its start runs inside the load).
    EXPECT_EQ(analytics.service.EventNames(),
              (std::vector<std::string>{"crane_offer_started", "crane_offer_started"}));

    // Closed past its end: it ends right after the start and advances.
    again.Serialize();
    again.Release();
    // Dropped by hand and not through Build, so that the 120 seconds pass with no manager present.
    manager.reset();
    Pass(120);
    auto& later = Build();
    Pass(0.1);
    EXPECT_FALSE(later.HasCraneOffer());
    EXPECT_EQ(later.CurrentOfferIndex(), 1);
    later.Serialize();
    EXPECT_FALSE(storage.Contains(CraneOfferManager::ActiveCraneOfferKey));
    EXPECT_EQ(storage.Get<int>(CraneOfferManager::CurrentOfferIndexKey, -1), 1);
}

// The routine refers to its offer without owning it: a manager dropped
// without Release frees its offer at once, and the runner's routine, still
// waiting, ends at its next step instead of calling the gone manager.
TEST_F(CraneOfferTest, AManagerDroppedWithoutReleaseFreesItsOfferAndItsRoutineEnds) {
    // The two delays catch the routine at its two waits: with 0 the offer is announced and waits
    // for its end, with 60 it still waits for its start.
    for (const double delay : {0.0, 60.0}) {
        SCOPED_TRACE(delay);
        storage = StorageDictionary();
        Use({"delay = " + std::to_string(delay)});
        auto& m = Build();
        Refuse(3);
        if (delay == 0.0) Pass(1);  // announced: waiting for its end
        // Only a weak pointer may be held here; a shared one would keep the offer alive by itself
        // and make the check after the drop fail.
        std::weak_ptr<CraneOffer> offer = m.CraneOffer();
        ASSERT_TRUE(offer.lock() && offer.lock()->IsRoutineRunning());
        started.Reset();
        ended.Reset();
        manager.reset();
        EXPECT_TRUE(offer.expired()) << "the running routine kept the offer";
        const auto announced = starts.size();
        // Beyond both waits in one step: 120 seconds against an end at 60, or 180 against an end
        // at 120.
        Pass(delay + 120);
        EXPECT_EQ(starts.size(), announced);
        EXPECT_EQ(ends, 0);
    }
}

TEST_F(CraneOfferTest, ADamagedStoredOfferCostsOnlyItself) {
    // A readable value stored beside the damaged one: it has to come back as 1 although the offer
    // cannot be restored.
    storage.Set(CraneOfferManager::OfferShowCountKey, 1);
    storage.Set(CraneOfferManager::ActiveCraneOfferKey, std::string("garbage"));
    auto& m = Build();
    EXPECT_FALSE(m.HasCraneOffer());
    EXPECT_EQ(m.OfferShowCount(), 1);
}

}  // namespace
}  // namespace Korv
