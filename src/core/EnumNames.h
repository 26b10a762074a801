#pragma once
// Name tables for the game's string-named enumerations. An enumeration gets
// its table once, next to its declaration:
//
//     enum class Fruit { Apple = 0, Pear = 1 };
//     KORV_ENUM_NAMES(Fruit, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"})
//
// (inside a class, for a nested enumeration, use KORV_ENUM_NAMES_FRIEND), and
// then EnumNames<Fruit>::Name(Fruit::Pear) == "Pear",
// EnumNames<Fruit>::Parse("pear", true) == Fruit::Pear.
// List the members in value order: Values() keeps the table's order.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korv {

template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

// The table is found by argument-dependent lookup of KorvEnumNameTable(E),
// which the macros below define in the enumeration's own namespace or class.
#define KORV_ENUM_NAMES(Enum, ...)                                                           \
    [[maybe_unused]] inline constexpr auto KorvEnumNameTable(Enum) noexcept {                \
        return std::to_array<::Korv::EnumName<Enum>>({__VA_ARGS__});                        \
    }
#define KORV_ENUM_NAMES_FRIEND(Enum, ...)                                                    \
    [[maybe_unused]] friend constexpr auto KorvEnumNameTable(Enum) noexcept {               \
        return std::to_array<::Korv::EnumName<Enum>>({__VA_ARGS__});                        \
    }

template <typename E>
class EnumNames {
    static_assert(std::is_enum_v<E>, "EnumNames needs an enumeration");

public:
    using Underlying = std::underlying_type_t<E>;

    static std::span<const EnumName<E>> Entries() noexcept { return {Table.data(), Table.size()}; }

    // The member's name; a value without a name gives its number ("7"), as
    // the game's runtime printed such values.
    static std::string Name(E value) {
        if (auto n = TryName(value)) return std::string(*n);
        return std::to_string(static_cast<Underlying>(value));
    }

    // The first name given for the value, or nothing.
    static std::optional<std::string_view> TryName(E value) noexcept {
        for (const auto& e : Table) {
            if (e.value == value) return e.name;
        }
        return std::nullopt;
    }

    static bool IsDefined(E value) noexcept { return TryName(value).has_value(); }

    // The member whose name equals the text exactly (or ignoring ASCII case).
    // Numbers, white space and flag lists are not read here.
    static std::optional<E> Parse(std::string_view text, bool ignoreCase = false) noexcept {
        for (const auto& e : Table) {
            if (ignoreCase ? EqualsIgnoreCase(e.name, text) : e.name == text) return e.value;
        }
        return std::nullopt;
    }

    // The members in table order.
    static std::vector<E> Values() {
        std::vector<E> values;
        values.reserve(Table.size());
        for (const auto& e : Table) values.push_back(e.value);
        return values;
    }

private:
    static constexpr auto Table = KorvEnumNameTable(E{});

    static constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            if (x != y) return false;
        }
        return true;
    }
};

}  // namespace Korv
