/*
 * Gives each frame preset a fixed number and a name for text. FrameGradientAssetCollection picks
 * some of these types from surfaces, currencies and rarities and uses them as keys, and
 * FrameGradient remembers the one last applied.
 */
#pragma once
// The frame gradient presets, keys of the frame gradient collection. None
// applies nothing.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// The numbers are written out, so reordering the lines changes no value; a new preset needs a
// number not yet used and an entry in the name table below.
enum class FrameGradientType : std::int32_t {
    // Negative because 0 is a real preset: a zeroed value would mean NormalOuter, so a holder that
    // wants no style must start at None explicitly, as FrameGradient does.
    None = -1,
    // The first three are the building rarities' types: Common, Rare and Legendary map to 0, 1 and
    // 2.
    NormalOuter = 0,
    RareOuter = 1,
    UltraRareOuter = 2,
    GrassInner = 3,
    WaterInner = 4,
    BeachInner = 5,
    MudInner = 6,
    SnowInner = 7,
    RockInner = 8,
    // The type for SurfaceType::Sand, whose name differs.
    DesertInner = 9,
    // Also the fallback for values that have no mapping, so its preset should exist in the
    // collection.
    AllSurfacesInner = 10,
    UltraRareInner = 11,
    CashInner = 12,
    GoldInner = 13,
    ChestInner = 14,
    QuestInner = 15,
    PersonalSaleInner = 16,
    WarehouseEmpty = 17,
    Disabled = 18,
    WeeklyChallengeInProgress = 19,
    WeeklyChallengeAchieved = 20,
    ChestInfoBlue = 21,
    ChestInfoGold = 22,
    ChestInfoPurple = 23,
    ChestInfoVIP = 24,
    ChestInfoGuaranteedBlue = 25,
    ChestInfoRareYellow = 26,
    IslandPopupBlue = 27,
    // A sale's banner under white writing: the sale's pink, dark enough to read.
    PersonalSaleBanner = 28,
};

// The table is separate from the enum, so a renamed enumerator needs its string changed here as
// well. Each string matches its enumerator's spelling.
KORV_ENUM_NAMES(FrameGradientType, {FrameGradientType::None, "None"},
                {FrameGradientType::NormalOuter, "NormalOuter"}, {FrameGradientType::RareOuter, "RareOuter"},
                {FrameGradientType::UltraRareOuter, "UltraRareOuter"},
                {FrameGradientType::GrassInner, "GrassInner"}, {FrameGradientType::WaterInner, "WaterInner"},
                {FrameGradientType::BeachInner, "BeachInner"}, {FrameGradientType::MudInner, "MudInner"},
                {FrameGradientType::SnowInner, "SnowInner"}, {FrameGradientType::RockInner, "RockInner"},
                {FrameGradientType::DesertInner, "DesertInner"},
                {FrameGradientType::AllSurfacesInner, "AllSurfacesInner"},
                {FrameGradientType::UltraRareInner, "UltraRareInner"}, {FrameGradientType::CashInner, "CashInner"},
                {FrameGradientType::GoldInner, "GoldInner"}, {FrameGradientType::ChestInner, "ChestInner"},
                {FrameGradientType::QuestInner, "QuestInner"},
                {FrameGradientType::PersonalSaleInner, "PersonalSaleInner"},
                {FrameGradientType::WarehouseEmpty, "WarehouseEmpty"}, {FrameGradientType::Disabled, "Disabled"},
                {FrameGradientType::WeeklyChallengeInProgress, "WeeklyChallengeInProgress"},
                {FrameGradientType::WeeklyChallengeAchieved, "WeeklyChallengeAchieved"},
                {FrameGradientType::ChestInfoBlue, "ChestInfoBlue"},
                {FrameGradientType::ChestInfoGold, "ChestInfoGold"},
                {FrameGradientType::ChestInfoPurple, "ChestInfoPurple"},
                {FrameGradientType::ChestInfoVIP, "ChestInfoVIP"},
                {FrameGradientType::ChestInfoGuaranteedBlue, "ChestInfoGuaranteedBlue"},
                {FrameGradientType::ChestInfoRareYellow, "ChestInfoRareYellow"},
                {FrameGradientType::IslandPopupBlue, "IslandPopupBlue"},
                {FrameGradientType::PersonalSaleBanner, "PersonalSaleBanner"})

}  // namespace Korv
