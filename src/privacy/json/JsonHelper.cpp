/*
 * Walks a decoded JSON tree by path and converts the value found to the type asked for. The
 * getters go through LocateProperty, which answers null for a missing value, and each then gives
 * its own default. Helpers made by GetObject share the tree of the helper they came from, so
 * pointers into it hold as long as one of them lives.
 */
#include "privacy/json/JsonHelper.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/InvariantNumber.h"
#include "core/StringFormat.h"
#include "core/storage/StorageErrors.h"
#include "privacy/json/JsonTool.h"

namespace Json {
namespace {

using Korv::JsonValue;

// Folds a JSON null into "absent": {"a": null} answers a lookup of "a" as {} does.
const JsonValue* Something(const JsonValue* value) { return value && !value->IsNull() ? value : nullptr; }

// A number truncated toward zero and clamped to the 32-bit range.
int Truncate(double value) {
    // NaN would pass both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // Clamped before the cast, since casting a double outside the int range is undefined: 3e9
    // gives 2147483647, while -2.9 is simply cut to -2.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// JsonTool's reader stores numbers as doubles; a tree wrapped ready-made may hold integers too.
std::optional<double> NumberOf(const JsonValue& value) {
    if (const double* d = value.Get<double>()) return *d;
    if (const std::int64_t* i = value.Get<std::int64_t>()) return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    std::int32_t parsed = 0;
    if (!Korv::InvariantNumber::TryParseInt32(text, parsed)) return std::nullopt;
    return parsed;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\0'; }

// Lowers only the first text, so the second must be given in lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// Keeps empty pieces: "games[2]" split at "[]" gives "games", "2" and "". The loop runs one past
// the end to push the last piece, so the result has at least one, and LocateProperty may read
// pieces[0] unchecked.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

}  // namespace

JsonHelper::JsonHelper(std::string_view text)
    : _tree(std::make_shared<const JsonValue>(JsonTool::Decode(text))), _jsonObj(Something(_tree.get())) {}

JsonHelper::JsonHelper(JsonValue jsonObj)
    : _tree(std::make_shared<const JsonValue>(std::move(jsonObj))), _jsonObj(Something(_tree.get())) {}

// Each dotted part steps into a member, then optionally into one list item. A part may be an index
// alone, so a list within a list is reached as "a[1].[2]".
const JsonValue* JsonHelper::LocateProperty(std::string_view path) const {
    const JsonValue* current = _jsonObj;
    for (std::string_view part : Split(path, ".")) {
        // Skipping empty parts makes "a..b" the same as "a.b", and the empty path the wrapped
        // value itself.
        if (part.empty()) continue;
        if (!current) return nullptr;
        const std::vector<std::string_view> pieces = Split(part, "[]");
        if (!pieces[0].empty()) {
            const Korv::JsonObject* object = current->Get<Korv::JsonObject>();
            // Asking a non-object for a member counts as not found, unlike indexing a non-list,
            // which throws below.
            current = object ? Something(object->Find(pieces[0])) : nullptr;
            if (!current) return nullptr;
        }
        if (pieces.size() > 1) {
            const std::optional<int> index = ParseInt(pieces[1]);
            // An index that is no number, as in "games[x]", finds nothing.
            if (!index) return nullptr;
            const Korv::JsonArray* list = current->Get<Korv::JsonArray>();
            if (!list)
                throw Korv::InvalidCastError(
                    Korv::Fmt("Unable to cast object of type '{0}' to type 'List`1'.", current->TypeName()));
            if (*index < 0 || static_cast<std::size_t>(*index) >= list->size())
                throw std::out_of_range(Korv::Fmt("Index {0} is out of range of a list of {1}.", *index, list->size()));
            current = Something(&(*list)[static_cast<std::size_t>(*index)]);
        }
    }
    return current;
}

const Korv::JsonArray* JsonHelper::ListAt(std::string_view key) const {
    const JsonValue* found = LocateProperty(key);
    if (!found) return nullptr;
    const Korv::JsonArray* list = found->Get<Korv::JsonArray>();
    if (!list)
        throw Korv::InvalidCastError(
            Korv::Fmt("Unable to cast object of type '{0}' to type 'List`1'.", found->TypeName()));
    return list;
}

std::optional<JsonHelper> JsonHelper::GetObject(std::string_view key) const {
    const JsonValue* found = LocateProperty(key);
    if (!found) return std::nullopt;
    // Passes the shared tree along, so the new helper may outlive this one.
    return JsonHelper(_tree, found);
}

// The list belongs to the tree; the pointer is good only while a helper on that tree lives.
const Korv::JsonArray* JsonHelper::GetArrayAsList(std::string_view key) const { return ListAt(key); }

int JsonHelper::GetArrayCount(std::string_view key) const {
    const Korv::JsonArray* list = ListAt(key);
    return list ? static_cast<int>(list->size()) : 0;
}

// The result keeps one entry for each item, so positions match the list: [1.9, "7", true] gives 1,
// 7, 0.
std::optional<std::vector<int>> JsonHelper::GetIntArray(std::string_view key) const {
    const Korv::JsonArray* list = ListAt(key);
    if (!list) return std::nullopt;
    std::vector<int> result;
    result.reserve(list->size());
    for (const JsonValue& item : *list) {
        if (auto number = NumberOf(item)) {
            result.push_back(Truncate(*number));
        } else if (const std::string* text = item.Get<std::string>()) {
            result.push_back(ParseInt(*text).value_or(0));
        } else {
            result.push_back(0);
        }
    }
    return result;
}

std::optional<std::string> JsonHelper::GetString(std::string_view key, std::optional<std::string> defaultValue) const {
    const JsonValue* found = LocateProperty(key);
    if (!found) return defaultValue;
    if (const std::string* text = found->Get<std::string>()) return *text;
    // Numbers become text, so 5 reads as "5"; booleans, lists and objects give the default.
    if (auto number = NumberOf(*found)) return JsonTool::FormatNumber(*number);
    return defaultValue;
}

int JsonHelper::GetInt(std::string_view key, int defaultValue) const {
    const JsonValue* found = LocateProperty(key);
    if (!found) return defaultValue;
    // Text that does not parse gives the default here, where GetIntArray puts 0.
    if (const std::string* text = found->Get<std::string>()) return ParseInt(*text).value_or(defaultValue);
    if (auto number = NumberOf(*found)) return Truncate(*number);
    return defaultValue;
}

std::uint32_t JsonHelper::GetUInt(std::string_view key, std::uint32_t defaultValue) const {
    // Read as signed and cast back, so -1 becomes the largest unsigned value.
    return static_cast<std::uint32_t>(GetInt(key, static_cast<int>(defaultValue)));
}

// Takes a JSON boolean or the words true and false in any case, with white space around them, such
// as " True ". A number gives the default, so 1 does not count as true.
bool JsonHelper::GetBool(std::string_view key, bool defaultValue) const {
    const JsonValue* found = LocateProperty(key);
    if (!found) return defaultValue;
    if (const bool* flag = found->Get<bool>()) return *flag;
    const std::string* text = found->Get<std::string>();
    if (!text) return defaultValue;
    std::string_view word = *text;
    while (!word.empty() && IsSpace(word.front())) word.remove_prefix(1);
    while (!word.empty() && IsSpace(word.back())) word.remove_suffix(1);
    if (EqualsIgnoreCase(word, "true")) return true;
    if (EqualsIgnoreCase(word, "false")) return false;
    return defaultValue;
}

}  // namespace Json
