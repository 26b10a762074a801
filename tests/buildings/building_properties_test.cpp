// A building kind's balancing entry: its 21 keys, the clamped per-level
// lists, unlock levels, rarity and the load checks on its lists.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "buildings/CommercialBuildingProperties.h"
#include "buildings/DecorationBuildingProperties.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "buildings/ResidentialBuildingProperties.h"
#include "core/Log.h"
#include "support/balancing/BalancingTestSupport.h"

namespace Korv {
namespace {

// A residential kind "house" with the given extra lines.
template <typename Kind = ResidentialBuildingProperties>
struct KindOf {
    // The base lines go in front of the caller's, so a test lists only the keys it is about. The
    // type text is separate from the Kind template argument, and the caller has to keep the two in
    // step: KindOf<LandmarkBuildingProperties> passes "landmark".
    explicit KindOf(std::vector<std::string> lines, const std::string& type = "residential") {
        lines.insert(lines.begin(), {"house.type = " + type, "house.surface = grass", "house.stringReference = h",
                                     "house.constructionDurationSeconds = 60", "house.demolishDurationSeconds = 5",
                                     "house.blocksX = 2", "house.blocksY = 2",
                                     // The kind's own list, long enough for every level used here.
                                     "house.people = [1,2,3,4]"});
        // The table has to exist first, because the kind is constructed from a reference to it.
        table = Testing::CombinedFromText(Testing::PropertiesText(lines));
        kind = std::make_unique<Kind>(*table, "house");
    }
    // Declared before the kind on purpose: members are destroyed in reverse order, so the kind
    // goes first and the table it was built from outlives it.
    std::unique_ptr<CombinedPropertiesDictionary> table;
    std::unique_ptr<Kind> kind;
};

// Wherever the defaults test below states a value, the one given here differs from it (2 cranes
// against 1, movable false against true), so a key that is not read cannot pass by luck.
TEST(BuildingProperties, ReadsEveryKey) {
    // The capture starts before the kind is built, because the list checks log while the kind
    // loads. The two empty checks at the end therefore cover loading as well as the getters.
    LogCapture log;
    KindOf<> k({"house.constructionXP = 12", "house.constructionCost = Cash,500", "house.constructionInstantGold = 7",
                "house.constructionCranes = 2", "house.goldCostAtMax = 40", "house.checkForRoad = true",
                "house.movable = false", "house.destructible = false", "house.upgradeCash = [100,200]",
                "house.upgradeInstantGold = [3,4]", "house.rewardSilverKeys = [1,2]", "house.rewardGoldKeys = [5,6]",
                "house.upgradeDurationSeconds = [30,60]", "house.upgradeCranes = 3", "house.unlocks = [2,4]",
                "house.showInShop = false", "house.constructionCostKeysSilver = 8",
                "house.constructionCostKeysGold = 9"});
    const auto& h = *k.kind;
    EXPECT_EQ(h.ConstructionReward(), Currency::XPCurrency(12));
    EXPECT_EQ(h.BaseConstructionCost(), Currency::CashCurrency(500));
    EXPECT_EQ(h.ConstructionInstantGoldCost(), 7);
    EXPECT_EQ(h.ConstructionDurationSeconds(), 60);
    EXPECT_EQ(h.DemolishDurationSeconds(), 5);
    EXPECT_EQ(h.ConstructionCranes(), 2);
    EXPECT_EQ(h.GoldCostAtMax(), 40);
    EXPECT_TRUE(h.CheckForRoad());
    EXPECT_FALSE(h.Movable());
    EXPECT_FALSE(h.Destructible());
    EXPECT_EQ(h.StringReference(), "h");
    // The list holds bare numbers; the getter supplies the currency, so 100 and 200 come back as
    // Cash amounts.
    EXPECT_EQ(h.UpgradeCashCosts(), (std::vector<Currency>{Currency::CashCurrency(100), Currency::CashCurrency(200)}));
    EXPECT_EQ(h.UpgradeGoldCosts().back(), Currency::GoldCurrency(4));
    // Despite the getter's name these rewards are silver keys, and the gold rewards on the next
    // line are gold keys, not Cash and Gold.
    EXPECT_EQ(h.UpgradeCashRewards().back(), Currency::SilverKeyCurrency(2));
    EXPECT_EQ(h.UpgradeGoldRewards().back(), Currency::GoldKeyCurrency(6));
    EXPECT_EQ(h.UpgradeDurationsSeconds(), (std::vector<int>{30, 60}));
    // The maximum level is the length of upgradeCash: two entries give 2, and the defaults test
    // gets 0 from a missing list.
    EXPECT_EQ(h.MaximumLevel(), 2);
    EXPECT_EQ(h.UpgradeCranes(), 3);
    EXPECT_EQ(h.UnlockLevels(), (std::vector<int>{2, 4}));
    EXPECT_FALSE(h.ShowInShop());
    EXPECT_EQ(h.SilverKeysConstructionCost(), 8);
    EXPECT_EQ(h.GoldKeysConstructionCost(), 9);
    EXPECT_TRUE(h.CanShowOnReadOnlyGrid());
    // Passing true puts the construction XP in front of the statistics of the kind; passing false
    // leaves People alone.
    EXPECT_EQ(h.GetShownProperties(true),
              (std::vector<BuildingProperty>{BuildingProperty::ConstructionXp, BuildingProperty::People}));
    EXPECT_EQ(h.GetShownProperties(false), std::vector<BuildingProperty>{BuildingProperty::People});
    // Nothing is logged because the upgrade and reward lists all have two entries and
    // goldCostAtMax accompanies the unlocks. Changing one of those lines above can break these
    // checks.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

TEST(BuildingProperties, DefaultsAndTheRoadRuleOfWaterAndAnyGround) {
    LogCapture log;
    KindOf<> k({});
    const auto& h = *k.kind;
    EXPECT_EQ(h.ConstructionReward(), Currency::XPCurrency(0));
    // A missing cost is an invalid currency, not an amount of zero, so callers can tell "no price"
    // from "free".
    EXPECT_FALSE(h.BaseConstructionCost().IsValid());
    EXPECT_EQ(h.ConstructionCranes(), 1);
    EXPECT_EQ(h.UpgradeCranes(), 1);
    EXPECT_TRUE(h.Movable());
    EXPECT_TRUE(h.ShowInShop());
    EXPECT_EQ(h.MaximumLevel(), 0) << "without upgradeCash a kind never upgrades";
    // Empty lists have no entry to clamp to.
    EXPECT_FALSE(h.UpgradeCashCostAt(0).IsValid());
    EXPECT_FALSE(h.UpgradeGoldCostAt(3).IsValid());
    EXPECT_FALSE(h.UpgradeCashRewardAt(0).IsValid());
    EXPECT_FALSE(h.UpgradeGoldRewardAt(0).IsValid());
    // A duration is a plain int with no invalid state, so an empty list gives 0 here where the
    // currency getters give an invalid currency.
    EXPECT_EQ(h.UpgradeDurationSecondsAt(0), 0);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    struct Case {
        const char* surface;
        bool checks;
    };
    // The key is true in every case, so the surface alone decides: "water" and "all" switch the
    // road check off, while "AnyTypeOfLand" and "beach" leave it as set.
    for (Case c : {Case{"water", false}, Case{"all", false}, Case{"AnyTypeOfLand", true}, Case{"beach", true}}) {
        auto table = Testing::CombinedFromText(Testing::PropertiesText(
            {"k.type = decoration", std::string("k.surface = ") + c.surface, "k.checkForRoad = true"}));
        // Built directly because KindOf already writes a surface line, and the surface is what
        // varies here.
        DecorationBuildingProperties kind(*table, "k");
        EXPECT_EQ(kind.CheckForRoad(), c.checks) << c.surface;
    }
}

TEST(BuildingProperties, PerLevelEntriesClampToTheList) {
    KindOf<> k({"house.upgradeCash = [100,200,300]", "house.upgradeInstantGold = [1,2,3]",
                "house.upgradeDurationSeconds = [10,20,30]"});
    struct Case {
        int level;
        std::int64_t cash;
        int seconds;
    };
    // The level is a zero-based index into the list. With three entries, level 2 is the last one
    // (300 Cash, 30 seconds), 3 and 99 stay on it, and -1 falls back to the first (100 Cash, 10
    // seconds).
    for (Case c : {Case{-1, 100, 10}, Case{0, 100, 10}, Case{2, 300, 30}, Case{3, 300, 30}, Case{99, 300, 30}}) {
        EXPECT_EQ(k.kind->UpgradeCashCostAt(c.level), Currency::CashCurrency(c.cash)) << c.level;
        EXPECT_EQ(k.kind->UpgradeDurationSecondsAt(c.level), c.seconds) << c.level;
    }
}

TEST(BuildingProperties, UnlockLevels) {
    KindOf<> k({"house.unlocks = [3,10,20]"});
    struct Case {
        int level;
        bool unlocked;
        int next;
    };
    // A kind is unlocked from its first entry on, so 2 is too low and 3 is enough. The next unlock
    // is the first entry strictly above the level: level 3 gives 10, not 3, and from 20 on there
    // is none, which reads as INT_MAX.
    for (Case c : {Case{2, false, 3}, Case{3, true, 10}, Case{9, true, 10}, Case{10, true, 20}, Case{20, true, INT_MAX},
                   Case{50, true, INT_MAX}}) {
        EXPECT_EQ(k.kind->IsUnlocked(c.level), c.unlocked) << c.level;
        EXPECT_EQ(k.kind->GetNextUnlockLevel(c.level), c.next) << c.level;
    }
    // Without an unlocks list the kind is open even at level 0 and has no later level to wait for.
    KindOf<> open({});
    EXPECT_TRUE(open.kind->IsUnlocked(0));
    EXPECT_EQ(open.kind->GetNextUnlockLevel(0), INT_MAX);
}

TEST(BuildingProperties, RarityFollowsTheConstructionCurrency) {
    struct Case {
        const char* cost;
        BuildingRarity rarity;
    };
    // The amount stays at 10, so the rarity can only come from the currency: Cash is Common, while
    // Gold and both key currencies are Rare.
    for (Case c : {Case{"Cash,10", BuildingRarity::Common}, Case{"Gold,10", BuildingRarity::Rare},
                   Case{"SilverKey,10", BuildingRarity::Rare}, Case{"GoldKey,10", BuildingRarity::Rare}}) {
        KindOf<> k({std::string("house.constructionCost = ") + c.cost});
        EXPECT_EQ(k.kind->BuildingRarity(), c.rarity) << c.cost;
    }
    // The same "Cash,10" gave Common for a residential kind above, so Legendary here can only come
    // from the landmark kind.
    KindOf<LandmarkBuildingProperties> landmark({"house.constructionCost = Cash,10"}, "landmark");
    EXPECT_EQ(landmark.kind->BuildingRarity(), BuildingRarity::Legendary) << "the landmark kind overrides it";
}

TEST(BuildingProperties, LoadChecksNameShortListsAndFreeCopies) {
    {
        // Each block has its own capture, so the exact comparison below sees this kind's messages
        // alone.
        LogCapture log;
        KindOf<> k({"house.upgradeCash = [1,2,3]", "house.upgradeInstantGold = [1]",
                    "house.upgradeDurationSeconds = [5,5,5]", "house.rewardSilverKeys = [1,2]"});
        // upgradeCash sets the expected length of 3. The gold list has 1 entry and the silver key
        // list 2, and both are named in a single message; the durations match, and the absent
        // rewardGoldKeys is not reported.
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  std::vector<std::string>{"Building 'house' has 3 levels in \"upgradeCash\" but shorter upgrade lists: "
                                           "\"upgradeInstantGold\" (1), \"rewardSilverKeys\" (2)."});
    }
    {
        LogCapture log;
        KindOf<> k({"house.upgradeCash = [1,2]", "house.upgradeInstantGold = [1,2]",
                    "house.upgradeDurationSeconds = [5,5]"});
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << "key rewards may be left out";
    }
    struct Case {
        const char* cost;
        const char* goldCostAtMax;
        bool warns;
    };
    // The warning needs a Cash price, further unlocks and no goldCostAtMax together. Setting the
    // key to 5 silences it, and a kind priced in Gold does not need the key.
    for (Case c : {Case{"Cash,10", nullptr, true}, Case{"Cash,10", "5", false}, Case{"Gold,10", nullptr, false}}) {
        LogCapture log;
        std::vector<std::string> lines{std::string("house.constructionCost = ") + c.cost, "house.unlocks = [1,5]"};
        // A null pointer leaves the line out altogether, so the case tests an absent key and not a
        // value of 0.
        if (c.goldCostAtMax) lines.push_back(std::string("house.goldCostAtMax = ") + c.goldCostAtMax);
        KindOf<> k(lines);
        EXPECT_EQ(log.Contains(LogLevel::Warning,
                               "Building 'house' unlocks further copies (\"unlocks\") but has no \"goldCostAtMax\": "
                               "they would cost 0."),
                  c.warns)
            << c.cost;
    }
}

TEST(BuildingProperties, RequiredDurationsAreReportedWhenMissing) {
    LogCapture log;
    // KindOf cannot be used here, since it writes both durations for every kind it builds.
    auto table = Testing::CombinedFromText(Testing::PropertiesText({"c.type = commercial", "c.stringReference = c"}));
    CommercialBuildingProperties kind(*table, "c");
    // A missing duration still reads as 0, so the warning is the only sign that the key was left
    // out.
    EXPECT_EQ(kind.ConstructionDurationSeconds(), 0);
    // The warnings are joined into one text so that the checks depend neither on their order nor
    // on other warnings about this sparse kind.
    std::string warnings;
    for (const auto& w : log.Messages(LogLevel::Warning)) warnings += w + "\n";
    EXPECT_NE(warnings.find("c.constructionDurationSeconds"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("c.demolishDurationSeconds"), std::string::npos) << warnings;
}

}  // namespace
}  // namespace Korv
