/*
 * Gives the icon types fixed numbers and pairs them with their names as text.
 */
#pragma once
// The icons a building, road agent, fishing spot or trader can want over it;
// the icon collection holds one template per type. There is no value 6.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class GridTileIconType : std::int32_t {
    Activate = 0,
    Demolish = 1,
    MissingRoad = 2,
    NoEmployees = 3,
    Level = 4,
    Profit = 5,
    // The numbering jumps from 5 to 7, so the 16 types reach up to 16. A loop over 0 to 16 would
    // meet a number that is no type, and an array indexed by the value needs 17 slots, not 16.
    UpgradeArrow = 7,
    WalkerBalloon = 8,
    OpeningBanner = 9,
    MultiTapCollect = 10,
    IslandVisitingCollect = 11,
    CommercialConvert = 12,
    FishingMinigame = 13,
    PresentWalkerBalloon = 14,
    UnlockAtLevelBalloon = 15,
    CurrenciesTraderCountdownBalloon = 16,
};

// The list is written by hand and does not follow the enum: a new type needs its own entry here,
// with the text spelled like the enumerator.
KORV_ENUM_NAMES(GridTileIconType, {GridTileIconType::Activate, "Activate"}, {GridTileIconType::Demolish, "Demolish"},
                {GridTileIconType::MissingRoad, "MissingRoad"}, {GridTileIconType::NoEmployees, "NoEmployees"},
                {GridTileIconType::Level, "Level"}, {GridTileIconType::Profit, "Profit"},
                {GridTileIconType::UpgradeArrow, "UpgradeArrow"}, {GridTileIconType::WalkerBalloon, "WalkerBalloon"},
                {GridTileIconType::OpeningBanner, "OpeningBanner"},
                {GridTileIconType::MultiTapCollect, "MultiTapCollect"},
                {GridTileIconType::IslandVisitingCollect, "IslandVisitingCollect"},
                {GridTileIconType::CommercialConvert, "CommercialConvert"},
                {GridTileIconType::FishingMinigame, "FishingMinigame"},
                {GridTileIconType::PresentWalkerBalloon, "PresentWalkerBalloon"},
                {GridTileIconType::UnlockAtLevelBalloon, "UnlockAtLevelBalloon"},
                {GridTileIconType::CurrenciesTraderCountdownBalloon, "CurrenciesTraderCountdownBalloon"})

}  // namespace Korv
