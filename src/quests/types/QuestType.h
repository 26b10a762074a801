/*
 * Defines the number and text vocabularies for quests: what a quest follows, its state, where its
 * progress starts, and how uncollected quests are pointed out. Each enum has a fixed 32-bit signed
 * underlying type and explicit values, and is followed by a table pairing every enumerator with
 * its own spelling. The number and the text are two separate identities for the same value, so an
 * edit to an enum has to be carried into its table by hand.
 */
#pragma once
// The kinds of quest: which statistic a quest follows. The names are the
// balancing values of "questType"; 41 was retired and must stay unused.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// The fixed underlying type lets a cast from any 32-bit integer compile and hold its value, even
// one with no enumerator: casting 41 or 47 gives a QuestType that matches no name below. Code that
// casts a number must check it itself, and a switch needs a path for unmatched values.
enum class QuestType : std::int32_t {
    // Sits at -1 because 0 is a real kind. A zero-initialised QuestType is therefore
    // BuildGrassBuildings, not Unknown, so a field that means "not set" has to be given Unknown
    // explicitly.
    Unknown = -1,
    BuildGrassBuildings = 0,
    BuildBeachBuildings = 1,
    BuildWaterBuildings = 2,
    BuildSandBuildings = 3,
    BuildRockBuildings = 4,
    BuildMudBuildings = 5,
    BuildSnowBuildings = 6,
    BuildCommercialBuildings = 7,
    BuildResidentialBuildings = 8,
    BuildCommunityBuildings = 9,
    BuildDecorationBuildings = 10,
    BuildRoads = 11,
    BuildingConstruct = 12,
    GoldBuildingsBuild = 13,
    BuildingUpgrade = 14,
    BuyExpansions = 15,
    Collect = 16,
    LevelTenUpgrades = 17,
    PlayDaysStreak = 18,
    PlaySessions = 19,
    PlayFiveMinuteSessions = 20,
    PlayMinutes = 21,
    Speedup = 22,
    SpendGold = 23,
    SpendSilverKeys = 24,
    SpendGoldKeys = 25,
    SpendDiamondKeys = 26,
    AllDailyQuests = 27,
    Employees = 28,
    Population = 29,
    FishingEvent = 30,
    LevelUp = 31,
    BuildSpecificBuilding = 32,
    UnlockIsland = 33,
    OpenWoodenChest = 34,
    OpenSilverChest = 35,
    OpenGoldChest = 36,
    OpenDiamondChest = 37,
    VisitIslandLeaderboard = 38,
    VisitIslandFriend = 39,
    SendFriendGift = 40,
    // The explicit 42 keeps the gap after SendFriendGift. Without the initialiser the compiler
    // would continue from 40 and give this entry 41, the retired number.
    PurchaseKeyDeal = 42,
    TapPedestrianBalloons = 43,
    TapCarBalloons = 44,
    TapBoatBalloons = 45,
    TapCitizenBalloons = 46,
};

// The pairs are written out by hand and not derived from the enum, so a new kind needs both an
// enumerator above and a pair here. As the strings are the balancing names, renaming an enumerator
// can leave its string alone, while changing a string changes the name the balancing data must
// use.
KORV_ENUM_NAMES(QuestType, {QuestType::Unknown, "Unknown"}, {QuestType::BuildGrassBuildings, "BuildGrassBuildings"},
                {QuestType::BuildBeachBuildings, "BuildBeachBuildings"},
                {QuestType::BuildWaterBuildings, "BuildWaterBuildings"},
                {QuestType::BuildSandBuildings, "BuildSandBuildings"},
                {QuestType::BuildRockBuildings, "BuildRockBuildings"},
                {QuestType::BuildMudBuildings, "BuildMudBuildings"},
                {QuestType::BuildSnowBuildings, "BuildSnowBuildings"},
                {QuestType::BuildCommercialBuildings, "BuildCommercialBuildings"},
                {QuestType::BuildResidentialBuildings, "BuildResidentialBuildings"},
                {QuestType::BuildCommunityBuildings, "BuildCommunityBuildings"},
                {QuestType::BuildDecorationBuildings, "BuildDecorationBuildings"},
                {QuestType::BuildRoads, "BuildRoads"}, {QuestType::BuildingConstruct, "BuildingConstruct"},
                {QuestType::GoldBuildingsBuild, "GoldBuildingsBuild"}, {QuestType::BuildingUpgrade, "BuildingUpgrade"},
                {QuestType::BuyExpansions, "BuyExpansions"}, {QuestType::Collect, "Collect"},
                {QuestType::LevelTenUpgrades, "LevelTenUpgrades"}, {QuestType::PlayDaysStreak, "PlayDaysStreak"},
                {QuestType::PlaySessions, "PlaySessions"},
                {QuestType::PlayFiveMinuteSessions, "PlayFiveMinuteSessions"},
                {QuestType::PlayMinutes, "PlayMinutes"}, {QuestType::Speedup, "Speedup"},
                {QuestType::SpendGold, "SpendGold"}, {QuestType::SpendSilverKeys, "SpendSilverKeys"},
                {QuestType::SpendGoldKeys, "SpendGoldKeys"}, {QuestType::SpendDiamondKeys, "SpendDiamondKeys"},
                {QuestType::AllDailyQuests, "AllDailyQuests"}, {QuestType::Employees, "Employees"},
                {QuestType::Population, "Population"}, {QuestType::FishingEvent, "FishingEvent"},
                {QuestType::LevelUp, "LevelUp"}, {QuestType::BuildSpecificBuilding, "BuildSpecificBuilding"},
                {QuestType::UnlockIsland, "UnlockIsland"}, {QuestType::OpenWoodenChest, "OpenWoodenChest"},
                {QuestType::OpenSilverChest, "OpenSilverChest"}, {QuestType::OpenGoldChest, "OpenGoldChest"},
                {QuestType::OpenDiamondChest, "OpenDiamondChest"},
                {QuestType::VisitIslandLeaderboard, "VisitIslandLeaderboard"},
                {QuestType::VisitIslandFriend, "VisitIslandFriend"}, {QuestType::SendFriendGift, "SendFriendGift"},
                {QuestType::PurchaseKeyDeal, "PurchaseKeyDeal"},
                {QuestType::TapPedestrianBalloons, "TapPedestrianBalloons"},
                {QuestType::TapCarBalloons, "TapCarBalloons"}, {QuestType::TapBoatBalloons, "TapBoatBalloons"},
                {QuestType::TapCitizenBalloons, "TapCitizenBalloons"})

enum class QuestState : std::int32_t {
    // Zero, so a value-initialised state is InProgress.
    InProgress = 0,
    Achieved = 1,
    Completed = 2,
};

// Keeps the text independent of the numbers: reordering these pairs changes no state's value.
KORV_ENUM_NAMES(QuestState, {QuestState::InProgress, "InProgress"}, {QuestState::Achieved, "Achieved"},
                {QuestState::Completed, "Completed"})

// Where a new quest's progress starts: Zero counts the statistic's whole
// value, Current only what is gained from now on.
enum class QuestProgressOriginType : std::int32_t {
    // If the statistic already stands at 120 when the quest begins, all 120 count at once, so a
    // goal of 100 is met from the start.
    Zero = 0,
    // With the same 120 at the start, progress begins at 0, and a later statistic of 150 counts as
    // 30.
    Current = 1,
};

KORV_ENUM_NAMES(QuestProgressOriginType, {QuestProgressOriginType::Zero, "Zero"},
                {QuestProgressOriginType::Current, "Current"})

enum class UncollectedQuestsTutorialType : std::int32_t {
    // Zero, so this is also what a value-initialised setting holds.
    Default = 0,
    ScrollToFirstUncollected = 1,
    ShowTutorial = 2,
    SortList = 3,
};

// A fifth variant needs a pair here as well as its enumerator.
KORV_ENUM_NAMES(UncollectedQuestsTutorialType, {UncollectedQuestsTutorialType::Default, "Default"},
                {UncollectedQuestsTutorialType::ScrollToFirstUncollected, "ScrollToFirstUncollected"},
                {UncollectedQuestsTutorialType::ShowTutorial, "ShowTutorial"},
                {UncollectedQuestsTutorialType::SortList, "SortList"})

}  // namespace Korv
