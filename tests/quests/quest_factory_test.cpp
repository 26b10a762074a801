// The quest factory: targets of new and stored quests, the kinds that limit
// their targets, and the quests it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "core/Log.h"
#include "quests/DailyQuestProperties.h"
#include "quests/OngoingQuestProperties.h"
#include "quests/QuestTypeTable.h"
#include "support/quests/QuestTestSupport.h"
#include "support/utilities/RecordingRandom.h"

namespace Korv {
namespace {

// Fixture around a single daily quest called "q". A test describes it with Quest, sets the game's
// state and calls Make, where null means that the factory refused.
class QuestFactoryTest : public Testing::QuestTest {
protected:
    // One daily quest of that kind and those targets, as "q".
    void Quest(const std::string& type, const std::string& targets, const std::string& rewards,
               std::initializer_list<std::string> more = {}) {
        // rfind with position 0 is a prefix test, so all earlier lines of "q" go, including extra
        // ones such as q.buildingName. Lines of other ids stay.
        std::erase_if(balancing, [](const std::string& l) { return l.rfind("q.", 0) == 0; });
        Lines({"q.type = dailyQuest", "q.questType = " + type, "q.randomTargets = " + targets,
               "q.randomRewards = " + rewards});
        for (const std::string& line : more) balancing.push_back(line);
        // Comes last, after the extra lines, so that Make sees them too.
        ResetProperties();
    }
    // An empty record asks for a new quest, a filled one for the stored quest. The record is taken
    // by value, so the caller's copy stays as it was. The return type is written Korv::Quest
    // because the method Quest hides the class name here.
    std::unique_ptr<Korv::Quest> Make(StorageDictionary record = {}) {
        return Factory().CreateQuest(record, Props<DailyQuestProperties>("q"), QuestProgressOriginType::Current,
                                     VideoSource::DoubleDailyQuestReward);
    }
    // Expects a player without experience and a level from 1 to 4. The table holds totals, not
    // steps, so level 3 earns 250 at once; added to earlier experience it would overshoot.
    void ReachLevel(int level) {
        const std::int64_t xp[] = {0, 0, 100, 250, 500};
        State().EarnCurrencies(Currency::XPCurrency(xp[level]), CurrenciesEarnedReason::Unknown,
                               FlyingCurrenciesData());
    }
};

// The quest is saved with target 5 and 100 cash before the balancing moves to 50 and 999. Getting
// the old pair back shows that the record wins over the balancing.
TEST_F(QuestFactoryTest, AStoredQuestKeepsItsTargetAndRewardWhenTheBalancingChanges) {
    Quest("Collect", "[5]", "[Cash,100]");
    const StorageDictionary record = Make()->Serialize();
    ResetFactory();
    EndSession();
    Balance("q.randomTargets", "[50]");
    Balance("q.randomRewards", "[Cash,999]");
    auto quest = Make(record);
    EXPECT_EQ(quest->TargetAmount(), 5);
    EXPECT_EQ(quest->Reward().MultipliedCurrency(), Currency::CashCurrency(100));
}

// At level 2 two levels remain, so of 1, 3 and 5 just 1 fits. At level 3 one remains and 1 still
// fits. At level 4 none remains and no quest is made.
TEST_F(QuestFactoryTest, LevelUpTargetsAreLimitedToTheLevelsStillToGain) {
    // The test balancing has four levels.
    Quest("LevelUp", "[1,3,5]", "[Gold,1|Gold,2|Gold,3]");
    struct Case {
        int level;
        std::set<std::int64_t> possible;  // empty: no quest
    };
    for (const Case& c : {Case{2, {1}}, Case{3, {1}}, Case{4, {}}}) {
        ResetFactory();
        EndSession();
        // Clears the saved experience, since ReachLevel works from zero and the cases would
        // otherwise add up.
        gameSave = StorageDictionary();
        ReachLevel(c.level);
        ASSERT_EQ(State().Level(), c.level);
        // The target is drawn at random, so one draw could hit a permitted value by luck. Eight
        // draws make a missing limit likely to show.
        for (int draw = 0; draw < 8; ++draw) {
            auto quest = Make();
            if (c.possible.empty()) {
                EXPECT_EQ(quest, nullptr) << "level " << c.level;
            } else {
                ASSERT_NE(quest, nullptr) << "level " << c.level;
                EXPECT_TRUE(c.possible.contains(quest->TargetAmount())) << "level " << c.level;
            }
        }
    }
}

TEST_F(QuestFactoryTest, ExpansionAndIslandTargetsFitWhatIsStillLocked) {
    Quest("BuyExpansions", "[2,4]", "[Gold,1|Gold,2]");
    // With three locked expansions 2 fits and 4 doesn't. With one, neither fits and there is no
    // quest.
    lockedExpansions = 3;
    for (int draw = 0; draw < 8; ++draw) EXPECT_EQ(Make()->TargetAmount(), 2);
    lockedExpansions = 1;
    EXPECT_EQ(Make(), nullptr);

    // Just the kind changes, so the targets are still 2 and 4. Four locked islands have room for
    // both, and any draw gives a quest.
    Balance("q.questType", "UnlockIsland");
    ResetFactory();
    lockedIslands = 0;
    EXPECT_EQ(Make(), nullptr);
    lockedIslands = 4;
    EXPECT_NE(Make(), nullptr);
}

// A fractional target is a share that is turned into an amount when the quest is made. The kinds
// that don't support this are refused with a warning.
TEST_F(QuestFactoryTest, PercentileTargetsOnlyForPopulationAndEmployees) {
    struct Case {
        const char* type;
        const char* target;
        std::int32_t population;
        std::int64_t expected;  // -1: no quest
    };
    // 0.05 of 100 is 5, which the minimum of 10 lifts to 10. 0.1 of 1234 is 123.4 and becomes 123.
    // The employees' share of nothing ends at the minimum as well.
    const Case cases[] = {
        {"Population", "[0.05]", 100, 10},  // 5 is raised to the minimum
        {"Population", "[0.1]", 1234, 123},
        {"Employees", "[0.5]", 0, 10},
        {"SpendGold", "[0.5]", 100, -1},
    };
    for (const Case& c : cases) {
        ResetFactory();
        EndSession();
        gameSave = StorageDictionary();
        Quest(c.type, c.target, "[Cash,1]", {"q.randomTargetsMinimum = 10"});
        State().AddGlobalPopulation(c.population);
        // Runs before the capture starts, so that messages from setting up stay out of the
        // comparison.
        Ready();
        LogCapture log;
        auto quest = Make();
        if (c.expected < 0) {
            EXPECT_EQ(quest, nullptr) << c.type;
            EXPECT_EQ(log.Messages(LogLevel::Warning),
                      std::vector<std::string>{std::string("Quest of type ") + c.type +
                                               " does not support a percentile target!"});
        } else {
            ASSERT_NE(quest, nullptr) << c.type << " " << c.target;
            EXPECT_EQ(quest->TargetAmount(), c.expected) << c.type << " " << c.target;
        }
    }
}

// Both numbers have a magnitude of 10 to the 22nd, far beyond a 64-bit integer, which ends near
// 9.2 times 10 to the 18th. The test asks for some warning but doesn't fix its text.
TEST_F(QuestFactoryTest, TargetsNoAmountHoldsGiveNoQuest) {
    for (const char* target : {"[10000000000000000000000]", "[-10000000000000000000000]"}) {
        ResetFactory();
        Quest("Collect", target, "[Cash,1]");
        Ready();
        LogCapture log;
        EXPECT_EQ(Make(), nullptr) << target;
        EXPECT_FALSE(log.Messages(LogLevel::Warning).empty()) << target;
    }
}

// The same quest is refused with the flag off and made with it on. Factory, session and save are
// reset in between, so that the second half starts afresh.
TEST_F(QuestFactoryTest, DiamondKeyQuestsOnlyWhileDiamondKeysAreOn) {
    Quest("SpendDiamondKeys", "[1]", "[Gold,1]");
    Balance("featureFlags.useDiamondKeys", "false");
    EXPECT_EQ(Make(), nullptr);
    ResetFactory();
    EndSession();
    gameSave = StorageDictionary();
    Balance("featureFlags.useDiamondKeys", "true");
    EXPECT_NE(Make(), nullptr);
}

TEST_F(QuestFactoryTest, QuestsWithoutAStatisticToFollowAreRefused) {
    {
        Quest("Unknown", "[1]", "[Cash,1]");
        Ready();
        LogCapture log;
        EXPECT_EQ(Make(), nullptr);
        // The log is compared as a whole and letter for letter: a second error or a reworded
        // message fails here.
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Unkown quest type: Unknown"});
    }
    {
        // A daily quest of no building draws no target; a ladder of one is
        // refused when its progressor cannot be made.
        ResetFactory();
        Quest("BuildSpecificBuilding", "[1]", "[Cash,1]", {"q.buildingName = noSuchBuilding"});
        Lines({"towers.type = ongoingQuest", "towers.questType = BuildSpecificBuilding",
               "towers.buildingName = noSuchBuilding", "towers.predefinedTargets = [1]",
               "towers.autoGeneratedTargetStep = 0", "towers.predefinedRewards = [Cash,1]",
               "towers.autoGeneratedReward = empty"});
        // Names the one building that exists, so noSuchBuilding can't be found for either quest.
        buildings = {"commercialBakery"};
        Ready();
        LogCapture log;
        EXPECT_EQ(Make(), nullptr);
        StorageDictionary record;
        EXPECT_EQ(Factory().CreateQuest(record, Props<OngoingQuestProperties>("towers")), nullptr);
        // Just the ladder reports an error. The daily quest is refused before it without adding
        // one.
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Cannot determine building for quest: towers"});
        // The record is a variable here so that it can be examined after the refusal: no target
        // may have been written into it.
        EXPECT_FALSE(record.Contains("Target"));
    }
    {
        // A ladder without targets or rewards would read the rung before the first.
        ResetFactory();
        Lines({"bare.type = ongoingQuest", "bare.questType = Collect", "bare.predefinedTargets = []",
               "bare.autoGeneratedTargetStep = 0", "bare.predefinedRewards = [Cash,1]",
               "bare.autoGeneratedReward = empty"});
        Ready();
        LogCapture log;
        EXPECT_EQ(Factory().CreateQuest({}, Props<OngoingQuestProperties>("bare")), nullptr);
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  std::vector<std::string>{"Ongoing quest `bare` has no targets or no rewards!"});
    }
}

// The building exists in both halves and just its level changes. At 3 it is still out of the new
// player's reach, at 1 it is available.
TEST_F(QuestFactoryTest, ASpecificBuildingQuestNeedsTheBuildingUnlocked) {
    Quest("BuildSpecificBuilding", "[2]", "[Cash,1]", {"q.buildingName = commercialBakery"});
    buildings = {"commercialBakery"};
    buildingLevel = 3;
    EXPECT_EQ(Make(), nullptr);
    buildingLevel = 1;
    auto quest = Make();
    ASSERT_NE(quest, nullptr);
    // The target is 2, so it takes both reports to achieve the quest.
    Stats().BuildingFinished("commercialBakery");
    Stats().BuildingFinished("commercialBakery");
    EXPECT_EQ(quest->State(), QuestState::Achieved);
}

// Walks the whole table and uses addresses as identities: two kinds following the same statistic
// would collide in the set.
TEST_F(QuestFactoryTest, EveryKindHasItsOwnStatisticAndText) {
    std::set<const void*> statistics;
    std::set<QuestType> kinds;
    for (const QuestTypeRow& row : QuestTypeTable()) {
        EXPECT_TRUE(kinds.insert(row.type).second) << EnumNames<QuestType>::Name(row.type);
        EXPECT_NE(row.type, static_cast<QuestType>(41));
        const QuestStatistic s = row.statistic(State(), Stats(), "commercialBakery");
        // A row fills one of three property pointers, depending on the type of its value. The
        // first one set is taken; a row with none fails the check below.
        const void* followed = s.intProperty ? static_cast<const void*>(s.intProperty)
                               : s.longProperty ? static_cast<const void*>(s.longProperty)
                                                : static_cast<const void*>(s.currenciesProperty);
        ASSERT_NE(followed, nullptr) << EnumNames<QuestType>::Name(row.type);
        if (s.currenciesProperty) {
            EXPECT_NE(s.currency, nullptr);
            followed = s.currency;  // the spent totals are one statistic, counted per currency
        }
        EXPECT_TRUE(statistics.insert(followed).second) << EnumNames<QuestType>::Name(row.type);
        EXPECT_NE(std::string(row.descriptionKey), "");
    }
    // A new kind in the table has to be counted here as well.
    EXPECT_EQ(kinds.size(), 46u);
    // Unknown has no row, so a caller of FindQuestType has to expect null.
    EXPECT_EQ(FindQuestType(QuestType::Unknown), nullptr);
}

// Every target is 1, so a single event of the right sort has to move the quest from InProgress to
// Achieved.
TEST_F(QuestFactoryTest, QuestsFollowTheStatisticsOfTheirKind) {
    struct Case {
        const char* type;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"Collect", [this] { Stats().ProfitCollected(); }},
        {"BuildingUpgrade", [this] { Stats().BuildingUpgraded(2); }},
        {"Population", [this] { State().AddGlobalPopulation(1); }},
        {"SpendGold",
         [this] {
             // Gold has to be there before it can be spent. The quest follows the spending, so
             // earning is just preparation.
             State().EarnCurrencies(Currency::GoldCurrency(5), CurrenciesEarnedReason::Unknown,
                                      FlyingCurrenciesData());
             State().SpendCurrencies(Currency::GoldCurrency(1), CurrenciesSpentReason::Unknown);
         }},
        {"TapCitizenBalloons", [this] { Stats().WalkerBalloonTapped(WalkerType::Car); }},
        {"UnlockIsland", [this] { Stats().IslandUnlocked(); }},
    };
    // An UnlockIsland quest is refused when too few islands are locked, so some are provided for
    // that case.
    lockedIslands = 5;
    for (const Case& c : cases) {
        ResetFactory();
        Quest(c.type, "[1]", "[Cash,1]");
        auto quest = Make();
        ASSERT_NE(quest, nullptr) << c.type;
        // Checked before the event, so that a quest already achieved when it is made can't pass.
        EXPECT_EQ(quest->State(), QuestState::InProgress) << c.type;
        c.raise();
        EXPECT_EQ(quest->State(), QuestState::Achieved) << c.type;
        quest->Release();
    }
}

}  // namespace
}  // namespace Korv
