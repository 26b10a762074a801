#pragma once
// One parsed JSON object with typed lookups. Nested dictionaries share the
// parsed tree, so a wrapper stays valid on its own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "core/Json.h"

namespace Korv {

class MiniJsonDictionary {
public:
    // An empty object.
    MiniJsonDictionary();

    // Every Try form that answers false leaves `value` an empty dictionary.
    // Empty text, malformed text or a root that is not an object: false.
    static bool TryParseJson(std::string_view json, MiniJsonDictionary& value);
    // Wraps (a copy of) a parsed object; anything else: false.
    static bool TryCastObject(const JsonValue& jsonObject, MiniJsonDictionary& value);

    const JsonObject& Dictionary() const { return *_jsonDictionary; }

    bool TryGetNestedDictionary(std::string_view key, MiniJsonDictionary& value) const;
    // The array under key when every element is a string (an empty array passes).
    bool TryGetList(std::string_view key, std::vector<std::string>& value) const;

    // Floating-point rule: a double, or an integer converted to double.
    bool TryGetFloatingPointNumber(std::string_view key, double& value) const;
    double GetFloatingPointNumber(std::string_view key, double defaultValue) const;
    // Integer rule: an integer only; 1.0 is not one.
    bool TryGetIntegerNumber(std::string_view key, int64_t& value) const;
    int64_t GetIntegerNumber(std::string_view key, int64_t defaultValue) const;

    // Absent or of another kind: false and zero (Try), or the default (Get).
    bool TryGetValue(std::string_view key, std::string& value) const;
    bool TryGetValue(std::string_view key, bool& value) const;
    bool TryGetValue(std::string_view key, double& value) const;
    bool TryGetValue(std::string_view key, float& value) const;
    // A double beyond the decimal range counts as another kind.
    bool TryGetValue(std::string_view key, Decimal& value) const;
    bool TryGetValue(std::string_view key, int64_t& value) const;
    // The integer's low 32 bits.
    bool TryGetValue(std::string_view key, int32_t& value) const;

    std::string GetValue(std::string_view key, const std::string& defaultValue) const;
    std::string GetValue(std::string_view key, const char* defaultValue) const;
    bool GetValue(std::string_view key, bool defaultValue) const;
    double GetValue(std::string_view key, double defaultValue) const;
    float GetValue(std::string_view key, float defaultValue) const;
    // When the key fails, the default goes through double and back.
    Decimal GetValue(std::string_view key, const Decimal& defaultValue) const;
    int64_t GetValue(std::string_view key, int64_t defaultValue) const;
    int32_t GetValue(std::string_view key, int32_t defaultValue) const;

private:
    MiniJsonDictionary(std::shared_ptr<const JsonValue> root, const JsonObject* object);

    std::shared_ptr<const JsonValue> root_;  // keeps the tree alive
    const JsonObject* _jsonDictionary;
};

}  // namespace Korv
