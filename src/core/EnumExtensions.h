#pragma once
// Conversions between the game's enumerations, their names, localisation
// keys and statistics keys. This header holds what works for any
// enumeration with a name table (a flag test and a forgiving parse); each
// feature adds its own conversions to this namespace next to its enums
// (island/IslandEnumExtensions.h, shop/ShopEnumExtensions.h, ...), so
// EnumExtensions::Opposite(direction) reads the same wherever it is used.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/EnumNames.h"

namespace Korv::EnumExtensions {

namespace Detail {
inline std::string_view Trim(std::string_view text) {
    auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && white(text.front())) text.remove_prefix(1);
    while (!text.empty() && white(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace Detail

// Flag test on the underlying integers: a zero type is contained only in
// a zero container; otherwise every bit of type must be set.
template <typename T>
bool Contains(T container, T type) {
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
bool TryParseEnum(std::string_view text, T& parsed) {
    static_assert(std::is_enum_v<T>);
    using U = std::underlying_type_t<T>;
    parsed = static_cast<T>(0);
    text = Detail::Trim(text);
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
            Detail::Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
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
std::optional<T> TryParseEnum(std::string_view text) {
    T parsed{};
    if (TryParseEnum(text, parsed)) return parsed;
    return std::nullopt;
}

// Logs "Cannot convert {0} to {1}: {2}", the conversions' answer to a value
// outside their mapping.
void LogCannotConvertName(std::string_view fromName, std::string_view toName, std::string_view valueName);
template <typename From>
void LogCannotConvert(std::string_view fromName, std::string_view toName, From value) {
    LogCannotConvertName(fromName, toName, EnumNames<From>::Name(value));
}

}  // namespace Korv::EnumExtensions
