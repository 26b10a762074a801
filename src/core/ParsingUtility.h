#pragma once
// Typed reads from a map of text to text, such as the key/value answers of
// our web API. Each Get answers the default when the key is absent or its
// text does not parse. Numbers are read in the invariant format ('.' for
// the decimal point, ',' for groups) whatever the device's language: server
// numbers are written that way, and "1.5" must mean one and a half on every
// phone.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Decimal.h"

namespace Korv {

class ParsingUtility {
public:
    template <class Map>
    static std::string Get(const Map& map, std::string_view key, std::string defaultValue) {
        const std::string* text = Find(map, key);
        return text ? *text : defaultValue;
    }
    template <class Map>
    static std::string Get(const Map& map, std::string_view key, const char* defaultValue) {
        return Get(map, key, std::string(defaultValue ? defaultValue : ""));
    }
    // "True" or "False" in any letter case, white space around allowed.
    template <class Map>
    static bool Get(const Map& map, std::string_view key, bool defaultValue) {
        return Read(map, key, defaultValue, &TryParseBool);
    }
    // Optional sign, digits, white space around.
    template <class Map>
    static int32_t Get(const Map& map, std::string_view key, int32_t defaultValue) {
        return Read(map, key, defaultValue, &TryParseInt32);
    }
    template <class Map>
    static int64_t Get(const Map& map, std::string_view key, int64_t defaultValue) {
        return Read(map, key, defaultValue, &TryParseInt64);
    }
    // Optional sign, digits with ',' groups, optional '.' fraction and
    // exponent, white space around; also "Infinity", "-Infinity" and "NaN".
    template <class Map>
    static double Get(const Map& map, std::string_view key, double defaultValue) {
        return Read(map, key, defaultValue, &TryParseDouble);
    }
    // Optional sign before or after, digits with ',' groups, optional '.'
    // fraction, no exponent.
    template <class Map>
    static Decimal Get(const Map& map, std::string_view key, Decimal defaultValue) {
        return Read(map, key, defaultValue, &Decimal::TryParse);
    }

    static bool TryParseBool(std::string_view text, bool& value) noexcept;
    static bool TryParseInt32(std::string_view text, int32_t& value) noexcept;
    static bool TryParseInt64(std::string_view text, int64_t& value) noexcept;
    static bool TryParseDouble(std::string_view text, double& value) noexcept;

private:
    template <class Map>
    static const std::string* Find(const Map& map, std::string_view key) {
        const auto it = map.find(typename Map::key_type(key));
        if (it == map.end()) return nullptr;
        return &it->second;
    }

    template <class Map, class T>
    static T Read(const Map& map, std::string_view key, T defaultValue, bool (*parse)(std::string_view, T&) noexcept) {
        const std::string* text = Find(map, key);
        T value{};
        if (text && parse(*text, value)) return value;
        return defaultValue;
    }
};

}  // namespace Korv
