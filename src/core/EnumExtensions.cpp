#include "core/EnumExtensions.h"

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

namespace {

template <typename From>
void LogCannotConvert(const char* fromName, const char* toName, From value) {
    Log::Error(Fmt("Cannot convert {0} to {1}: {2}", fromName, toName, EnumNames<From>::Name(value)));
}

}  // namespace

Direction EnumExtensions::Opposite(Direction dir) {
    switch (dir) {
        case Direction::None: return Direction::None;
        case Direction::NE: return Direction::SW;
        case Direction::SE: return Direction::NW;
        case Direction::SW: return Direction::NE;
        case Direction::NW: return Direction::SE;
        default:
            Log::Warning(Fmt("Missing Opposite case for '{0}'", EnumNames<Direction>::Name(dir)));
            return Direction::None;
    }
}

bool EnumExtensions::IsOpposite(Direction dir1, Direction dir2) { return dir2 == Opposite(dir1); }

Direction EnumExtensions::Next(Direction dir) {
    switch (dir) {
        case Direction::NE: return Direction::SE;
        case Direction::SE: return Direction::SW;
        case Direction::SW: return Direction::NW;
        case Direction::NW: return Direction::NE;
        default:
            Log::Warning(Fmt("Missing Next case for '{0}'", EnumNames<Direction>::Name(dir)));
            return Direction::None;
    }
}

Direction EnumExtensions::Previous(Direction dir) {
    switch (dir) {
        case Direction::NE: return Direction::NW;
        case Direction::NW: return Direction::SW;
        case Direction::SW: return Direction::SE;
        case Direction::SE: return Direction::NE;
        default:
            Log::Warning(Fmt("Missing Previous case for '{0}'", EnumNames<Direction>::Name(dir)));
            return Direction::None;
    }
}

bool EnumExtensions::IsLand(SurfaceType type) {
    return static_cast<int>(type) > 0 && type != SurfaceType::Water;
}

ILocalizedStringPtr EnumExtensions::ToLocalizedString(SurfaceType type) {
    std::string name = EnumNames<SurfaceType>::Name(type);
    for (auto& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return Localization::Key("surfacetype_" + name);
}

std::string EnumExtensions::ToCurrencyString(CurrencyType type) { return Korv::ToCurrencyString(type); }

CurrencyType EnumExtensions::ToCurrencyType(std::string_view currencyName) {
    return Korv::ToCurrencyType(currencyName);
}

CurrencyType EnumExtensions::ToCurrencyType(ShopMenuTabs tab) {
    switch (tab) {
        case ShopMenuTabs::Gold: return CurrencyType::Gold;
        case ShopMenuTabs::Cash: return CurrencyType::Cash;
        default:
            LogCannotConvert("ShopMenuTabs", "CurrencyType", tab);
            return CurrencyType::Unknown;
    }
}

BuildingType EnumExtensions::ToBuildingType(ShopMenuTabs tab) {
    switch (tab) {
        case ShopMenuTabs::Residential: return BuildingType::Residential;
        case ShopMenuTabs::Commercial: return BuildingType::Commercial;
        case ShopMenuTabs::Community: return BuildingType::Community;
        case ShopMenuTabs::Decorations: return BuildingType::Decoration;
        case ShopMenuTabs::Landmarks: return BuildingType::Landmark;
        default:
            LogCannotConvert("ShopMenuTabs", "BuildingType", tab);
            return BuildingType::Residential;
    }
}

ShopMenuTabs EnumExtensions::ToShopMenuTab(BuildingType type) {
    switch (type) {
        case BuildingType::Residential:
        case BuildingType::Commercial:
        case BuildingType::Community:
        case BuildingType::Decoration:
        case BuildingType::Landmark:
            return static_cast<ShopMenuTabs>(static_cast<int>(type) + 3);
        default:
            LogCannotConvert("BuildingType", "ShopMenuTabs", type);
            return ShopMenuTabs::Residential;
    }
}

ButtonStyleType EnumExtensions::ToShopButtonStyle(BuildingRarity rarity) {
    switch (rarity) {
        case BuildingRarity::Common: return ButtonStyleType::ShopGreen;
        case BuildingRarity::Rare: return ButtonStyleType::ShopGold;
        case BuildingRarity::Legendary: return ButtonStyleType::ShopPurple;
        default:
            LogCannotConvert("BuildingRarity", "ButtonStyleType", rarity);
            return ButtonStyleType::ShopGreen;
    }
}

RoadType EnumExtensions::ToRoadType(WalkerType walkerType) {
    switch (walkerType) {
        case WalkerType::Pedestrian: return RoadType::Path;
        case WalkerType::Car: return RoadType::Road;
        case WalkerType::Boat: return RoadType::River;
        default:
            LogCannotConvert("WalkerType", "RoadType", walkerType);
            return RoadType::Road;
    }
}

WalkerType EnumExtensions::ToWalkerType(RoadType roadType) {
    switch (roadType) {
        case RoadType::River: return WalkerType::Boat;
        case RoadType::Path: return WalkerType::Pedestrian;
        case RoadType::Road: return WalkerType::Car;
        default:
            LogCannotConvert("RoadType", "WalkerType", roadType);
            return WalkerType::Car;
    }
}

TextStyleType EnumExtensions::ToHeaderStyle(TreasureChestType type) {
    switch (type) {
        case TreasureChestType::Wooden: return TextStyleType::ChestWoodenHeader;
        case TreasureChestType::Silver: return TextStyleType::ChestSilverHeader;
        case TreasureChestType::Gold: return TextStyleType::ChestGoldHeader;
        case TreasureChestType::Platinum: return TextStyleType::ChestPlatinumHeader;
        default:
            Log::Warning(Fmt("No Header Style found for {0} {1}. Using default colors.", "TreasureChestType",
                             EnumNames<TreasureChestType>::Name(type)));
            return TextStyleType::ChestGoldHeader;
    }
}

ILocalizedStringPtr EnumExtensions::ToLocalizedString(FriendError error, int friendListCap) {
    switch (error) {
        case FriendError::MyFriendListFull:
            return Localization::Format(Localization::Key("my_friend_list_full_error"),
                                        Localization::Integer(friendListCap));
        case FriendError::TheirFriendListFull: return Localization::Key("their_friend_list_full_error");
        default: return Localization::Key("invite_code_error");
    }
}

ILocalizedStringPtr EnumExtensions::ToLocalizedString(std::optional<Gender> gender) {
    if (!gender) return Localization::Key("unknown");
    switch (*gender) {
        case Gender::Male: return Localization::Key("male");
        case Gender::Female: return Localization::Key("female");
        default: return Localization::Key("gender_other");
    }
}

ILocalizedStringPtr EnumExtensions::ToCharacterName(TutorialCharacterType type) {
    return type == TutorialCharacterType::Male ? Localization::Key("john") : Localization::Key("jane");
}

std::string EnumExtensions::ToGameStatsKey(IslandVisitingSource source) {
    return std::to_string(static_cast<int>(source));
}

std::string EnumExtensions::ToGameStatsKey(WalkerType walkerType) {
    return std::to_string(static_cast<int>(walkerType));
}

}  // namespace Korv
