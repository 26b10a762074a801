/*
 * Gives each tutorial sequence a fixed 32-bit number and a matching text name. The enum holds the
 * numbers and the table after it holds the spellings, so a new sequence needs an entry in both.
 */
#pragma once
// The tutorial sequences, by their fixed numbers.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// Numbered separately from TutorialType, so a cast between the two picks an unrelated entry:
// WarehouseSequence is 5, while 5 in TutorialType is BuildCommunity and Warehouse is 10. Only None
// shares both its name and its number, 0.
enum class TutorialSequenceType : std::int32_t {
    None = 0,
    InitialSequence = 1,
    WorldMapSequence = 2,
    PresentsConversionSequence = 3,
    PresentsPopupSequence = 4,
    WarehouseSequence = 5,
    CurrencyConversionSequence = 6,
    FishingEventSequence = 7,
    ExpansionSequence = 8,
    BigWarehouseSequence = 9,
    FortuneSpinnerSequence = 10,
    WoodenTreasureChestSequence = 11,
    PaidTreasureChestSequence = 12,
    UncollectedQuestsSequence = 13,
    // Append new sequences after this with the next free number, 15; inserting one earlier and
    // renumbering would change what an existing number means.
    WeeklyChallengesSequence = 14,
};

// The strings keep the "Sequence" suffix, so "Warehouse" is a TutorialType name and
// "WarehouseSequence" is the one listed here.
KORV_ENUM_NAMES(TutorialSequenceType,
                {TutorialSequenceType::None, "None"},
                {TutorialSequenceType::InitialSequence, "InitialSequence"},
                {TutorialSequenceType::WorldMapSequence, "WorldMapSequence"},
                {TutorialSequenceType::PresentsConversionSequence, "PresentsConversionSequence"},
                {TutorialSequenceType::PresentsPopupSequence, "PresentsPopupSequence"},
                {TutorialSequenceType::WarehouseSequence, "WarehouseSequence"},
                {TutorialSequenceType::CurrencyConversionSequence, "CurrencyConversionSequence"},
                {TutorialSequenceType::FishingEventSequence, "FishingEventSequence"},
                {TutorialSequenceType::ExpansionSequence, "ExpansionSequence"},
                {TutorialSequenceType::BigWarehouseSequence, "BigWarehouseSequence"},
                {TutorialSequenceType::FortuneSpinnerSequence, "FortuneSpinnerSequence"},
                {TutorialSequenceType::WoodenTreasureChestSequence, "WoodenTreasureChestSequence"},
                {TutorialSequenceType::PaidTreasureChestSequence, "PaidTreasureChestSequence"},
                {TutorialSequenceType::UncollectedQuestsSequence, "UncollectedQuestsSequence"},
                {TutorialSequenceType::WeeklyChallengesSequence, "WeeklyChallengesSequence"})

}  // namespace Korv
