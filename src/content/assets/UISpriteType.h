/*
 * Defines the numeric keys under which shared UI pictures are looked up, and a table that pairs
 * each key with its name. The enum and the table are written out separately, so a member that is
 * added, renamed or removed has to be changed in both.
 */
#pragma once
// Keys of the UI sprite collection. The gaps are retired members; the
// numbers are what scenes store, so they never move.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

// The unused numbers are 1, 4, 6, 7, 20, 31 and 36 to 38. A scene may still hold one of them, so a
// new member should take a number above 39 rather than fill a gap.
enum class UISpriteType : std::int32_t {
    GameIcon = 0,
    Crane = 2,
    RedCross = 3,
    FishingQuestIcon = 5,
    CitizensIcon = 8,
    JobsIcon = 9,
    HappinessIcon = 10,
    BalloonIcon = 11,
    // GetBuildingOutline picks the Gold outlines for Rare buildings and the Landmark ones for
    // Legendary buildings.
    GoldBackgroundOutlineShop1 = 12,
    LandmarkBackgroundOutlineShop1 = 13,
    LandmarkBuildingFrame = 14,
    ExpansionChest = 15,
    DemolishIcon = 16,
    DemolishCancelIcon = 17,
    WaitIcon = 18,
    UpgradeIcon = 19,
    LevelUp = 21,
    // This key and the next name no display place, and GetBuildingOutline does not return them.
    GoldFrameOutline = 22,
    LandmarkFrameOutline = 23,
    GoldFrameOutlineShop2 = 24,
    LandmarkFrameOutlineShop2 = 25,
    DefaultAvatar = 26,
    // GetChestSprite maps chest types to these four by name, so it does not depend on their being
    // consecutive.
    WoodenChest = 27,
    SilverChest = 28,
    GoldChest = 29,
    PlatinumChest = 30,
    VideoSmallest = 32,
    GoldFrameOutlineStorage = 33,
    LandmarkFrameOutlineStorage = 34,
    ExclamationBalloonIcon = 35,
    WarehouseSlot = 39,
};

// Each text equals its member's identifier.
KORV_ENUM_NAMES(UISpriteType, {UISpriteType::GameIcon, "GameIcon"}, {UISpriteType::Crane, "Crane"},
                {UISpriteType::RedCross, "RedCross"}, {UISpriteType::FishingQuestIcon, "FishingQuestIcon"},
                {UISpriteType::CitizensIcon, "CitizensIcon"}, {UISpriteType::JobsIcon, "JobsIcon"},
                {UISpriteType::HappinessIcon, "HappinessIcon"}, {UISpriteType::BalloonIcon, "BalloonIcon"},
                {UISpriteType::GoldBackgroundOutlineShop1, "GoldBackgroundOutlineShop1"},
                {UISpriteType::LandmarkBackgroundOutlineShop1, "LandmarkBackgroundOutlineShop1"},
                {UISpriteType::LandmarkBuildingFrame, "LandmarkBuildingFrame"},
                {UISpriteType::ExpansionChest, "ExpansionChest"}, {UISpriteType::DemolishIcon, "DemolishIcon"},
                {UISpriteType::DemolishCancelIcon, "DemolishCancelIcon"}, {UISpriteType::WaitIcon, "WaitIcon"},
                {UISpriteType::UpgradeIcon, "UpgradeIcon"}, {UISpriteType::LevelUp, "LevelUp"},
                {UISpriteType::GoldFrameOutline, "GoldFrameOutline"},
                {UISpriteType::LandmarkFrameOutline, "LandmarkFrameOutline"},
                {UISpriteType::GoldFrameOutlineShop2, "GoldFrameOutlineShop2"},
                {UISpriteType::LandmarkFrameOutlineShop2, "LandmarkFrameOutlineShop2"},
                {UISpriteType::DefaultAvatar, "DefaultAvatar"}, {UISpriteType::WoodenChest, "WoodenChest"},
                {UISpriteType::SilverChest, "SilverChest"}, {UISpriteType::GoldChest, "GoldChest"},
                {UISpriteType::PlatinumChest, "PlatinumChest"}, {UISpriteType::VideoSmallest, "VideoSmallest"},
                {UISpriteType::GoldFrameOutlineStorage, "GoldFrameOutlineStorage"},
                {UISpriteType::LandmarkFrameOutlineStorage, "LandmarkFrameOutlineStorage"},
                {UISpriteType::ExclamationBalloonIcon, "ExclamationBalloonIcon"},
                {UISpriteType::WarehouseSlot, "WarehouseSlot"})

}  // namespace Korv
