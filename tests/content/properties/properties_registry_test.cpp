// The balancing registry: objects built by base key through their type,
// the cache, the lists of all objects of a type and the fixed rows.
#include <gtest/gtest.h>

#include "buildings/CommercialBuildingProperties.h"
#include "buildings/CommunityBuildingProperties.h"
#include "buildings/DecorationBuildingProperties.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "buildings/ResidentialBuildingProperties.h"
#include "core/Log.h"
#include "economy/GameStateProperties.h"
#include "economy/LevelProperties.h"
#include "island/PresentWalkerBalloonProperties.h"
#include "island/SilverKeyBalloonProperties.h"
#include "island/WalkerBalloonSpawnerProperties.h"
#include "island/WalkerProperties.h"
#include "quests/DailyQuestProperties.h"
#include "quests/DailyQuestsManagerProperties.h"
#include "quests/QuestsManagerProperties.h"
#include "support/balancing/BalancingTestSupport.h"
#include "worldmap/AirshipPlatformProperties.h"
#include "island/IslandProperties.h"
#include "island/BuildingProperties.h"
#include "island/SceneryProperties.h"
#include "quests/OngoingQuestsManagerProperties.h"

namespace Korv {
namespace {

using Testing::PropertiesText;
using Testing::RegistryFromText;

// Builds a registry from a short balancing text in each test and checks which objects come out of
// it. There are two ways in: Fixed, which gives a ready row or list for a slot, and GetProperties,
// which looks up a base key and checks the requested class. Most tests compare pointers rather
// than values, because what matters is whether both ways reach the same object. The rows are
// shuffled on purpose: types alternate and level2 stands before level1, so a list that is sorted
// or grouped wrongly shows up. The last two rows have an unknown type and no type at all.
const std::string Buildings = PropertiesText({
    "villa.type = residential",
    "bakery.type = commercial",
    "park.type = community",
    "statue.type = decoration",
    "tower.type = landmark",
    "flat.type = residential",
    "market.type = commercial",
    "fountain.type = decoration",
    "level2.type = level",
    "level1.type = level",
    "home.type = island",
    "redBalloon.type = walkerBalloon",
    "silverKeyBalloon.type = walkerBalloon",
    "presentBalloon.type = walkerBalloon",
    "walker1.type = walker",
    "allDailyQuestsQuest.type = dailyQuest",
    "daily1.type = dailyQuest",
    "strange.type = spaceship",
    "untyped.name = nothing",
});

std::vector<std::string> KeysOf(const std::vector<std::shared_ptr<BuildingProperties>>& list) {
    std::vector<std::string> keys;
    for (const auto& b : list) keys.push_back(b ? b->BaseKey() : "<none>");
    return keys;
}

TEST(PropertiesRegistry, TypeListsFollowTheFileOrderAndAllBuildingsJoinTheFive) {
    auto registry = RegistryFromText(Buildings);
    EXPECT_EQ(KeysOf(registry->Fixed<Slots::AllCommercialBuildings>()), (std::vector<std::string>{"bakery", "market"}));
    EXPECT_EQ(KeysOf(registry->Fixed<Slots::AllResidentialBuildings>()), (std::vector<std::string>{"villa", "flat"}));
    // The joined list goes type by type, not by file order: commercial, community, decoration,
    // landmark, residential. File order holds only inside each type, so villa, the first row of
    // the text, comes seventh.
    EXPECT_EQ(KeysOf(registry->Fixed<Slots::AllBuildingProperties>()),
              (std::vector<std::string>{"bakery", "market", "park", "statue", "fountain", "tower", "villa", "flat"}));

    // Levels are reached through the game state row, and they too keep file order: level2 stays in
    // front of level1.
    auto levels = registry->Fixed<Slots::GameStateProperties>()->AllLevelProperties();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->BaseKey(), "level2");
    EXPECT_EQ(levels[1]->BaseKey(), "level1");
    ASSERT_EQ(registry->Fixed<Slots::AllIslandProperties>().size(), 1u);
    // A type without rows gives an empty list.
    EXPECT_TRUE(registry->Fixed<Slots::AllScenery>().empty());
    // The list holds base class pointers, so the casts check that the concrete class was built
    // from the type. By the order above, index 0 is bakery and index 5 is tower.
    EXPECT_NE(dynamic_cast<CommercialBuildingProperties*>(registry->Fixed<Slots::AllBuildingProperties>()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<LandmarkBuildingProperties*>(registry->Fixed<Slots::AllBuildingProperties>()[5].get()), nullptr);
}

TEST(PropertiesRegistry, ObjectsByBaseKeyAreCachedAndSharedWithTheLists) {
    auto registry = RegistryFromText(Buildings);
    auto bakery = registry->GetProperties<BuildingProperties>("bakery");
    ASSERT_NE(bakery, nullptr);
    // Asking for the base class, the concrete class or GridTileProperties must give one and the
    // same object; the requested class is not part of its identity.
    EXPECT_EQ(bakery, registry->GetProperties<CommercialBuildingProperties>("bakery"));
    EXPECT_EQ(bakery, registry->Fixed<Slots::AllCommercialBuildings>()[0]);
    EXPECT_EQ(registry->GetProperties<GridTileProperties>("bakery"), bakery);

    auto island = registry->GetProperties<IslandProperties>("home");
    EXPECT_EQ(island, registry->Fixed<Slots::AllIslandProperties>()[0]);
    EXPECT_EQ(registry->GetProperties<IslandProperties>("home"), island);

    // A list lookup keeps the positions of its keys: the unknown "nowhere" leaves a null in the
    // middle, so callers have to check each entry.
    auto list = registry->GetProperties<BuildingProperties>(std::vector<std::string>{"villa", "nowhere", "bakery"});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], registry->Fixed<Slots::AllResidentialBuildings>()[0]);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2], bakery);
}

TEST(PropertiesRegistry, FailedLookupsLogAndGiveNone) {
    auto registry = RegistryFromText(Buildings);
    LogCapture log;

    EXPECT_EQ(registry->GetProperties<BuildingProperties>("strange"), nullptr);
    // A failed build is not remembered. The second lookup tries again, which is why the same error
    // is expected twice.
    EXPECT_EQ(registry->GetProperties<BuildingProperties>("strange"), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{"Unknown type: strange.type = spaceship",
                                                                       "Unknown type: strange.type = spaceship"}));

    log.Clear();
    EXPECT_EQ(registry->GetProperties<BuildingProperties>("untyped"), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Properties object with base key 'untyped' is missing 'type' field."});

    log.Clear();
    // HasProperties asks silently: the single message expected below comes from the GetProperties
    // call that follows.
    EXPECT_FALSE(registry->HasProperties("nowhere"));
    EXPECT_EQ(registry->GetProperties<BuildingProperties>("nowhere"), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Properties object with base key 'nowhere' does not exist."});

    // The wrong kind gives none and leaves the cached object alone.
    log.Clear();
    // The island is fetched first so that it is already cached when the lookup with the wrong
    // class runs. That lookup must neither replace nor drop it, as the last line of the test
    // checks by pointer.
    auto island = registry->GetProperties<IslandProperties>("home");
    EXPECT_EQ(registry->GetProperties<BuildingProperties>("home"), nullptr);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{
                  "Properties object with base key 'home' is a IslandProperties, not a BuildingProperties."});
    EXPECT_EQ(registry->GetProperties<IslandProperties>("home"), island);
}

TEST(PropertiesRegistry, OverridesOnlyTheOverrideTableKnowsDoNotCreateObjects) {
    LogCapture log;
    // The ghost key appears in the overrides but not in the text. An override can change a value
    // of an existing object, but its key alone brings no object into being.
    auto registry = RegistryFromText(Buildings, {{"ghost.type", "residential"}});
    EXPECT_FALSE(registry->HasProperties("ghost"));
    EXPECT_EQ(registry->GetProperties<BuildingProperties>("ghost"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Properties object with base key 'ghost' does not exist."));
    // Still just villa and flat: the ghost did not slip into the list of its type either.
    EXPECT_EQ(registry->Fixed<Slots::AllResidentialBuildings>().size(), 2u);
}

TEST(PropertiesRegistry, TypeOverrideMovesAnObjectBetweenLists) {
    // The override is applied before objects are sorted into lists, so villa leaves the
    // residential list. It stands before tower because its place still comes from the text, where
    // villa is the first row.
    auto registry = RegistryFromText(Buildings, {{"villa.type", "landmark"}});
    EXPECT_EQ(KeysOf(registry->Fixed<Slots::AllResidentialBuildings>()), std::vector<std::string>{"flat"});
    EXPECT_EQ(KeysOf(registry->Fixed<Slots::AllLandmarkBuildings>()), (std::vector<std::string>{"villa", "tower"}));
    EXPECT_NE(registry->GetProperties<LandmarkBuildingProperties>("villa"), nullptr);
}

TEST(PropertiesRegistry, ClassesChosenByBaseKeyAndFurtherInputs) {
    auto registry = RegistryFromText(Buildings);
    const auto& balloons = registry->Fixed<Slots::WalkerBalloonSpawnerProperties>()->WalkerBalloonProperties();
    ASSERT_EQ(balloons.size(), 3u);
    // All three rows have the type walkerBalloon, so here the base key picks the class:
    // silverKeyBalloon and presentBalloon get their own classes, while redBalloon is not a silver
    // key balloon.
    EXPECT_EQ(dynamic_cast<SilverKeyBalloonProperties*>(balloons[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<SilverKeyBalloonProperties*>(balloons[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<PresentWalkerBalloonProperties*>(balloons[2].get()), nullptr);
    // The walker and walkerBalloon types are kept apart, so walker1 is alone in its list.
    ASSERT_EQ(registry->Fixed<Slots::AllWalkerProperties>().size(), 1u);
    EXPECT_EQ(registry->Fixed<Slots::AllWalkerProperties>()[0]->BaseKey(), "walker1");

    const auto& daily = registry->Fixed<Slots::QuestsManagerProperties>()->DailyQuestsManagerProperties();
    ASSERT_NE(daily, nullptr);
    // The target quest is the cached object itself, not a second one built from the same row.
    EXPECT_EQ(daily->AllDailyQuestsQuestTargetProperties(),
              registry->GetProperties<DailyQuestProperties>("allDailyQuestsQuest"));
    // Both dailyQuest rows count, allDailyQuestsQuest as well as daily1.
    EXPECT_EQ(daily->DailyQuestProperties().size(), 2u);
    EXPECT_EQ(registry->Fixed<Slots::QuestsManagerProperties>()->OngoingQuestsManagerProperties(),
              registry->Fixed<Slots::OngoingQuestsManagerProperties>());
}

TEST(PropertiesRegistry, RowsBuiltDirectlyStayOutOfTheCache) {
    auto registry = RegistryFromText("AirshipLandPlatform.type = airshipPlatform");
    // The fixed row and the first lookup by key build separate objects from the same text. Holding
    // direct keeps its address in use, so the inequality below is a real difference. Later lookups
    // by key return the cached onDemand object.
    auto direct = registry->Fixed<Slots::AirshipPlatformProperties>();
    ASSERT_NE(direct, nullptr);
    auto onDemand = registry->GetProperties<AirshipPlatformProperties>("AirshipLandPlatform");
    ASSERT_NE(onDemand, nullptr);
    EXPECT_NE(onDemand, direct);
    EXPECT_EQ(registry->GetProperties<AirshipPlatformProperties>("AirshipLandPlatform"), onDemand);
}

}  // namespace
}  // namespace Korv
