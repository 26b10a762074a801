#pragma once
// Reads balancing texts: the "key = value" line format of the balancing file
// and the value grammar of its entries (numbers in the invariant culture,
// switches, enumerations by name, date-times, currency amounts and lists).
// Every failure throws PropertyParseError with a message; the typed reads of
// PropertiesDictionary catch it, log it and fall back to the caller's default.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/properties/PropertiesTable.h"
#include "content/properties/PropertyTypeName.h"
#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/EnumNames.h"
#include "economy/money/Currency.h"

namespace Korv {

class PropertyParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Two lines of one balancing text name the same key.
class DuplicatePropertyKeyError : public std::runtime_error {
public:
    explicit DuplicatePropertyKeyError(const std::string& key);
    const std::string& Key() const { return key_; }

private:
    std::string key_;
};

namespace PropertiesParserDetail {
template <typename T>
struct IsList : std::false_type {};
template <typename U, typename A>
struct IsList<std::vector<U, A>> : std::true_type {};

template <typename T>
inline constexpr bool IsSignedInt32 = std::is_integral_v<T>&& std::is_signed_v<T> && sizeof(T) == 4;
template <typename T>
inline constexpr bool IsSignedInt64 = std::is_integral_v<T>&& std::is_signed_v<T> && sizeof(T) == 8;
// The element types a flat list or a group of a nested list may hold.
template <typename T>
inline constexpr bool IsNumberOrText =
    IsSignedInt32<T> || IsSignedInt64<T> || std::is_same_v<T, double> || std::is_same_v<T, float> ||
    std::is_same_v<T, Decimal> || std::is_same_v<T, std::string>;
template <typename T>
inline constexpr bool IsCurrencyKind = std::is_same_v<T, Currency> || std::is_same_v<T, CurrenciesPtr>;

template <typename T>
struct Unsupported : std::false_type {};
}  // namespace PropertiesParserDetail

class PropertiesParser {
public:
    // Separates list elements and the elements of one group of a nested list.
    static constexpr char ValueSeparator = ',';
    // Separates the groups of a nested list and the elements of lists of
    // currencies (whose elements carry commas of their own).
    static constexpr char ObjectSeparator = '|';

    // The line format. Lines are cut at line feeds only; a line whose first
    // character is '#' is a comment; other lines are cut at their first '='
    // and both sides trimmed; lines without '=' are skipped. A repeated key
    // throws DuplicatePropertyKeyError.
    static PropertiesTable ParsePropertyFileFormat(std::string_view text);
    static PropertiesTable ParsePropertyFileFormat(std::string_view text, bool& hasComments);
    static PropertiesTable ParsePropertyFileFormat(const std::vector<std::string>& lines);
    static PropertiesTable ParsePropertyFileFormat(const std::vector<std::string>& lines, bool& hasComments);

    // The value of a text as T; throws PropertyParseError. A type outside the
    // supported set fails at run time, as a balancing read of it would.
    template <typename T>
    static T Parse(std::string_view valueString);

    // The bracket cut of a list: the text strictly between the first '[' and
    // the first ']', cut at the separator, pieces of length zero dropped.
    static std::vector<std::string_view> ParseStringList(std::string_view valueString, char separator);

    template <typename T, typename ParseElement>
    static std::vector<T> ParseList(std::string_view valueString, ParseElement parse, char separator = ValueSeparator) {
        // Cut in place: a list of pieces first would cost an allocation per value.
        const std::string_view inner = ListInner(valueString);
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(std::count(inner.begin(), inner.end(), separator)) + 1);
        ForEachPiece(inner, separator, [&](std::string_view piece) { result.push_back(parse(Trim(piece))); });
        return result;
    }

    template <typename T, typename ParseElement>
    static std::vector<std::vector<T>> ParseJaggedList(std::string_view valueString, ParseElement parse) {
        std::vector<std::vector<T>> result;
        for (std::string_view group : CutNested(valueString)) {
            std::vector<T> inner;
            for (std::string_view element : Cut(group, ValueSeparator)) inner.push_back(parse(Trim(element)));
            result.push_back(std::move(inner));
        }
        return result;
    }

    // Removes white space (ASCII and the Unicode spaces, in UTF-8) at both ends.
    static std::string_view Trim(std::string_view text);

    static bool ParseBool(std::string_view text);
    static std::int32_t ParseInt(std::string_view text);
    static std::int64_t ParseLong(std::string_view text);
    static double ParseDouble(std::string_view text);
    static float ParseFloat(std::string_view text);
    static Decimal ParseDecimal(std::string_view text);
    static DateTime ParseDateTime(std::string_view text);
    static CurrenciesPtr ParseCurrencies(std::string_view text);
    static Currency ParseCurrency(std::string_view text);

    template <typename E>
    static E ParseEnum(std::string_view text) {
        static_assert(std::is_enum_v<E>);
        using U = std::underlying_type_t<E>;
        std::string_view trimmed = Trim(text);
        if (trimmed.empty()) FailEnum(text, PropertyTypeName<E>());
        char first = trimmed.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
            std::int64_t number = 0;
            if (!ParseEnumNumber(trimmed, number) ||
                number < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
                (number > 0 &&
                 static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(std::numeric_limits<U>::max()))) {
                FailEnum(text, PropertyTypeName<E>());
            }
            return static_cast<E>(static_cast<U>(number));
        }
        // Comma-separated names combine their values, as flag sets are written.
        U combined = 0;
        for (std::string_view name : CutKeepingEmpty(trimmed, ',')) {
            auto member = EnumNames<E>::Parse(Trim(name), true);
            if (!member) FailEnum(text, PropertyTypeName<E>());
            combined = static_cast<U>(combined | static_cast<U>(*member));
        }
        return static_cast<E>(combined);
    }

private:
    template <typename T>
    static T ParseScalar(std::string_view text);

    // The text strictly between a list's brackets; throws as ParseStringList does.
    static std::string_view ListInner(std::string_view valueString);
    // Calls visit for each piece of text cut at separator, skipping pieces of length zero.
    template <typename Visit>
    static void ForEachPiece(std::string_view text, char separator, Visit visit) {
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t at = text.find(separator, start);
            if (at == std::string_view::npos) at = text.size();
            if (at > start) visit(text.substr(start, at - start));
            start = at + 1;
        }
    }

    static std::vector<std::string_view> Cut(std::string_view text, char separator);
    static std::vector<std::string_view> CutKeepingEmpty(std::string_view text, char separator);
    static std::vector<std::string_view> CutNested(std::string_view valueString);
    static bool ParseEnumNumber(std::string_view text, std::int64_t& number);
    [[noreturn]] static void FailEnum(std::string_view text, const std::string& typeName);
    [[noreturn]] static void FailUnsupported(const std::string& typeName);
};

template <typename T>
T PropertiesParser::ParseScalar(std::string_view text) {
    using namespace PropertiesParserDetail;
    if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text);
    } else if constexpr (IsSignedInt32<T>) {
        return static_cast<T>(ParseInt(text));
    } else if constexpr (IsSignedInt64<T>) {
        return static_cast<T>(ParseLong(text));
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return ParseDecimal(text);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, CurrenciesPtr>) {
        return ParseCurrencies(text);
    } else if constexpr (std::is_same_v<T, Currency>) {
        return ParseCurrency(text);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ParseDateTime(text);
    } else if constexpr (std::is_enum_v<T>) {
        return ParseEnum<T>(text);
    } else {
        FailUnsupported(PropertyTypeName<T>());
    }
}

template <typename T>
T PropertiesParser::Parse(std::string_view valueString) {
    using namespace PropertiesParserDetail;
    if constexpr (IsList<T>::value) {
        using E = typename T::value_type;
        if constexpr (IsNumberOrText<E> || std::is_enum_v<E>) {
            return ParseList<E>(valueString, [](std::string_view s) { return ParseScalar<E>(s); });
        } else if constexpr (IsCurrencyKind<E>) {
            return ParseList<E>(
                valueString, [](std::string_view s) { return ParseScalar<E>(s); }, ObjectSeparator);
        } else if constexpr (IsList<E>::value) {
            using I = typename E::value_type;
            if constexpr (IsNumberOrText<I>) {
                return ParseJaggedList<I>(valueString, [](std::string_view s) { return ParseScalar<I>(s); });
            } else {
                FailUnsupported(PropertyTypeName<T>());
            }
        } else {
            FailUnsupported(PropertyTypeName<T>());
        }
    } else {
        return ParseScalar<T>(valueString);
    }
}

}  // namespace Korv
