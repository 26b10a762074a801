#pragma once
// Typed reads out of a parsed JSON tree. A value "is a T" only when the
// reader produced exactly that kind: an integer is not a double, and a null
// is never anything. The double overloads are the one exception and also
// accept an integer, converted.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Json.h"

namespace Korv {

class MiniJSONHelper {
public:
    template <class T>
    static constexpr bool IsJsonKind = std::is_same_v<T, bool> || std::is_same_v<T, int64_t> ||
                                       std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                                       std::is_same_v<T, JsonArray> || std::is_same_v<T, JsonObject>;

    // True and the value when obj holds a T; else false and T{}.
    template <class T>
    static bool TryCast(const JsonValue& obj, T& value) {
        static_assert(IsJsonKind<T>, "the JSON reader only produces bool, int64_t, double, std::string, JsonArray and JsonObject");
        if (const T* held = obj.Get<T>()) {
            value = *held;
            return true;
        }
        value = T{};
        return false;
    }

    // Empty text: false. Else parses and casts the root.
    template <class T>
    static bool TryDeserializeJson(std::string_view json, T& value) {
        if (json.empty()) {
            value = T{};
            return false;
        }
        return TryCast(Json::Deserialize(json), value);
    }

    // Every element cast to T into a new list; one element of another kind
    // (null included) gives false and an empty list. An empty list passes.
    template <class T>
    static bool TryCastList(const JsonArray& list, std::vector<T>& value) {
        std::vector<T> out;
        out.reserve(list.size());
        for (const JsonValue& element : list) {
            T item;
            if (!TryCast(element, item)) {
                value.clear();
                return false;
            }
            out.push_back(std::move(item));
        }
        value = std::move(out);
        return true;
    }

    template <class T>
    static bool TryGetFromDictionary(std::string_view key, const JsonObject& dict, T& value) {
        const JsonValue* found = dict.Find(key);
        if (!found) {
            value = T{};
            return false;
        }
        return TryCast(*found, value);
    }

    template <class T>
    static T GetFromDictionary(std::string_view key, const JsonObject& dict, T defaultValue) {
        T value;
        // Explicitly the generic lookup: for T = double an integer stays refused.
        return TryGetFromDictionary<T>(key, dict, value) ? value : defaultValue;
    }

    // A double, or a 64-bit integer converted to double.
    static bool TryGetFromDictionary(std::string_view key, const JsonObject& dict, double& value) {
        value = 0.0;
        const JsonValue* found = dict.Find(key);
        if (!found) return false;
        if (const double* d = found->Get<double>()) {
            value = *d;
            return true;
        }
        if (const int64_t* i = found->Get<int64_t>()) {
            value = static_cast<double>(*i);
            return true;
        }
        return false;
    }

    static double GetFromDictionary(std::string_view key, const JsonObject& dict, double defaultValue) {
        double value;
        return TryGetFromDictionary(key, dict, value) ? value : defaultValue;
    }
};

}  // namespace Korv
