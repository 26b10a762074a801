/*
 * Gives each single tutorial a fixed 32-bit number and a matching text name. The numbers follow no
 * grouping by topic, so related entries can lie far apart, and the explicit values carry the
 * identity rather than the position in the list. The table after the enum repeats every entry with
 * its spelling and has to be kept in step with it.
 */
#pragma once
// The tutorials, by their fixed numbers (21 is unused).
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// A cast from an integer is not checked against this list: 21 or 28 would compile and hold a value
// that equals no enumerator.
enum class TutorialType : std::int32_t {
    // Zero, so a value-initialised tutorial means no tutorial.
    None = 0,
    Start = 1,
    BuildResidential = 2,
    BuildRoad = 3,
    BuildCommercial = 4,
    BuildCommunity = 5,
    WorldMapStart = 6,
    WorldMapUnlockIsland = 7,
    WorldMapWrapUp = 8,
    InsufficientCranes = 9,
    Warehouse = 10,
    CurrencyConversion = 11,
    TreasureChest = 12,
    FishingEvent = 13,
    Expansion = 14,
    BigWarehouse = 15,
    CharacterSelect = 16,
    AboutYou = 17,
    FortuneSpinner = 18,
    UpgradeBuilding = 19,
    FinishConstruction = 20,
    // The explicit 22 preserves the gap; without it this entry would follow FinishConstruction as
    // 21 and take the unused number.
    StartingCurrencies = 22,
    PaidTreasureChest = 23,
    PresentsEventConversion = 24,
    PresentsEventPopup = 25,
    UncollectedQuests = 26,
    WeeklyChallengesPopup = 27,
};

// Has no pair for 21, matching the enum. TreasureChest and PaidTreasureChest are separate entries,
// 12 and 23, so their strings must stay distinct too.
KORV_ENUM_NAMES(TutorialType,
                {TutorialType::None, "None"},
                {TutorialType::Start, "Start"},
                {TutorialType::BuildResidential, "BuildResidential"},
                {TutorialType::BuildRoad, "BuildRoad"},
                {TutorialType::BuildCommercial, "BuildCommercial"},
                {TutorialType::BuildCommunity, "BuildCommunity"},
                {TutorialType::WorldMapStart, "WorldMapStart"},
                {TutorialType::WorldMapUnlockIsland, "WorldMapUnlockIsland"},
                {TutorialType::WorldMapWrapUp, "WorldMapWrapUp"},
                {TutorialType::InsufficientCranes, "InsufficientCranes"},
                {TutorialType::Warehouse, "Warehouse"},
                {TutorialType::CurrencyConversion, "CurrencyConversion"},
                {TutorialType::TreasureChest, "TreasureChest"},
                {TutorialType::FishingEvent, "FishingEvent"},
                {TutorialType::Expansion, "Expansion"},
                {TutorialType::BigWarehouse, "BigWarehouse"},
                {TutorialType::CharacterSelect, "CharacterSelect"},
                {TutorialType::AboutYou, "AboutYou"},
                {TutorialType::FortuneSpinner, "FortuneSpinner"},
                {TutorialType::UpgradeBuilding, "UpgradeBuilding"},
                {TutorialType::FinishConstruction, "FinishConstruction"},
                {TutorialType::StartingCurrencies, "StartingCurrencies"},
                {TutorialType::PaidTreasureChest, "PaidTreasureChest"},
                {TutorialType::PresentsEventConversion, "PresentsEventConversion"},
                {TutorialType::PresentsEventPopup, "PresentsEventPopup"},
                {TutorialType::UncollectedQuests, "UncollectedQuests"},
                {TutorialType::WeeklyChallengesPopup, "WeeklyChallengesPopup"})

}  // namespace Korv
