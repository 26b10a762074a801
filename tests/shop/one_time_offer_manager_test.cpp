// The one-time offers in a play session on the shipped data: which offer a
// level-up brings without and with the offer-decision service, the chest
// offer's round of chests, its cooldowns after an offer and after any store
// purchase, and what a save keeps.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/GameTuneManager.h"
#include "backend/GameServer.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestProperties.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "game/Forever.h"
#include "game/Game.h"
#include "game/Model.h"
#include "shop/OneTimeOfferBuilding.h"
#include "shop/OneTimeOfferManager.h"
#include "shop/OneTimeOfferTreasureChest.h"
#include "shop/types/IAPStore.h"
#include "support/engine/TrustedClockTestSupport.h"

namespace Korv {
namespace {

// Runs a whole Model on storage roots the fixture owns and asks its OneTimeOfferManager for an
// offer at chosen levels while the test moves the clock by hand through Frames. The roots outlive
// each model, so dropping one game and starting another reads back what was saved. Purchases come
// in by firing the store's event or by calling the offer's Purchase directly. Without the service
// the offers' own levels and cooldowns decide; once the service's question is enabled, its answer
// does.
constexpr double Hours = 3600;

class OneTimeOfferManagerTest : public Testing::TrustedClockTest {
protected:
    OneTimeOfferManagerTest() : TrustedClockTest(WithoutTimeServer{}) {
        Frames(1, 0.0);
        Start();
    }
    // The model was built on roots, so it has to end before they do; the reset makes sure of that
    // whatever the order of the members.
    ~OneTimeOfferManagerTest() override { model.reset(); }

    // What roots hold decides whether this is a new game or a resumed one. Reset model before
    // calling it again: the assignment would build the new Model first and destroy the old one
    // after, leaving two on the same roots for a moment.
    void Start() {
        model = std::make_unique<Model>(roots, std::vector<IslandSetupPtr>{});
        model->StartGame();
        Frames(1, 0.0);
    }
    // Serialize has to come before the reset, as the next game knows only what has reached roots.
    void Restart() {
        G().Serialize();
        model.reset();
        Start();
    }
    Game& G() { return *model->Game(); }
    OneTimeOfferManager& Offers() { return G().OneTimeOfferManager(); }
    OneTimeOfferTreasureChest& Chest() { return Offers().ChestOffer(); }
    OneTimeOfferBuilding& Building() { return Offers().BuildingOffer(); }
    IAPStore& Store() { return model->Forever().GameServer().IAPStore(); }
    // The dictionary returned is a handle on the stored data, not a snapshot: a Set on this
    // temporary has to reach roots for the next Start to read it.
    StorageDictionary Saved(const char* offer) {
        return roots.game.GetStorageDict(Game::OneTimeOfferManagerStorageKey).GetStorageDict(offer);
    }
    // Compares addresses, not types, so the pointer must come from the current model; one kept
    // over a Restart would match neither offer.
    std::string Which(OneTimeOfferBase* offer) {
        if (!offer) return "none";
        if (offer == &Chest()) return "chest";
        if (offer == &Building()) return "building";
        return "?";
    }
    // Each purchase gets a new id, t1, t2 and so on, so two purchases of one product still differ
    // as transactions. The counter runs on through a Restart.
    IAPStore::PurchasePtr PurchaseOf(const IAPStore::ProductPtr& product) {
        return std::make_shared<IAPStore::StorePurchase>(product, "t" + std::to_string(++transactions));
    }
    // So much gold leaves the building offer nothing to pick, which is how the tests take it out
    // of the choice.
    void RichInGold() {
        G().GameState().EarnCurrencies(Currency::GoldCurrency(100'000'000), CurrenciesEarnedReason::CheatMenu,
                                       FlyingCurrenciesData());
    }
    GameTuneManager& Service() { return G().GameTuneManager(); }
    // With nullopt the question is enabled but gets no answer. An answer given earlier is not
    // cleared, so the case needs a fresh model.
    void Answer(std::optional<OneTimeOfferOptions> answer) {
        Service().SetAvailable(true);
        Service().OneTimeOfferQuestion().SetEnabled(true);
        if (answer) Service().OneTimeOfferQuestion().SetAnswer(*answer);
    }

    Model::Roots roots;
    std::unique_ptr<Model> model;
    int transactions = 0;
};

TEST_F(OneTimeOfferManagerTest, WithoutTheServiceTheChestComesFirstFromLevelTenAndAStorePurchaseHandsOverToTheBuilding) {
    EXPECT_EQ(Which(Offers().GetAvailableOffer(9, true)), "none");
    ASSERT_EQ(Which(Offers().GetAvailableOffer(10, true)), "chest");
    EXPECT_EQ(Chest().ChestType(), TreasureChestType::Silver);

    // Any store purchase keeps the chest away for three days.
    Store().PurchaseSuccessEvent.Fire(PurchaseOf(Chest().OriginalChestIAP()));
    ASSERT_TRUE(Chest().LastIAPMade().has_value());
    EXPECT_EQ(Which(Offers().GetAvailableOffer(10, true)), "building");
    // This leaves no candidate at all. The building's own cooldown is shorter than the chest's
    // three days, so it is back by the next check.
    Building().IgnoreOffer();
    EXPECT_EQ(Which(Offers().GetAvailableOffer(10, true)), "none") << "both are cooling down or kept away";

    // 72 * 3600 - 60 is 259,140 seconds; the 60 of the next step make exactly 259,200, so the wait
    // counts as over at the limit itself.
    Frames(1, 72 * Hours - 60);
    EXPECT_EQ(Which(Offers().GetAvailableOffer(10, true)), "building") << "a minute short of the three days";
    Frames(1, 60);
    EXPECT_EQ(Which(Offers().GetAvailableOffer(10, true)), "chest");

    // With the chest cooling down and gold for every building, none; the
    // building picked stays on offer until the next start picks anew.
    RichInGold();
    Chest().IgnoreOffer();
    EXPECT_EQ(Which(Offers().GetAvailableOffer(10, true)), "building");
    // No time passes in a restart, so the chest refused just above is still cooling down and only
    // the building's new pick changes the answer.
    Restart();
    EXPECT_EQ(Which(Offers().GetAvailableOffer(10, true)), "none") << "nothing the gold cannot buy, chest cooling down";
}

TEST_F(OneTimeOfferManagerTest, TheChestGoesRoundSilverGoldPlatinumEachOfferCoolsDownAndASaveKeepsItAll) {
    const IAPStore::ProductPtr silver = Chest().DiscountedChestIAP();
    ASSERT_NE(silver, nullptr);
    ASSERT_NE(Chest().OriginalChestIAP(), nullptr);
    // The offer's own product sells the same chest at half its price.
    EXPECT_EQ(silver->GameProductName(), Chest().OriginalChestIAP()->GameProductName());
    // Doubled, 1.49 gives 2.98, just under the 2.99 of the original, so the strict comparison
    // holds.
    EXPECT_LT(silver->SortPrice() * Decimal(2), Chest().OriginalChestIAP()->SortPrice());
    EXPECT_NE(Chest().DiscountedFormattedStorePrice(), Chest().OriginalFormattedStorePrice());
    EXPECT_EQ(Chest().NormalPrice(), 1) << "1.49 with its cents cut off";
    EXPECT_EQ(Chest().KeyPrice().Value, Chest().OfferedChest()->Properties().GetCost(false).Value);

    // Each entry is the chest expected after a refusal, not the one refused: turning down silver
    // brings gold, and turning down platinum starts again at silver.
    const std::vector<TreasureChestType> round{TreasureChestType::Gold, TreasureChestType::Platinum,
                                               TreasureChestType::Silver};
    for (TreasureChestType expected : round) {
        ASSERT_TRUE(Chest().CanDealBeOffered(10));
        // The refusal moves to the next chest at once; only the right to offer it waits for the
        // cooldown.
        Chest().IgnoreOffer();
        EXPECT_EQ(Chest().ChestType(), expected);
        EXPECT_EQ(Chest().OfferedChest(), G().TreasureChestManager().GetTreasureChest(expected));
        EXPECT_FALSE(Chest().CanDealBeOffered(10)) << "eight hours of cooldown";
        // Exactly eight hours are enough: the assertion at the top of the next pass needs the
        // offer to be ready again.
        Frames(1, 8 * Hours);
    }
    EXPECT_FLOAT_EQ(Chest().CurrentDiscountPercentage(), 0.5f) << "refusals leave the chest's discount";

    // The round ended on silver, so this refusal leaves gold as the chest to find after the
    // restart.
    Chest().IgnoreOffer();
    Restart();
    EXPECT_EQ(Chest().ChestType(), TreasureChestType::Gold);
    EXPECT_FALSE(Chest().CanDealBeOffered(10)) << "the cooldown survives the save";
    EXPECT_FALSE(Saved(OneTimeOfferManager::ChestOfferKey).Contains(OneTimeOfferTreasureChest::LastIAPMadeKey))
        << "no purchase, no key";

    // A stored wooden chest reads as silver; the stored discount is shown as it is.
    Saved(OneTimeOfferManager::ChestOfferKey).Set(OneTimeOfferTreasureChest::CurrentChestTypeKey, 0);
    Saved(OneTimeOfferManager::ChestOfferKey).Set(OneTimeOfferTreasureChest::CurrentDiscountKey, 0.9f);
    // Not Restart here: it would serialize the running game over the two values just stored.
    model.reset();
    Start();
    EXPECT_EQ(Chest().ChestType(), TreasureChestType::Silver);
    EXPECT_FLOAT_EQ(Chest().CurrentDiscountPercentage(), 0.9f);
}

TEST_F(OneTimeOfferManagerTest, ABoughtChestIsCountedAndMovesOnAndAReleasedOfferNoLongerHearsTheStore) {
    int raised = 0;
    auto sub = Chest().OfferPurchasedEvent.Subscribe([&](OneTimeOfferBase&, StorePurchasePtr p) {
        EXPECT_NE(p, nullptr);
        ++raised;
    });
    const auto bought = PurchaseOf(Chest().DiscountedChestIAP());
    // The event alone sets LastIAPMade, as the first test shows. Purchase is called by hand after
    // it, and the two together must raise OfferPurchasedEvent just once.
    Store().PurchaseSuccessEvent.Fire(bought);
    Chest().Purchase(bought);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(G().GameStats().OneTimeOfferTreasureChestsPurchased(), 1);
    EXPECT_EQ(Chest().ChestType(), TreasureChestType::Gold);
    EXPECT_FALSE(Chest().CanDealBeOffered(10));

    Restart();
    ASSERT_TRUE(Chest().LastIAPMade().has_value()) << "the purchase's time is kept";
    Offers().Release();
    // The long wait gives the check its force: a purchase recorded now would be 360,000 seconds
    // later than the stored time, so equal values mean that nothing was written.
    Frames(1, 100 * Hours);
    const double before = *Chest().LastIAPMade();
    Store().PurchaseSuccessEvent.Fire(PurchaseOf(Chest().OriginalChestIAP()));
    EXPECT_EQ(*Chest().LastIAPMade(), before) << "released, it follows the store no more";
}

TEST_F(OneTimeOfferManagerTest, WithTheServiceItsAnswerDecidesAndOnlyAvailabilityCounts) {
    // The answer, the offer handed out and the option recorded can differ: for Building with
    // plenty of gold no building is available, so the chest comes instead and Chest is recorded as
    // used.
    struct Row {
        std::optional<OneTimeOfferOptions> answer;
        bool richInGold;
        const char* expected;
        OneTimeOfferOptions used;
    };
    const Row rows[] = {
        {OneTimeOfferOptions::Building, false, "building", OneTimeOfferOptions::Building},
        {OneTimeOfferOptions::Building, true, "chest", OneTimeOfferOptions::Chest},
        {OneTimeOfferOptions::Chest, false, "chest", OneTimeOfferOptions::Chest},
        {OneTimeOfferOptions::None, false, "none", OneTimeOfferOptions::None},
        {std::nullopt, false, "none", OneTimeOfferOptions::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        // Every row starts from empty roots, so no gold, cooldown or answer carries over from the
        // row before.
        model.reset();
        roots = Model::Roots{};
        Start();
        if (row.richInGold) RichInGold();
        // The offers' own switches are not asked: both are cooling down.
        Chest().IgnoreOffer();
        Building().OnOfferShown();
        Answer(row.answer);
        EXPECT_EQ(Which(Offers().GetAvailableOffer(10, true)), row.expected);
        EXPECT_EQ(Service().OneTimeOfferQuestion().UsedOption(), row.used);
    }
    // The question has its own cooldown from its last use.
    EXPECT_EQ(Which(Offers().GetAvailableOffer(10, false)), "none");
    // The last row left the question without an answer, which alone could explain the "none"
    // above. With Chest answered, only the cooldown can.
    Answer(OneTimeOfferOptions::Chest);
    EXPECT_EQ(Which(Offers().GetAvailableOffer(10, false)), "none") << "used a moment ago";
    Frames(1, 8 * Hours);
    EXPECT_EQ(Which(Offers().GetAvailableOffer(9, false)), "none") << "below the question's level";
    EXPECT_EQ(Which(Offers().GetAvailableOffer(10, false)), "chest");
    // Asking with false hands out the chest but records no use, so the option stays at the None of
    // the last row.
    EXPECT_EQ(Service().OneTimeOfferQuestion().UsedOption(), OneTimeOfferOptions::None) << "no use told";
}

TEST_F(OneTimeOfferManagerTest, ThePurchaseOfAnOfferTheServiceChoseIsReportedOnce) {
    std::vector<std::string> rewarded;
    Service().OneTimeOfferQuestion().SetRewardSink(
        [&](const Korv5StoreProduct& product) { rewarded.push_back(product.Identifier()); });
    Answer(OneTimeOfferOptions::Chest);
    ASSERT_EQ(Which(Offers().GetAvailableOffer(10, true)), "chest");
    // Kept before the purchase, because Purchase moves the offer on and DiscountedChestIAP then
    // names the next chest's product, the one the second purchase uses.
    const auto product = Chest().DiscountedChestIAP();
    Chest().Purchase(PurchaseOf(product));
    Chest().Purchase(PurchaseOf(Chest().DiscountedChestIAP()));
    ASSERT_EQ(rewarded.size(), 1u) << "the manager stops listening after the first";
    EXPECT_EQ(rewarded[0], product->Identifier());
}

}  // namespace
}  // namespace Korv
