// Key deals (which buildings, their price, buying, the set's lifetime) and
// the free keys for a watched video.
#include <gtest/gtest.h>

#include "analytics/VideoAds1Manager.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "chests/FreeKeysRewarder.h"
#include "chests/FreeKeysVideoButtonView.h"
#include "engine/GameObject.h"
#include "ui/KorvButton.h"
#include "chests/KeyDealsManager.h"
#include "ChestFixture.h"
#include "support/economy/EconomyTestSupport.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/city/ReceiveRewardPopup.h"
#include "game/Game.h"
#include "game/Model.h"
#include "island/IslandSetupLoader.h"
#include "support/popups/StorageSandbox.h"
#include "ui/popups/GenericPopupRequest.h"
#include "support/utilities/RecordingRandom.h"
#include "chests/FreeKeysRewarderProperties.h"
#include "content/FeatureFlagProperties.h"
#include "analytics/GameEventSequenceManager.h"
#include "buildings/BuildingsManager.h"
#include "content/properties/Properties.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "island/IslandsManager.h"

using namespace Korv;
using namespace Korv::Testing;

namespace {

// Covers deal types and prices without a running session. The fixture adds four buildings of its
// own to those of ChestTest and passes the deal code just the services these checks need; buying
// is tested in KeyDealsSessionTest further down.
class KeyDealTest : public ChestTest {
protected:
    // The fourth and fifth arguments are the prices in silver and gold keys, the last one the
    // unlock levels. rare30 and rare31 differ in nothing but that level, so they sit on either
    // side of the limit for locked rares. gold10 costs 10 gold keys, which the factors of the
    // price test turn into exact halves.
    KeyDealTest() {
        Add(BuildingLines("rare30", "decoration", "Gold,5", 0, 5, "[30]"));
        Add(BuildingLines("rare31", "decoration", "Gold,5", 0, 5, "[31]"));
        Add(BuildingLines("freeCommon", "residential", "Cash,10", 0, 3, "[1]"));
        Add(BuildingLines("gold10", "decoration", "Gold,5", 0, 10, "[1]"));
    }
    // The other services stay unset. That is enough to work out a type, a price or the saved form,
    // but a test that buys a deal needs the services of a session.
    KeyDealServices Services() {
        KeyDealServices s;
        s.gameState = &State();
        s.gameStats = &Stats();
        s.multipliers = &Multipliers();
        return s;
    }
    std::shared_ptr<const BuildingProperties> Building(const std::string& key) {
        return Properties().GetProperties<BuildingProperties>(key);
    }
};

TEST_F(KeyDealTest, WhichBuildingsAreOfferedAndAsWhat) {
    // The expected types are worked out for level 10. Another level moves the border between
    // rare30 and rare31 by the same amount, so the cases have to change with it.
    GameStateStorage().Set(GameState::LevelKey, 10);
    using T = KeyDeal::KeyDealType;
    struct Case {
        const char* building;
        T type;
    } cases[] = {{"rare30", T::GoldLocked},   // 10 + 20 >= 30
                 {"rare31", T::Invalid},      // one level too far
                 {"freeCommon", T::Invalid},  // a silver key price of 0
                 {"landmark1", T::Invalid},   // never a landmark
                 {"common0", T::CashUnlocked},
                 {"rare1", T::GoldUnlocked}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        // The shared pointer from Building lives until the end of the whole expression, so the raw
        // pointer taken from it stays valid during the call.
        EXPECT_EQ(KeyDeal::DetermineKeyDealType(Services(), Building(c.building).get(), true), c.type);
    }
}

// The base price is 10 gold keys: 1.25 gives 12.5 and goes down to 12, 1.15 gives 11.5 and goes up
// to 12, 0.75 gives 7.5 and goes up to 8. Rounding halves up would fail the first case with 13,
// and cutting off the fraction would fail the other two.
TEST_F(KeyDealTest, APriceRoundsHalvesToEven) {
    struct Case {
        const char* factor;
        std::int64_t keys;
    } cases[] = {{"1.25", 12}, {"1.15", 12}, {"0.75", 8}};
    for (const Case& c : cases) {
        // The factor is parsed from text into a Decimal because 1.15 has no exact binary form, and
        // the product must be exactly 11.5 to be a half at all.
        KeyDeal deal(Building("gold10"), KeyDeal::KeyDealType::GoldUnlocked, Decimal::Parse(c.factor), Services());
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(deal.Price(), Currency::GoldKeyCurrency(c.keys));
    }
}

// A save can name a building that the properties do not have. Such a deal still constructs, as
// Invalid, and since it serializes to an empty dictionary the unknown name is not written back.
TEST_F(KeyDealTest, AnInvalidDealHasNoPriceAndIsSavedEmpty) {
    StorageDictionary stored;
    stored.Set(KeyDeal::BuildingNameKey, std::string("noSuchBuilding"));
    KeyDeal deal(stored, Properties(), Services());
    EXPECT_EQ(deal.Type(), KeyDeal::KeyDealType::Invalid);
    EXPECT_EQ(deal.Price(), Currency::Invalid);
    EXPECT_TRUE(deal.Serialize().InternalDictionary()->empty());
}

// Runs key deals inside a whole Model. The roots hold the saved data and outlive each model, so a
// test restarts the game by resetting the model and calling Start again. The model must be gone
// before the roots and the store it works on, which the destructor and the order of the members
// both ensure.
class KeyDealsSessionTest : public TrustedClockTest {
protected:
    KeyDealsSessionTest() : TrustedClockTest(WithoutTimeServer{}) { Frames(1, 0.0); }
    ~KeyDealsSessionTest() override { model.reset(); }
    // Builds a new model over the same roots and runs one frame of no length. The assignment
    // constructs the new model before it destroys the old one, so a restart has to call
    // model.reset() first, or two models would share the roots for a moment.
    Game& Start() {
        auto layout = IslandSetupLoader::LoadFile(std::string(HF_DATA_DIR) + "/IslandSetups/Island01.json");
        model = std::make_unique<Model>(roots, std::vector<IslandSetupPtr>{layout.setup});
        model->StartGame();
        Frames(1, 0.0);
        return *model->Game();
    }
    StorageSandbox store;  // the islands' expansions keep a counter in the store's game root
    Model::Roots roots;
    std::unique_ptr<Model> model;
};

TEST_F(KeyDealsSessionTest, ASetOfFourLivesTwoHoursAndSurvivesARestart) {
    Game& game = Start();
    KeyDealsManager& deals = game.KeyDealsManager();
    ASSERT_EQ(deals.KeyDeals().size(), 4u);
    // The end is kept as a point in time, not as time remaining, so that it can be compared for
    // equality after the restart.
    const DateTime end = deals.NextUpdateTime();
    EXPECT_NEAR((end - AntiCheatDateTime::UtcNow()).TotalSeconds(), 7200, 1);
    game.Serialize();
    const auto saved = roots.game.GetStorageDict("KeyDealsManager");
    EXPECT_EQ(saved.GetList<MapPtr>(KeyDealsManager::KeyDealsListKey).size(), 4u);
    model.reset();

    KeyDealsManager& again = Start().KeyDealsManager();
    EXPECT_EQ(again.NextUpdateTime(), end) << "the stored set is kept";
    std::vector<std::string> changed;
    auto sub = again.OnKeyDealsChangedEvent.Subscribe([&](const std::vector<KeyDealPtr>&) { changed.push_back("x"); });
    // One step of 7201 seconds goes one second past the end of the set. The two empty frames after
    // it leave room for a second draw, so a count of one also shows that the new set is not drawn
    // again.
    Frames(1, 7201);
    Frames(2, 0.0);
    EXPECT_EQ(changed.size(), 1u) << "a new set after two hours";
    EXPECT_GT(again.NextUpdateTime(), end);
}

TEST_F(KeyDealsSessionTest, ASaveWhoseSetHasEndedDrawsANewOneAtOnce) {
    Start().Serialize();
    model.reset();
    // The stored end is moved a minute into the past while no model exists, so no running session
    // can write its own end over it.
    const DateTime past = AntiCheatDateTime::UtcNow().AddSeconds(-60);
    roots.game.GetStorageDict("KeyDealsManager").Set(KeyDealsManager::NextUpdateTimeKey, past);
    KeyDealsManager& deals = Start().KeyDealsManager();
    // The new period counts from now. Adding two hours to the lapsed end instead would leave 7140
    // seconds, outside the tolerance of one.
    EXPECT_NEAR(deals.DealTimeRemaining().TotalSeconds(), 7200, 1);
    EXPECT_EQ(deals.KeyDeals().size(), 4u);
}

TEST_F(KeyDealsSessionTest, ABoughtDealGoesToTheWarehouseOnce) {
    Game& game = Start();
    // Which key a drawn deal costs is not known beforehand, so the player gets 500 of both kinds.
    game.GameState().EarnCurrencies(Currencies::Parse("[SilverKey,500,GoldKey,500]"), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData{});
    KeyDealPtr deal = game.KeyDealsManager().KeyDeals()[0];
    // The price is read before buying, because a copy in the warehouse can turn a silver key price
    // into a gold key price, as a later test shows. The balance check needs the price that was
    // paid.
    const Currency price = deal->Price();
    const int before = game.BuildingWarehouseManager().NewBuildingCount();
    deal->Purchase();
    deal->Purchase();
    EXPECT_TRUE(deal->Purchased());
    EXPECT_EQ(game.BuildingWarehouseManager().NewBuildingCount(), before + 1) << "a second tap buys nothing";
    EXPECT_EQ(game.GameState().Balance()->GetValue(*price.Name), 500 - price.Value);
}

TEST_F(KeyDealsSessionTest, APaidRefreshDrawsANewSetForAFullPeriod) {
    Game& game = Start();
    game.GameState().EarnCurrencies(Currency::GoldCurrency(5), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData{});
    // Half of the period passes first. If the refresh changed the buildings but kept the old end,
    // 3600 seconds would remain instead of 7200.
    Frames(1, 3600);
    game.KeyDealsManager().BuyKeyDealsRefresh();
    EXPECT_NEAR(game.KeyDealsManager().DealTimeRemaining().TotalSeconds(), 7200, 1);
}

// The deal services of a running session, as the manager hands them out.
KeyDealServices SessionServices(KeyDealsManager& m) {
    // The pointers are borrowed from the session, so a deal built on these services must be
    // destroyed before the model is.
    KeyDealServices s;
    s.gameState = m.Given<GameState>();
    s.gameStats = m.Given<GameStats>();
    s.multipliers = m.Given<Multipliers>();
    s.buildingWarehouseManager = m.Given<BuildingWarehouseManager>();
    s.gameEventSequenceManager = m.Given<GameEventSequenceManager>();
    s.islandsManager = m.Given<IslandsManager>();
    s.buildingsManager = m.Given<BuildingsManager>();
    return s;
}

// The first shipped common kind with both key prices whose first copy
// unlocks at a level in [from, to].
std::shared_ptr<BuildingProperties> ShippedCommon(Game& game, int from, int to) {
    // The first match in catalogue order is returned. Landmarks are passed over because they are
    // not offered as deals, and a key price below 1 because a price of 0 makes a deal invalid. The
    // test for empty unlock levels must come before front(), which is undefined on an empty
    // vector.
    for (const auto& b : game.Properties().Fixed<Slots::AllBuildingProperties>()) {
        if (b->BuildingRarity() != BuildingRarity::Common || b->BuildingType() == BuildingType::Landmark) continue;
        if (b->SilverKeysConstructionCost() < 1 || b->GoldKeysConstructionCost() < 1 || b->UnlockLevels().empty())
            continue;
        const int first = b->UnlockLevels().front();
        if (first >= from && first <= to) return b;
    }
    // Null means that no building fits the range, so callers assert on the result before they use
    // it.
    return nullptr;
}

// The save is made by hand in three steps: a first session without islands runs just to read the
// catalogue, then four equal deals are written to the roots, then a second session loads them.
// Four deals for one building change type together, which is what lets the test tell one event for
// the set from one event per deal.
TEST_F(KeyDealsSessionTest, ALevelUpThatUnlocksADealsBuildingTurnsItIntoASilverKeyDealOnce) {
    // A stored set of four deals for a common kind that unlocks above level 1.
    model = std::make_unique<Model>(roots, std::vector<IslandSetupPtr>{});
    model->StartGame();
    std::shared_ptr<BuildingProperties> later = ShippedCommon(*model->Game(), 2, 41);
    ASSERT_TRUE(later) << "the shipped catalogue has a common kind unlocking above level 1";
    model.reset();
    // This is a handle to the data in the roots, not a separate copy: what is set on it below is
    // what the next session loads.
    StorageDictionary stored = roots.game.GetStorageDict("KeyDealsManager");
    std::vector<StorageDictionary> list;
    for (int i = 0; i < 4; ++i) {
        StorageDictionary d;
        // The name and the price multiplier are enough to restore a deal. The type is not stored
        // but worked out on loading, so at level 1 these come back as CashLocked.
        d.Set(KeyDeal::BuildingNameKey, later->BaseKey());
        d.Set(KeyDeal::PriceMultiplierKey, Decimal::One);
        list.push_back(d);
    }
    // The list is stored by way of each element's Serialize(). Entry gives a finished dictionary
    // that method, so the test can store deals without constructing any.
    struct Entry {
        StorageDictionary d;
        StorageDictionary Serialize() const { return d; }
    };
    std::vector<Entry> entries;
    for (const auto& d : list) entries.push_back({d});
    stored.Set(KeyDealsManager::KeyDealsListKey, entries);
    // The end must lie ahead, here by an hour; with a past one the manager would draw a new set
    // and drop these four deals.
    stored.Set(KeyDealsManager::NextUpdateTimeKey, AntiCheatDateTime::UtcNow().AddSeconds(3600));

    Game& game = Start();
    KeyDealsManager& deals = game.KeyDealsManager();
    ASSERT_EQ(deals.KeyDeals().size(), 4u) << "the stored set is kept";
    KeyDealPtr deal = deals.KeyDeals()[0];
    ASSERT_EQ(deal->Type(), KeyDeal::KeyDealType::CashLocked);
    EXPECT_TRUE(deal->Price().IsMatchingName("GoldKey")) << "a locked common costs gold keys";

    int changed = 0;
    auto sub = deals.OnKeyDealsChangedEvent.Subscribe([&](const std::vector<KeyDealPtr>&) { ++changed; });
    const int unlock = later->UnlockLevels().front();
    // A new player is at level 1, so earning unlock - 1 levels lands exactly on the unlock level:
    // for a building that unlocks at 5, four levels are earned.
    game.GameState().EarnLevels(Decimal(unlock - 1));
    ASSERT_EQ(game.GameState().Level(), unlock);
    // Earning a level and showing it are separate calls, and the deals are examined after the
    // second one. Repeating it for the same level finds the types already up to date, so the count
    // stays at one.
    game.GameState().VisuallyLevelledUp(unlock);
    EXPECT_EQ(deal->Type(), KeyDeal::KeyDealType::CashUnlocked);
    EXPECT_EQ(changed, 1) << "four deals changed, one event";
    EXPECT_TRUE(deal->Price().IsMatchingName("SilverKey"));
    game.GameState().VisuallyLevelledUp(unlock);
    EXPECT_EQ(changed, 1) << "nothing changed, no event";
}

TEST_F(KeyDealsSessionTest, AnUnlockedCommonWhoseCashCopiesAreUsedUpCostsGoldKeys) {
    Game& game = Start();
    // The range 1 to 1 picks a building whose first copy a new player can already have, so the
    // deal starts out unlocked and costs silver keys.
    std::shared_ptr<BuildingProperties> common = ShippedCommon(game, 1, 1);
    ASSERT_TRUE(common);
    KeyDeal deal(common, KeyDeal::KeyDealType::CashUnlocked, Decimal::One, SessionServices(game.KeyDealsManager()));
    ASSERT_TRUE(deal.BuildingConstructionCost().IsMatchingName("Cash"));
    EXPECT_EQ(deal.Price(), Currency::SilverKeyCurrency(common->SilverKeysConstructionCost()));
    // Cash copies in the warehouse use up what the level allows.
    for (int i = 0; i < 20 && deal.BuildingConstructionCost().IsMatchingName("Cash"); ++i)
        game.BuildingWarehouseManager().SaveBuilding(common, 0, true, false, WarehouseSource::Keydeal);
    // The loop gives up after 20 copies, so this assertion separates a real change of cost from a
    // building that never ran out of cash copies. The same deal object then returns another price,
    // which shows that Price() follows the current construction cost.
    ASSERT_TRUE(deal.BuildingConstructionCost().IsMatchingName("Gold"));
    EXPECT_EQ(deal.Price(), Currency::GoldKeyCurrency(common->GoldKeysConstructionCost()));
}

TEST_F(KeyDealsSessionTest, AFailedPaymentLeavesTheDealToBuyLater) {
    Game& game = Start();
    KeyDealPtr deal = game.KeyDealsManager().KeyDeals()[0];
    const Currency price = deal->Price();
    const int before = game.BuildingWarehouseManager().NewBuildingCount();
    deal->Purchase();
    EXPECT_FALSE(deal->Purchased()) << "no keys";
    // The player gets exactly the price. The final balance of 0 then proves that one payment was
    // taken, and the count of before + 1 that the failed attempt stored no building.
    game.GameState().EarnCurrencies(Currency(*price.Name, price.Value), CurrenciesEarnedReason::Unknown,
                                    FlyingCurrenciesData{});
    deal->Purchase();
    EXPECT_TRUE(deal->Purchased()) << "the failed spend left nothing pending";
    EXPECT_EQ(game.BuildingWarehouseManager().NewBuildingCount(), before + 1);
    EXPECT_EQ(game.GameState().Balance()->GetValue(*price.Name), 0);
}

// ---- free keys ----

class FreeKeysTest : public ChestTest {
protected:
    // The silver range is a single value, so a silver prize has a known amount; the gold range
    // leaves 1 or 2.
    FreeKeysTest() {
        Add({"freeKeysRewarder.minSilverKeys = 2", "freeKeysRewarder.maxSilverKeys = 2",
             "freeKeysRewarder.minGoldKeys = 1", "freeKeysRewarder.maxGoldKeys = 2"});
    }
    // The flag and the chance are set before the rewarder is constructed from the properties. Each
    // call replaces the rewarder of the fixture, so a reference returned earlier dangles after the
    // next call.
    FreeKeysRewarder& Rewarder(bool enabled, float goldChance) {
        Set("featureFlags.freeKeysVideoEnabled", enabled ? "true" : "false");
        Set("freeKeysRewarder.goldKeysChance", std::to_string(goldChance));
        rewarder = std::make_unique<FreeKeysRewarder>(Popups(), video, telemetry,
                                                      *Properties().Fixed<Slots::FreeKeysRewarderProperties>(),
                                                      *Properties().Fixed<Slots::FeatureFlagProperties>());
        return *rewarder;
    }
    std::vector<std::shared_ptr<ReceiveRewardPopupRequest>> Prizes() { return RequestsOf<ReceiveRewardPopupRequest>(); }
    VideoAds1Manager video;
    std::unique_ptr<FreeKeysRewarder> rewarder;
};

TEST_F(FreeKeysTest, WithTheFlagOffNoAvailabilityIsAnnounced) {
    FreeKeysRewarder& r = Rewarder(false, 0.0f);
    int raised = 0;
    auto sub = r.AvailableChangedEvent.Subscribe([&] { ++raised; });
    // The video becomes ready after the subscription, so an announcement made in spite of the flag
    // would be counted.
    video.SetVideoReady(true);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(r.IsEnabled());
}

TEST_F(FreeKeysTest, NoVideoOrACancelledOneGrantsNothing) {
    FreeKeysRewarder& r = Rewarder(true, 0.0f);
    // The two halves look at different things: without a ready video nothing may be shown at all,
    // while a cancelled video may be shown but must not lead to a prize.
    r.WatchVideoForKeys(nullptr);
    EXPECT_TRUE(video.ShownSources().empty()) << "no video ready: nothing";
    video.SetVideoReady(true);
    video.SetOutcome(BaseVideoAdsManager::Outcome::Cancelled);
    r.WatchVideoForKeys(nullptr);
    EXPECT_TRUE(Prizes().empty());
}

TEST_F(FreeKeysTest, TheChanceAndTheRangeDecideThePrize) {
    struct Case {
        float chance;
        const char* currency;
    } cases[] = {{1.0f, "GoldKey"}, {0.0f, "SilverKey"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        // Each case starts from a fresh session and fresh properties; otherwise the prize of the
        // first case would still be counted in the second.
        EndSession();
        ResetProperties();
        FreeKeysRewarder& r = Rewarder(true, c.chance);
        video.SetVideoReady(true);
        video.SetOutcome(BaseVideoAdsManager::Outcome::Watched);
        // The generator is not passed to anything, so it has to be in scope while the video is
        // watched for its queued value to be used.
        RecordingRandom random;
        // A roll of 1.0 against a chance of 1 is the edge: it must still give gold, so the
        // comparison has to include equality. With a chance of 0 the roll of 0.5 lies above it and
        // gives silver.
        random.QueueFloat(c.chance == 1.0f ? 1.0f : 0.5f);
        r.WatchVideoForKeys(nullptr);
        ASSERT_EQ(Prizes().size(), 1u);
        const Currencies& prize = *Prizes()[0]->Reward->Currencies;
        EXPECT_TRUE(prize.Contains(c.currency));
        // The amount is checked for silver alone, since the gold range does not fix one.
        if (std::string(c.currency) == "SilverKey") {
            EXPECT_EQ(prize.GetValue("SilverKey"), 2) << "2 to 2 is 2";
        }
        EXPECT_EQ(Prizes()[0]->EarnedReason, CurrenciesEarnedReason::FreeKeysVideo);
    }
}

TEST_F(FreeKeysTest, TheButtonIsActiveWithTheFlagAndInteractableWhileAVideoIsReady) {
    struct Case {
        bool enabled;
        bool active;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        EndSession();
        ResetProperties();
        // The video manager belongs to the fixture and is not rebuilt for each case, so its state
        // is set back by hand.
        video.SetVideoReady(false);
        FreeKeysRewarder& r = Rewarder(c.enabled, 0.0f);
        GameObject* object = GameObject::Create("FreeKeys");
        auto* button = GameObject::Create("Button", object)->AddComponent<KorvButton>();
        auto* view = object->AddComponent<FreeKeysVideoButtonView>();
        view->Initialize(&r, button);
        view->Show(nullptr, nullptr);
        EXPECT_EQ(button->GetGameObject()->ActiveSelf(), c.active);
        // With the flag off there is nothing more to check. The object is destroyed before the
        // next round because its view holds a pointer to the rewarder that the round replaces.
        if (!c.enabled) {
            GameObject::Destroy(object);
            continue;
        }
        EXPECT_FALSE(view->IsInteractable()) << "no video ready";
        // Calling the view directly goes around the disabled button, so the press itself must do
        // nothing while no video is ready.
        view->OnButtonPressed();
        EXPECT_TRUE(video.ShownSources().empty());
        video.SetVideoReady(true);
        EXPECT_TRUE(view->IsInteractable()) << "the availability change reaches the shown button";
        view->Hide();
        video.SetVideoReady(false);
        EXPECT_TRUE(view->IsInteractable()) << "hidden, it no longer follows";
        view->Show(nullptr, nullptr);
        EXPECT_FALSE(view->IsInteractable()) << "shown again, it reads the state";
        video.SetVideoReady(true);
        video.SetOutcome(BaseVideoAdsManager::Outcome::Watched);
        // This tap goes through the button's own event. The view has been shown twice by now, so a
        // click handler added by each Show would give two prizes instead of one.
        button->OnClick.Fire();
        EXPECT_EQ(Prizes().size(), 1u) << "a tap watches the video for keys";
        GameObject::Destroy(object);
    }
}

// In a full session the call opens a confirmation first, unlike in the fixture above, where the
// video starts at once.
TEST_F(KeyDealsSessionTest, FreeKeysAskForConfirmationBeforeTheVideo) {
    Game& game = Start();
    game.VideoAds1Manager().SetVideoReady(true);
    game.FreeKeysRewarder().WatchVideoForKeys(nullptr);
    EXPECT_TRUE(game.VideoAds1Manager().ShownSources().empty()) << "asked first";
    std::shared_ptr<GenericPopupRequest> confirm;
    for (const auto& r : game.PopupManager().OpenedPopupRequests())
        if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r)) confirm = g;
    // The confirmation may not be open yet but still wait in the active sequence, so the queue is
    // searched when the opened popups do not hold it.
    if (!confirm && game.PopupManager().ActivePopupSequence())
        for (const auto& r : game.PopupManager().ActivePopupSequence()->Queue())
            if (auto g = std::dynamic_pointer_cast<GenericPopupRequest>(r)) confirm = g;
    ASSERT_TRUE(confirm);
    // Action() returns the callback and the second pair of brackets runs it, which stands in for a
    // tap on the green button.
    confirm->GreenButton()->Action()();
    ASSERT_EQ(game.VideoAds1Manager().ShownSources().size(), 1u);
    EXPECT_EQ(game.VideoAds1Manager().ShownSources()[0], VideoSource::FreeKeys);
}

}  // namespace
