#pragma once
// The kinds of things a reward or price can show, and their currency names.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/EnumNames.h"

namespace Korv {

enum class CurrencyType : std::int32_t {
    Unknown = -1,
    Cash = 0,
    Gold = 1,
    XP = 2,
    SilverKey = 3,
    GoldKey = 4,
    Token = 5,
    Crane = 6,
    FishingRod = 7,
    Fish = 8,
    Building = 9,
    LevelUp = 10,
    Present = 11,
    Ticket = 12,
    WoodenTreasureChest = 13,
    SilverTreasureChest = 14,
    GoldTreasureChest = 15,
    PlatinumTreasureChest = 16,
    DiamondKey = 17,
    WeeklyChallengeEventScore = 18,
};

KORV_ENUM_NAMES(CurrencyType, {CurrencyType::Unknown, "Unknown"}, {CurrencyType::Cash, "Cash"},
                {CurrencyType::Gold, "Gold"}, {CurrencyType::XP, "XP"}, {CurrencyType::SilverKey, "SilverKey"},
                {CurrencyType::GoldKey, "GoldKey"}, {CurrencyType::Token, "Token"}, {CurrencyType::Crane, "Crane"},
                {CurrencyType::FishingRod, "FishingRod"}, {CurrencyType::Fish, "Fish"},
                {CurrencyType::Building, "Building"}, {CurrencyType::LevelUp, "LevelUp"},
                {CurrencyType::Present, "Present"}, {CurrencyType::Ticket, "Ticket"},
                {CurrencyType::WoodenTreasureChest, "WoodenTreasureChest"},
                {CurrencyType::SilverTreasureChest, "SilverTreasureChest"},
                {CurrencyType::GoldTreasureChest, "GoldTreasureChest"},
                {CurrencyType::PlatinumTreasureChest, "PlatinumTreasureChest"},
                {CurrencyType::DiamondKey, "DiamondKey"},
                {CurrencyType::WeeklyChallengeEventScore, "WeeklyChallengeEventScore"})

// The currency name of a type: the member's name; Unknown and values
// outside 0..18 give "Invalid".
std::string ToCurrencyString(CurrencyType type);
// The type of a currency name by exact (case-sensitive) match, with
// "VIPSilverTreasureChest" and "VIPPlatinumTreasureChest" as two more
// names; anything else gives Unknown.
CurrencyType ToCurrencyType(std::string_view currencyName);

}  // namespace Korv
