#pragma once
// Conversions between the game's enumerations, their names, localisation
// keys and statistics keys; compass arithmetic of grid directions; a flag
// test and a forgiving parse for any enumeration with a name table.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "buildings/BuildingRarity.h"
#include "buildings/BuildingType.h"
#include "chests/TreasureChestType.h"
#include "content/localization/ILocalizedString.h"
#include "core/EnumNames.h"
#include "economy/CurrencyType.h"
#include "island/Direction.h"
#include "island/RoadType.h"
#include "island/SurfaceType.h"
#include "island/WalkerType.h"
#include "privacy/Gender.h"
#include "quests/TutorialCharacterType.h"
#include "shop/ShopMenuTabs.h"
#include "social/FriendError.h"
#include "social/IslandVisitingSource.h"
#include "ui/ButtonStyleType.h"
#include "ui/TextStyleType.h"

namespace Korv {

class EnumExtensions {
public:
    // Flag test on the underlying integers: a zero type is contained only in
    // a zero container; otherwise every bit of type must be set.
    template <typename T>
    static bool Contains(T container, T type) {
        static_assert(std::is_enum_v<T>);
        using U = std::make_unsigned_t<std::underlying_type_t<T>>;
        const U c = static_cast<U>(container);
        const U t = static_cast<U>(type);
        if (t == 0) return c == 0;
        return (c & t) == t;
    }

    // Case-insensitive parse of a member name, a comma-separated list of
    // names (their values or-ed together) or a decimal number. Any failure
    // gives false and the value 0.
    template <typename T>
    static bool TryParseEnum(std::string_view text, T& parsed) {
        static_assert(std::is_enum_v<T>);
        using U = std::underlying_type_t<T>;
        parsed = static_cast<T>(0);
        text = Trim(text);
        if (text.empty()) return false;
        if ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '+') {
            std::string_view digits = text[0] == '+' ? text.substr(1) : text;
            U value{};
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (ec != std::errc() || end != digits.data() + digits.size()) return false;
            parsed = static_cast<T>(value);
            return true;
        }
        using Bits = std::make_unsigned_t<U>;
        Bits bits = 0;
        size_t start = 0;
        while (true) {
            const size_t comma = text.find(',', start);
            const std::string_view piece =
                Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            std::optional<T> member = EnumNames<T>::Parse(piece, true);
            if (!member) return false;
            bits |= static_cast<Bits>(*member);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        parsed = static_cast<T>(static_cast<U>(bits));
        return true;
    }

    template <typename T>
    static std::optional<T> TryParseEnum(std::string_view text) {
        T parsed{};
        if (TryParseEnum(text, parsed)) return parsed;
        return std::nullopt;
    }

    // Grid directions. Values without a case log a warning and give None.
    static Direction Opposite(Direction dir);
    static bool IsOpposite(Direction dir1, Direction dir2);
    static Direction Next(Direction dir);      // clockwise
    static Direction Previous(Direction dir);  // counter-clockwise

    // Surfaces.
    static bool IsLand(SurfaceType type);
    // Key "surfacetype_" and the member name in lower case.
    static Translation::ILocalizedStringPtr ToLocalizedString(SurfaceType type);

    // Currencies: the member name ("Invalid" outside 0..18), and back by
    // exact name (VIP chest names included; anything else gives Unknown).
    static std::string ToCurrencyString(CurrencyType type);
    static CurrencyType ToCurrencyType(std::string_view currencyName);

    // Shop, buildings, roads and walkers: a value outside the mapping logs
    // "Cannot convert {0} to {1}: {2}" and gives the fallback.
    static CurrencyType ToCurrencyType(ShopMenuTabs tab);
    static BuildingType ToBuildingType(ShopMenuTabs tab);
    static ShopMenuTabs ToShopMenuTab(BuildingType type);
    static ButtonStyleType ToShopButtonStyle(BuildingRarity rarity);
    static RoadType ToRoadType(WalkerType walkerType);
    static WalkerType ToWalkerType(RoadType roadType);

    // Texts and styles.
    static TextStyleType ToHeaderStyle(TreasureChestType type);
    static Translation::ILocalizedStringPtr ToLocalizedString(FriendError error, int friendListCap);
    static Translation::ILocalizedStringPtr ToLocalizedString(std::optional<Gender> gender);
    static Translation::ILocalizedStringPtr ToCharacterName(TutorialCharacterType type);
    // The value's number as text: the statistics counters are keyed by it.
    static std::string ToGameStatsKey(IslandVisitingSource source);
    static std::string ToGameStatsKey(WalkerType walkerType);

private:
    static std::string_view Trim(std::string_view text) {
        auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!text.empty() && white(text.front())) text.remove_prefix(1);
        while (!text.empty() && white(text.back())) text.remove_suffix(1);
        return text;
    }
};

}  // namespace Korv
