/*
 * Numbers the places a warehouse building can come from and pairs each value with its text. A new
 * source needs an entry in both lists.
 */
#pragma once
// Where a building that goes into or out of the warehouse came from.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class WarehouseSource : std::int32_t {
    // Being 0, this is also what a value-initialized WarehouseSource holds.
    Unknown = 0,
    OnePointFive = 1,
    Chest = 2,
    Keydeal = 3,
    LandmarkShop = 4,
    OneTimeOffer = 5,
    Gift = 6,
    CheatMenu = 7,
    // The numbers are written out, so moving lines about doesn't change them. An entry added
    // without a number takes the previous one plus one: put after Gift (6) it would become 7, the
    // same as CheatMenu.
    GoldProfitBuildingSaleEvent = 8,
    FacebookReward = 9,
    WeeklyChallengesEvent = 10,
    FreeKeysVideo = 11,
    BuildingPack = 12,
    DeepLink = 13,
    HUDVideoButton = 14,
};

KORV_ENUM_NAMES(WarehouseSource,
                {WarehouseSource::Unknown, "Unknown"},
                {WarehouseSource::OnePointFive, "OnePointFive"},
                {WarehouseSource::Chest, "Chest"},
                {WarehouseSource::Keydeal, "Keydeal"},
                {WarehouseSource::LandmarkShop, "LandmarkShop"},
                {WarehouseSource::OneTimeOffer, "OneTimeOffer"},
                {WarehouseSource::Gift, "Gift"},
                {WarehouseSource::CheatMenu, "CheatMenu"},
                {WarehouseSource::GoldProfitBuildingSaleEvent, "GoldProfitBuildingSaleEvent"},
                {WarehouseSource::FacebookReward, "FacebookReward"},
                {WarehouseSource::WeeklyChallengesEvent, "WeeklyChallengesEvent"},
                {WarehouseSource::FreeKeysVideo, "FreeKeysVideo"},
                {WarehouseSource::BuildingPack, "BuildingPack"},
                {WarehouseSource::DeepLink, "DeepLink"},
                {WarehouseSource::HUDVideoButton, "HUDVideoButton"})

}  // namespace Korv
