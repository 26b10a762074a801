// The one-time building offer: which gold building it picks, how the
// discount moves with refusals and purchases, the cooldown after an offer
// and the days a refused building stays out, and what a save keeps.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "buildings/BuildingTestSupport.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "content/properties/PropertiesDictionary.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "island/IslandsManager.h"
#include "shop/OneTimeOfferBuilding.h"
#include "shop/OneTimeOfferBuildingProperties.h"
#include "social/IslandVisitingManager.h"
#include "support/economy/EconomyTestSupport.h"

namespace Korv {
namespace {

// Runs OneTimeOfferBuilding over the save storage, player state and warehouse of the building
// fixture, with a few made-up building kinds. Offer() saves the offer held so far and builds the
// next one from the same storage, so a test moves on a session by calling it again, with Frames
// passing the hours between. The islands and buildings managers behind it are built when first
// needed and kept for the whole test. With 10,000 gold held and a first discount of 35 %,
// otoStatue is the expected first pick, from which several tests refuse, buy, cancel or damage the
// save.
class OneTimeOfferTest : public Testing::BuildingFixture {
protected:
    OneTimeOfferTest() {
        // Gold kinds at 13,846 and 18,462 (9,000 and 12,000 at the first 35 %
        // off), one locked until level 30, one not in the shop and a cash kind.
        auto kind = [this](const std::string& name, const std::string& cost, const std::string& extra = "") {
            for (const std::string& line :
                 {name + ".type = decoration", name + ".surface = grass", name + ".blocksX = 1", name + ".blocksY = 1",
                  name + ".constructionCost = " + cost, name + ".stringReference = " + name}) {
                balancing.push_back(line);
            }
            // The extra property comes without the kind's name, which is put in front here:
            // "unlocks = [30]" is added as "otoObelisk.unlocks = [30]".
            if (!extra.empty()) balancing.push_back(name + "." + extra);
        };
        kind("otoFountain", "Gold,13846");
        kind("otoStatue", "Gold,18462");
        kind("otoObelisk", "Gold,18462", "unlocks = [30]");
        kind("otoArch", "Gold,50000", "showInShop = false");
        kind("otoBench", "Cash,900000");
        // The kinds have to be in the balancing lines before the reset, and the pointer is taken
        // after it, so the managers built later work with properties that know them.
        ResetProperties();
        properties = &Properties();
        Frames(1, 0.0);
        // Tops the balance up to exactly 10,000, which lies between the two discounted prices:
        // 13,846 x 0.65 = 8,999.9 gives 9,000, and 18,462 x 0.65 = 12,000.3 gives 12,000. A change
        // to this sum or to the costs changes which kinds can be offered.
        State().EarnCurrencies(Currency::GoldCurrency(10000 - Balance("Gold")), CurrenciesEarnedReason::CheatMenu,
                               FlyingCurrenciesData());
        // Only the minimum level is set here. The first discount, the cooldown and the days a
        // refused kind stays out, which the tests also expect, are not in this dictionary.
        PropertiesDictionary::TryCreate({"oneTimeOfferBuilding.minimumLevelRequired = 10"}, offerDictionary);
        offerProperties.emplace(*offerDictionary, "oneTimeOfferBuilding");
    }
    ~OneTimeOfferTest() override {
        // Taken down in reverse of how they were built: the offer holds on to the buildings
        // manager, and that one was given the islands.
        offer_.reset();
        manager_.reset();
        islands_.reset();
    }

    IslandsManager& Islands() {
        if (!islands_) {
            std::vector<IslandSetupPtr> setups;
            auto setup = std::const_pointer_cast<IslandSetup>(Testing::SmallTestIsland());
            setups.push_back(setup);
            islands_ = std::make_unique<IslandsManager>(
                gameSave.GetStorageDict("IslandsManager"), gameSave, std::move(setups), &Stats(), &visiting,
                *properties, &runner, &timing, &Multipliers(), &State(), &LiveCranes(), &Popups(), &notifications,
                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &telemetry, &liveOps, nullptr);
        }
        return *islands_;
    }
    BuildingsManager& Buildings() {
        // Built once and kept, so a new offer meets the same buildings manager; calling Islands()
        // in the arguments builds the islands first.
        if (!manager_) {
            manager_ = std::make_unique<BuildingsManager>(gameSave.GetStorageDict("BuildingsManager"), State(),
                                                          Islands(), Warehouse(), Multipliers(), *properties);
        }
        return *manager_;
    }
    // A fresh offer over the save, as the next session builds it.
    OneTimeOfferBuilding& Offer() {
        // Saving comes first because the new offer reads the same storage. With no offer held, the
        // storage is read as it stands, which lets a test put its own values there. The old offer
        // is destroyed by the assignment, so a reference from an earlier call must not be used
        // afterwards.
        if (offer_) offer_->Serialize();
        offer_ = std::make_unique<OneTimeOfferBuilding>(gameSave.GetStorageDict("OneTimeOfferBuilding"), Warehouse(),
                                                         State(), Stats(), Buildings(), *offerProperties,
                                                         *properties);
        return *offer_;
    }
    std::string Offered(OneTimeOfferBuilding& offer) {
        return offer.IsOfferAvailable() ? offer.BuildingProperties()->BaseKey() : "none";
    }
    bool Buy(OneTimeOfferBuilding& offer) {
        // Earning exactly the price first means the purchase is covered whatever the balance was,
        // so no popup has to answer and the balance ends where it began.
        State().EarnCurrencies(Currency::GoldCurrency(offer.DiscountedPrice()), CurrenciesEarnedReason::CheatMenu,
                               FlyingCurrenciesData());
        bool bought = false;
        // The result is a local set by the callback, so true means that Purchase answered before
        // it returned; a cancel fails the test.
        offer.Purchase([&] { bought = true; }, [&] { ADD_FAILURE() << "cancelled"; });
        return bought;
    }

    std::unique_ptr<PropertiesDictionary> offerDictionary;
    // Optional so that it can be filled once the dictionary is parsed, and filled again when a
    // test swaps the dictionary.
    std::optional<OneTimeOfferBuildingProperties> offerProperties;
    IslandVisitingManager visiting;
    std::unique_ptr<IslandsManager> islands_;
    std::unique_ptr<BuildingsManager> manager_;
    std::unique_ptr<OneTimeOfferBuilding> offer_;
};

TEST_F(OneTimeOfferTest, OnlyAShopGoldKindTheDiscountedPriceOfWhichIsAboveTheGoldIsOfferedUnlockedOnesFirst) {
    auto& offer = Offer();
    // 9,000 discounted is affordable with 10,000; the kind out of the shop
    // and the cash kind never come; the locked one waits for the unlocked.
    EXPECT_EQ(Offered(offer), "otoStatue");
    EXPECT_EQ(offer.NormalPrice(), 18462);
    EXPECT_EQ(offer.DiscountedPrice(), 12000);
    // The float 0.35 counts as the decimal it reads as: 6.5, half to even.
    EXPECT_EQ(offer.GetDiscountedPrice(10), 6);
    // The next pick can be read at once because IsOfferAvailable doesn't wait for the cooldown;
    // CanDealBeOffered does. At the 40 % that a first refusal brings, 18,462 comes to about
    // 11,077, still above the 10,000 held, so otoObelisk qualifies.
    offer.IgnoreOffer();
    EXPECT_EQ(Offered(offer), "otoObelisk") << "with the unlocked kind refused, the locked one";
    offer.IgnoreOffer();
    EXPECT_EQ(Offered(offer), "none");
    // With no building picked the price reads as 0.
    EXPECT_EQ(offer.NormalPrice(), 0);
}

TEST_F(OneTimeOfferTest, RefusalsRaiseAndPurchasesLowerTheDiscountWithinItsBounds) {
    // An empty stored value starts from the first discount of 35 %. An answer moves it by five
    // points, 0.35 to 0.40 when refused and to 0.30 when bought, and it stays between 0.25 and
    // 0.75.
    struct Row {
        std::optional<float> stored;
        bool buy;
        float expected;
    };
    for (const Row& row : {Row{std::nullopt, false, 0.40f}, Row{std::nullopt, true, 0.30f}, Row{0.75f, false, 0.75f},
                           Row{0.25f, true, 0.25f}, Row{0.5f, false, 0.55f},
                           // Stored outside the bounds: read as the nearest bound.
                           Row{1.5f, false, 0.75f}, Row{-0.2f, true, 0.25f}}) {
        // The rows share one save, so what the row before left there is removed; otherwise its
        // refused kinds and its discount would carry over.
        auto save = gameSave.GetStorageDict("OneTimeOfferBuilding");
        for (const char* key : {OneTimeOfferBuilding::ShownOffersKey, OneTimeOfferBuilding::LastShownKey,
                                OneTimeOfferBuilding::CurrentDiscountKey}) {
            save.Remove(key);
        }
        if (row.stored) save.Set(OneTimeOfferBuilding::CurrentDiscountKey, *row.stored);
        // Dropped before Offer() is called, which would otherwise save the old offer over the
        // values just set.
        offer_.reset();
        Frames(1, 3 * 86400.0);
        // Without gold every gold kind is above the balance at any discount.
        State().SpendCurrencies(Currency::GoldCurrency(Balance("Gold")), CurrenciesSpentReason::CheatMenu);
        auto& offer = Offer();
        ASSERT_TRUE(offer.IsOfferAvailable());
        EXPECT_GT(offer.DiscountedPrice(), 0);
        EXPECT_LT(offer.DiscountedPrice(), offer.NormalPrice());
        if (row.buy) {
            ASSERT_TRUE(Buy(offer));
        } else {
            offer.IgnoreOffer();
        }
        // Offer() saves and rebuilds, so the new discount is checked as read back from the save. A
        // row without a stored value prints -1.
        EXPECT_NEAR(Offer().CurrentDiscountPercentage(), row.expected, 1e-6)
            << (row.stored ? *row.stored : -1.0f) << (row.buy ? " bought" : " refused");
    }
}

TEST_F(OneTimeOfferTest, ABoughtBuildingGoesToTheWarehouseForItsDiscountedGoldAndIsRaisedOnce) {
    auto& offer = Offer();
    ASSERT_EQ(Offered(offer), "otoStatue");
    int raised = 0;
    auto sub = offer.OfferPurchasedEvent.Subscribe([&](OneTimeOfferBase& o, StorePurchasePtr) {
        EXPECT_EQ(&o, &offer);
        ++raised;
    });
    // Buy adds the price before spending it, so the balance goes from 10,000 to 22,000 and back;
    // an equal balance shows that the gold was taken.
    const auto goldBefore = Balance("Gold");
    ASSERT_TRUE(Buy(offer));
    EXPECT_EQ(Balance("Gold"), goldBefore) << "the 12,000 earned for it were spent";
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(Warehouse().NewBuildings().size(), 1u);
    EXPECT_EQ(Stats().OneTimeOfferBuildingsPurchased(), 1);
    // Twenty levels on top clear the minimum of 10, so only the cooldown can be what says no.
    EXPECT_FALSE(offer.CanDealBeOffered(State().Level() + 20)) << "the cooldown runs from the purchase";
}

TEST_F(OneTimeOfferTest, ShortOfGoldTheMoreGoldPopupDecidesAndACancelLeavesTheOfferAsItWas) {
    auto& offer = Offer();
    ASSERT_EQ(Offered(offer), "otoStatue");
    int cancelled = 0, bought = 0;
    offer.Purchase([&] { ++bought; }, [&] { ++cancelled; });
    auto requests = MoreCashGoldRequests();
    ASSERT_EQ(requests.size(), 1u) << "the 12,000 gold are more than the 10,000 held";
    EXPECT_EQ(requests[0]->PurchasePrice()->GetValue("Gold"), 12000);
    EXPECT_FALSE(requests[0]->ShowBankButton());
    EXPECT_EQ(bought + cancelled, 0) << "nothing happens until the popup answers";

    // Answering false stands for the popup left without getting the gold. Unlike a refusal, this
    // neither raises the discount nor starts the cooldown.
    requests[0]->GetPurchaseCallback()(false, nullptr, nullptr);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(offer.BuildingProperties()->BaseKey(), "otoStatue");
    EXPECT_NEAR(offer.CurrentDiscountPercentage(), 0.35f, 1e-6);
    EXPECT_TRUE(offer.CanDealBeOffered(10)) << "no cooldown after a cancelled spend";
    EXPECT_TRUE(Warehouse().NewBuildings().empty());
}

TEST_F(OneTimeOfferTest, ARefusalStartsTheCooldownAndKeepsThatBuildingOutForThreeDaysAcrossASave) {
    const int level = 10;
    auto& offer = Offer();
    ASSERT_TRUE(offer.CanDealBeOffered(level));
    EXPECT_FALSE(offer.CanDealBeOffered(level - 1)) << "below the level";
    ASSERT_EQ(Offered(offer), "otoStatue");
    offer.IgnoreOffer();

    // Ten seconds short of eight hours; the 20 seconds further down lead ten seconds past it. Each
    // check goes through Offer(), so the time of the refusal has to survive the save.
    Frames(1, 8 * 3600 - 10);
    EXPECT_FALSE(Offer().CanDealBeOffered(level)) << "the cooldown runs eight hours";
    Frames(1, 20);
    auto& later = Offer();
    ASSERT_TRUE(later.CanDealBeOffered(level));
    EXPECT_EQ(later.BuildingProperties()->BaseKey(), "otoObelisk") << "the refused kind stays out";

    // Both kinds can be offered again by now, and otoStatue comes first because it is unlocked. At
    // 40 % off it still costs more than the gold held.
    Frames(1, 3 * 86400.0);
    auto& daysLater = Offer();
    EXPECT_EQ(Offered(daysLater), "otoStatue") << "three days later the refused kind is back";
}

TEST_F(OneTimeOfferTest, AWrongKindOfValueInTheSaveCostsOnlyItsOwnKey) {
    auto& offer = Offer();
    ASSERT_EQ(Offered(offer), "otoStatue");
    offer.IgnoreOffer();
    const float discount = offer.CurrentDiscountPercentage();
    // Saved by hand and then dropped, so that the next Offer() reads the damaged value instead of
    // writing a good one over it.
    offer.Serialize();
    offer_.reset();
    StorageDictionary saved = gameSave.GetStorageDict("OneTimeOfferBuilding");
    saved.Set(OneTimeOfferBuilding::LastShownKey, std::string("yesterday"));
    auto& read = Offer();
    EXPECT_DOUBLE_EQ(read.LastShown(), 0.0) << "the damaged time reads as never shown";
    EXPECT_EQ(read.ShownOffers().count("otoStatue"), 1u) << "the refused kind is still kept out";
    EXPECT_FLOAT_EQ(read.CurrentDiscountPercentage(), discount);
}

TEST_F(OneTimeOfferTest, ShowingAloneRecordsNothingAndADisabledOfferIsNeverDealt) {
    auto& offer = Offer();
    ASSERT_EQ(Offered(offer), "otoStatue");
    EXPECT_EQ(Offered(Offer()), "otoStatue") << "a popup left without an answer offers it again";
    EXPECT_TRUE(Offer().CanDealBeOffered(10));

    // Replaces the whole dictionary, the minimum level of 10 with it, so the offer properties are
    // built again before the next Offer(). Nothing was refused or bought before, so no cooldown
    // can explain the answer.
    PropertiesDictionary::TryCreate({"oneTimeOfferBuilding.enabled = false"}, offerDictionary);
    offerProperties.emplace(*offerDictionary, "oneTimeOfferBuilding");
    EXPECT_FALSE(Offer().CanDealBeOffered(50));
}

}  // namespace
}  // namespace Korv
