/*
 * Checks a reward from reading to granting: it is parsed from server text, a push message or a
 * stored dictionary, then given, added, subtracted, copied and saved. The fixture puts two
 * building kinds into the balancing, and building names in the texts are looked up there, so any
 * other name counts as unknown. Parsing only yields a reward object; balance and warehouse change
 * when Give runs. Give also asks the presents manager for its state, which the tests set by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "core/Log.h"
#include "economy/city/Reward.h"
#include "minigames/PresentsEventManager.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/localization/LocalizationFixture.h"

using namespace Korv;
using Korv::Testing::CurrenciesOf;
using Korv::Testing::EconomyTest;

namespace {

// Reports whatever state a test puts in the field. The default None means that presents are
// dropped until a test sets Enabled.
struct FixedPresents : PresentsEventManager {
    PresentsEvent::State CurrentState() const override { return state; }
    PresentsEvent::State state = PresentsEvent::State::None;
};

class RewardsTest : public EconomyTest {
protected:
    // The lines are added in the constructor, before a test body first asks for the properties.
    // Both kinds use the same minimal settings and differ only in their key and string reference.
    RewardsTest() {
        for (const char* kind : {"hut", "villa"}) {
            balancing.push_back(std::string(kind) + ".type = residential");
            balancing.push_back(std::string(kind) + ".surface = grass");
            balancing.push_back(std::string(kind) + ".stringReference = " + kind);
            balancing.push_back(std::string(kind) + ".constructionDurationSeconds = 1");
            balancing.push_back(std::string(kind) + ".demolishDurationSeconds = 1");
        }
    }
    RewardPtr Server(const char* text) { return Reward::ParseFromServer(text, Properties()); }
    // Comparing the text form covers the order of the entries as well as their amounts.
    static std::string Text(const RewardPtr& r) { return r->Currencies->ToString(); }
    // Keeps order and duplicates, so two huts give the key twice.
    std::vector<std::string> Keys(const RewardPtr& r) {
        std::vector<std::string> keys;
        for (const auto& b : r->Buildings) keys.push_back(b->BaseKey());
        return keys;
    }
    // Built on the first call and then reused, so buildings from several gifts in one test gather
    // in one warehouse.
    BuildingWarehouseManager& Warehouse() {
        if (!warehouse_) {
            warehouse_ = std::make_unique<BuildingWarehouseManager>(gameSave.GetStorageDict("BuildingWarehouseManager"),
                                                                    State(), Properties(), Popups(), &telemetry);
        }
        return *warehouse_;
    }
    std::unique_ptr<BuildingWarehouseManager> warehouse_;
    FixedPresents presents;
};

}  // namespace

TEST_F(RewardsTest, ServerGiftTexts) {
    struct Case {
        const char* text;
        CurrenciesPtr expected;
        const char* error;  // a part of the one error logged, or null
    };
    // A gift text is a comma-separated list in which leading letters choose the kind and the rest
    // is the amount. Repeated kinds add up, so C100,C50 gives 150 cash, and CR2 must be read as
    // two cranes, not as cash with the bad amount R2. A bad part is logged and skipped while the
    // others still count: G1,,G2 reports the empty part and yields 3 gold. XY3 yields nothing but,
    // unlike Z5, logs no error. Negative amounts and blanks around the number are accepted.
    const Case cases[] = {
        {"C100,G5,XP20", CurrenciesOf({{"Cash", 100}, {"Gold", 5}, {"XP", 20}}), nullptr},
        {"C100,C50", CurrenciesOf({{"Cash", 150}}), nullptr},
        {"CR2", CurrenciesOf({{"Crane", 2}}), nullptr},
        {"T7", CurrenciesOf({{"Token", 7}}), nullptr},
        {"SK1,GK2,DK3", CurrenciesOf({{"SilverKey", 1}, {"GoldKey", 2}, {"DiamondKey", 3}}), nullptr},
        {"XY3", CurrenciesOf({}), nullptr},
        {"Z5,G1", CurrenciesOf({{"Gold", 1}}),
         "Unrecognized currency type: 'Z5'. This value was passed on from the server."},
        {"G1,,G2", CurrenciesOf({{"Gold", 3}}), "Unrecognized currency type: ''. This value was passed on from the server."},
        {"Cabc", CurrenciesOf({}),
         "Parse error: `abc` is not a long. This value was passed on from the server for type `Cash`."},
        {"C-5", CurrenciesOf({{"Cash", -5}}), nullptr},
        {"C 12 ", CurrenciesOf({{"Cash", 12}}), nullptr},
        {"Bnowhere", CurrenciesOf({}),
         "Parse error: Couldn't find building with name: nowhere. This value was passed on from the server."},
    };
    Properties();  // built before the logs are read
    for (const Case& c : cases) {
        // A new capture for each case, so an error from one text can't satisfy or spoil the check
        // of the next.
        LogCapture log;
        RewardPtr r = Server(c.text);
        EXPECT_EQ(Text(r), c.expected->ToString()) << c.text;
        const auto errors = log.Messages(LogLevel::Error);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.text;
        } else {
            EXPECT_TRUE(errors.empty()) << c.text << ": " << (errors.empty() ? "" : errors[0]);
        }
    }
    // Buildings keep the order of the text and their duplicates, even with a currency between
    // them.
    EXPECT_EQ(Keys(Server("Bhut,G1,Bvilla,Bhut")), (std::vector<std::string>{"hut", "villa", "hut"}));
}

TEST_F(RewardsTest, PushGiftKeysAreMatchedInInvariantLowerCase) {
    // A key counts only if it contains the word gift, at either end and in any letter case. The
    // plain gold key is therefore ignored, and gold stays 10 instead of becoming 109. A leading
    // plus sign and the plural key name are accepted.
    OrderedMap<std::string, std::string> message{{"GiftGold", "10"},   {"gold", "99"},        {"GIFTXP", "4"},
                                                 {"cashGift", "+3"},   {"giftSilverKeys", "2"}, {"BuildingGift", "villa"},
                                                 {"popup", "shop"}};
    RewardPtr r = Reward::ParseFromFirebaseMessage(message, Properties());
    EXPECT_EQ(Text(r), CurrenciesOf({{"Gold", 10}, {"XP", 4}, {"Cash", 3}, {"SilverKey", 2}})->ToString());
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"villa"}));
    EXPECT_TRUE(State().Balance()->IsEmpty()) << "parsing grants nothing";
}

TEST_F(RewardsTest, GiftTextsReadTheSameUnderTurkishRules) {
    Testing::UseShippedLocalization("Turkish");
    OrderedMap<std::string, std::string> message{{"GIFTGOLD", "10"}, {"GIFTDIAMONDKEYS", "1"}};
    EXPECT_EQ(Text(Reward::ParseFromFirebaseMessage(message, Properties())),
              CurrenciesOf({{"Gold", 10}, {"DiamondKey", 1}})->ToString());
    // Signed numbers must not depend on the language either.
    EXPECT_EQ(Text(Server("C-5,G+2")), CurrenciesOf({{"Cash", -5}, {"Gold", 2}})->ToString());
    // Later tests in the same process would otherwise run under the Turkish setting.
    Testing::UseShippedLocalization("English");
}

TEST_F(RewardsTest, GiveMultipliesXpRoundingHalfToEvenAndKeepsTheReward) {
    struct Case {
        const char* multiplier;
        std::int64_t xp;
    };
    // From 10 XP, 1.5 gives 15 and 1.25 gives 12.5, which goes to the even neighbour 12; rounding
    // halves upward would give 13. A multiplier of 1 changes nothing.
    for (Case c : {Case{"1.5", 15}, Case{"1.25", 12}, Case{"1", 10}}) {
        // The session ends before its save is replaced, so each round starts from an empty save
        // and the earned total holds this round's XP alone.
        EndSession();
        gameSave = StorageDictionary();
        auto reward = std::make_shared<Reward>(CurrenciesOf({{"XP", 10}}), std::vector<BuildingPropertiesPtr>{});
        reward->Give(State(), presents, Warehouse(), WarehouseSource::Gift, Decimal::Parse(c.multiplier),
                     CurrenciesEarnedReason::Quest);
        EXPECT_EQ(State().CurrenciesEarned()->GetValue("XP"), c.xp) << c.multiplier;
        // The multiplied amount goes to the player, not into the reward, so giving the same reward
        // again wouldn't multiply twice.
        EXPECT_EQ(reward->Currencies->GetValue("XP"), 10);
    }
}

TEST_F(RewardsTest, GiveStoresBuildingsAndDropsPresentsOutsideTheirEventWithoutTouchingASharedSet) {
    // The test keeps its own pointer to this set, to see whether Give changes the caller's object
    // when it removes the presents.
    CurrenciesPtr shared = CurrenciesOf({{"Cash", 5}, {"Present", 2}, {"Ticket", 1}});
    auto reward = std::make_shared<Reward>(shared, std::vector<BuildingPropertiesPtr>{});
    reward->Buildings = Server("Bhut,Bvilla")->Buildings;
    reward->Give(State(), presents, Warehouse(), WarehouseSource::Gift, Decimal::One, CurrenciesEarnedReason::Quest);
    // Received buildings: new, level 0, not cash-built, newest first.
    std::vector<std::string> saved;
    for (const auto& record : Warehouse().NewBuildings()) {
        saved.push_back(record->Name());
        EXPECT_EQ(record->Level(), 0);
        EXPECT_FALSE(record->IsCashBuilding());
        EXPECT_EQ(record->Source(), WarehouseSource::Gift);
    }
    // The hut was stored first and the villa second, so newest first reads villa, hut.
    EXPECT_EQ(saved, (std::vector<std::string>{"villa", "hut"}));
    EXPECT_EQ(State().Balance()->GetValue("Cash"), 5);
    EXPECT_EQ(State().Balance()->GetValue("Present"), 0);
    EXPECT_EQ(reward->Currencies->GetValue("Present"), 0) << "the reward keeps the removal";
    EXPECT_EQ(shared->GetValue("Present"), 2) << "the set it was built with is not changed";

    // The same two presents now reach the balance. It reads 2 and not 4, because the earlier ones
    // were dropped rather than kept for the event.
    presents.state = PresentsEvent::State::Enabled;
    Reward(CurrenciesOf({{"Present", 2}})).Give(State(), presents, Warehouse(), WarehouseSource::Gift, Decimal::One,
                                                CurrenciesEarnedReason::Quest);
    EXPECT_EQ(State().Balance()->GetValue("Present"), 2);
}

TEST_F(RewardsTest, AdditionSubtractionAndCopies) {
    RewardPtr a = Server("C10,Bhut,Bhut,Bvilla");
    // The unknown name is left out, so this reward holds 3 cash and one hut.
    RewardPtr b = Server("C3,Bhut,Bnone");
    // Adding null hands back the other operand itself, not a copy, which is why the pointers are
    // compared. A caller that changes such a result changes the operand.
    EXPECT_EQ((a + nullptr).get(), a.get());
    EXPECT_EQ((nullptr + b).get(), b.get());
    RewardPtr sum = a + b;
    EXPECT_EQ(sum->Currencies->GetValue("Cash"), 13);
    // The right operand's buildings are appended after the left one's, without merging duplicates.
    EXPECT_EQ(Keys(sum), (std::vector<std::string>{"hut", "hut", "villa", "hut"}));
    RewardPtr diff = a - b;
    EXPECT_EQ(diff->Currencies->GetValue("Cash"), 7);
    // Each building on the right removes one match on the left: two huts minus one hut leaves one,
    // and the villa stays.
    EXPECT_EQ(Keys(diff), (std::vector<std::string>{"hut", "villa"}));
    EXPECT_EQ(Keys(a).size(), 3u) << "the operands stay";

    // A copy gets its own currency set; if both shared one, the write below would turn the 10 into
    // 1.
    Reward copy(*a);
    copy.Currencies->SetValue("Cash", 1);
    EXPECT_EQ(a->Currencies->GetValue("Cash"), 10);
    EXPECT_FALSE(copy.IsEmpty());
    EXPECT_TRUE(Reward().IsEmpty());
}

TEST_F(RewardsTest, StoredFormRoundTripsAndDropsUnknownKinds) {
    StorageDictionary storage;
    // The list runs villa then hut, so a stored form that sorted the names would fail the check.
    Reward written(CurrenciesOf({{"Gold", 4}}), Server("Bvilla,Bhut")->Buildings);
    StorageDictionary out = written.Serialize();
    Reward back(out, Properties());
    EXPECT_EQ(back.Currencies->GetValue("Gold"), 4);
    EXPECT_EQ(Keys(std::make_shared<Reward>(back)), (std::vector<std::string>{"villa", "hut"}));

    // Only the building list is stored. The missing currencies entry must read as an empty set,
    // not as null, since the checks below use it directly.
    storage.Set(Reward::BuildingsKey, std::vector<std::string>{"hut", "gone"});
    LogCapture log;
    Reward pruned(storage, Properties());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find building with name: gone."));
    EXPECT_EQ(pruned.Buildings.size(), 1u);
    EXPECT_TRUE(pruned.Currencies->IsEmpty());
    pruned.Currencies = CurrenciesOf({{"Cash", 1}});
    // The returned dictionary is ignored here; the check looks at the one the reward was
    // constructed from.
    pruned.Serialize();
    EXPECT_TRUE(storage.Contains(Reward::CurrenciesKey)) << "written back into the dictionary it was read from";
}
