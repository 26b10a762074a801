#pragma once
// Typed reads out of a decoded JSON tree by a dotted path with list
// indexes: "rules.games[2]" is item 2 of the list under "games" of the
// object under "rules". A path that finds nothing gives the default; a path
// that indexes a value that is not a list, or past its end, throws
// (Korv::InvalidCastError, std::out_of_range), and the libraries' rule
// parsing catches it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace Json {

class JsonHelper {
public:
    // Decodes the text; malformed text gives an empty helper (root null),
    // which answers every lookup with its default.
    explicit JsonHelper(std::string_view text);
    explicit JsonHelper(const char* text) : JsonHelper(std::string_view(text)) {}
    explicit JsonHelper(const std::string& text) : JsonHelper(std::string_view(text)) {}
    // Wraps an already decoded value.
    explicit JsonHelper(Korv::JsonValue jsonObj);

    // A helper on the value at the path, or none.
    std::optional<JsonHelper> GetObject(std::string_view key) const;
    // The list at the path, or null when absent.
    const Korv::JsonArray* GetArrayAsList(std::string_view key) const;
    // 0 when absent.
    int GetArrayCount(std::string_view key) const;
    // Items as integers (numbers truncated, texts parsed, anything else 0);
    // none when absent.
    std::optional<std::vector<int>> GetIntArray(std::string_view key) const;

    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    std::uint32_t GetUInt(std::string_view key, std::uint32_t defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;

    // The wrapped value; null for an empty helper.
    const Korv::JsonValue* Value() const { return _jsonObj; }

private:
    JsonHelper(std::shared_ptr<const Korv::JsonValue> tree, const Korv::JsonValue* jsonObj)
        : _tree(std::move(tree)), _jsonObj(jsonObj) {}

    // The value at the path; null for nothing (a JSON null included).
    const Korv::JsonValue* LocateProperty(std::string_view path) const;
    const Korv::JsonArray* ListAt(std::string_view key) const;

    std::shared_ptr<const Korv::JsonValue> _tree;  // keeps the decoded tree alive
    const Korv::JsonValue* _jsonObj = nullptr;
};

}  // namespace Json
