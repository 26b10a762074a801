#pragma once
// A table of balancing values (full key -> value text) with its index by
// base key, the text before a full key's first '.'. The typed reads parse a
// value on each call; a missing key or a value that does not parse logs and
// yields the caller's default.
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/properties/PropertiesParser.h"
#include "content/properties/PropertyTypeName.h"
#include "core/Log.h"
#include "core/LogEnabled.h"
#include "core/OrderedMap.h"
#include "core/StringFormat.h"

namespace Korv {

class PropertiesDictionary {
public:
    static constexpr char BaseKeySeparator = '.';
    static constexpr std::string_view SplitChar = ".";

    // A full key joined in place, for a read that only looks it up: building
    // the registry asks for tens of thousands of keys, and a new string for
    // each was about a third of that time. Lives for the expression it is
    // made in.
    class JoinedKey {
    public:
        JoinedKey(std::string_view baseKey, std::string_view key) { Join({baseKey, key}); }
        JoinedKey(std::string_view baseKey, std::string_view nestedBaseKey, std::string_view key) {
            Join({baseKey, nestedBaseKey, key});
        }
        JoinedKey(const JoinedKey&) = delete;
        JoinedKey& operator=(const JoinedKey&) = delete;
        operator std::string_view() const noexcept { return {_long.empty() ? _inline : _long.data(), _size}; }

    private:
        void Join(std::initializer_list<std::string_view> parts);
        char _inline[112];
        std::string _long;
        std::size_t _size = 0;
    };

    // Takes the table over and indexes every full key that has a base key.
    explicit PropertiesDictionary(PropertiesTable data);
    virtual ~PropertiesDictionary() = default;
    PropertiesDictionary(const PropertiesDictionary&) = delete;
    PropertiesDictionary& operator=(const PropertiesDictionary&) = delete;

    // Parses lines of the balancing format; false (and no dictionary) on any error.
    static bool TryCreate(const std::vector<std::string>& propertyLines,
                          std::unique_ptr<PropertiesDictionary>& propertiesDictionary);

    static std::string CombineKeys(std::string_view baseKey, std::string_view key);
    static std::string CombineKeys(std::string_view baseKey, std::string_view nestedBaseKey, std::string_view key);

    bool HasBaseKey(std::string_view key) const { return _baseKeys.Contains(key); }
    // The table's own entries only; override values never count.
    bool HasFullKey(std::string_view fullkey) const { return FindOwn(fullkey) != nullptr; }
    bool HasKey(std::string_view baseKey, std::string_view key) const { return HasFullKey(JoinedKey(baseKey, key)); }

    // The value text of a full key the table holds (overrides applied where
    // the table has them), living as long as the dictionary. A key the table
    // lacks throws std::out_of_range; test HasFullKey first.
    virtual std::string_view GetValue(std::string_view fullKey) const;
    std::string_view GetValue(std::string_view baseKey, std::string_view key) const {
        return GetValue(CombineKeys(baseKey, key));
    }

    // The base keys, in index order, whose entry baseKey.key reads exactly
    // value. The first question about a key indexes every base key by its
    // value in one pass; the registry asks about "type" once per kind.
    std::vector<std::string> GetBaseKeysByKeyValue(std::string_view key, std::string_view value) const;

    // The full keys of a base key, in table order; empty when it has none.
    std::vector<std::string> FullKeysOf(std::string_view baseKey) const;
    // Base keys in the order they were first added.
    std::vector<std::string> BaseKeys() const;
    const PropertiesTable& Data() const { return _data; }

    // Typed reads. A key the table lacks logs a warning (unless optional) and
    // gives defaultValue; a value that does not parse logs an error (even
    // when optional) and gives defaultValue. When the text that failed was an
    // override, the table's own value is tried before the default.
    // T is always named (GetValue<int>(...)): the plain GetValue(baseKey, key)
    // above must never be taken for a typed read.
    template <typename T>
    T GetValue(std::string_view fullKey, std::type_identity_t<T> defaultValue = T{}, bool optional = false) const {
        T value;
        if (Read(fullKey, value, optional)) return value;
        return defaultValue;
    }
    template <typename T>
    T GetValue(std::string_view baseKey, std::string_view key, std::type_identity_t<T> defaultValue,
               bool optional = false) const {
        return GetValue<T>(std::string_view(JoinedKey(baseKey, key)), std::move(defaultValue), optional);
    }

    // False with the type's empty value when the key is missing or its value
    // does not parse (the parse failure is logged).
    template <typename T>
    bool TryGetValue(std::string_view fullKey, T& value) const {
        value = T{};
        if (!HasFullKey(fullKey)) return false;
        if (Read(fullKey, value, true)) return true;
        value = T{};
        return false;
    }
    template <typename T>
    bool TryGetValue(std::string_view baseKey, std::string_view key, T& value) const {
        return TryGetValue<T>(std::string_view(JoinedKey(baseKey, key)), value);
    }

protected:
    // True when GetValue(fullKey) answers an override instead of the table's value.
    virtual bool IsOverridden(std::string_view /*fullKey*/) const { return false; }
    // The table's own value, whatever the overrides.
    std::string_view OwnValue(std::string_view fullKey) const;

    // Each pair's key takes the second name; the base keys are indexed again
    // once, after all of them.
    void RenameKeys(const std::vector<std::pair<std::string, std::string>>& oldAndNewFullKeyNames);

    PropertiesTable _data;
    // Per base key, where the positions of its full keys in _data sit in
    // _keyPositions: one list for the whole table instead of one per object.
    struct KeyRange {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    // The base keys are views into _data's own key texts.
    OrderedMap<std::string_view, KeyRange> _baseKeys;
    std::vector<std::uint32_t> _keyPositions;

private:
    using ValueIndex = std::unordered_map<std::string, std::vector<std::string>>;
    const ValueIndex& IndexByValueOf(std::string_view key) const;

    template <typename T>
    bool Read(std::string_view fullKey, T& out, bool optional) const;
    // What GetValue(fullKey) answers, in one look-up when nothing overrides
    // it; none when the table lacks the key.
    std::optional<std::string_view> ValueToRead(std::string_view fullKey) const {
        const std::string_view* own = FindOwn(fullKey);
        if (own == nullptr) return std::nullopt;
        if (!IsOverridden(fullKey)) return *own;
        return GetValue(fullKey);
    }
    // The table's own value of a full key, or null.
    const std::string_view* FindOwn(std::string_view fullKey) const {
        const std::size_t at = LocateOwn(fullKey);
        if (at == PropertiesTable::npos) return nullptr;
        _readNext.store(static_cast<std::uint32_t>(at + 1), std::memory_order_relaxed);
        return &_data.EntryAt(at).second;
    }
    // The position of a full key in _data, or npos. An object reads its keys
    // one after another: the entry after the last one found is tried first,
    // then the keys of the object read last, and the table's index only for
    // another object. At 320,000 lines an index probe is a cache miss, and
    // an object reads its keys in its own order and asks for many it lacks.
    std::size_t LocateOwn(std::string_view fullKey) const;
    void IndexBaseKeys();
    static std::string_view BaseKeyOf(std::string_view fullKey);
    static void LogParseFailure(std::string_view fullKey, std::string_view text, const std::string& typeName,
                                const char* message);
    static void LogOverrideFallback(std::string_view fullKey, std::string_view overrideText, std::string_view fileText);

    // Only guesses, checked on use, so readers on other threads may race on
    // them: the position after the entry found last, and the place in
    // _baseKeys of the object read last.
    mutable std::atomic<std::uint32_t> _readNext{0};
    mutable std::atomic<std::uint32_t> _readBase{0};
    mutable std::mutex _valueIndexMutex;
    mutable std::unordered_map<std::string, ValueIndex> _valueIndexes;  // by key; emptied when keys change
};

template <typename T>
bool PropertiesDictionary::Read(std::string_view fullKey, T& out, bool optional) const {
    const std::optional<std::string_view> found = ValueToRead(fullKey);
    if (!found) {
        if (!optional && LogEnabled(LogLevel::Warning)) {
            Log::Warning(Fmt("Property of type {0} with key {1} does not exist.", PropertyTypeName<T>(), fullKey));
        }
        return false;
    }
    const std::string_view text = *found;
    try {
        out = PropertiesParser::Parse<T>(text);
        return true;
    } catch (const std::exception& e) {
        LogParseFailure(fullKey, text, PropertyTypeName<T>(), e.what());
    }
    // A bad server value must not wipe out the balancing file's good one.
    if (IsOverridden(fullKey)) {
        const std::string_view fileText = OwnValue(fullKey);
        try {
            out = PropertiesParser::Parse<T>(fileText);
            LogOverrideFallback(fullKey, text, fileText);
            return true;
        } catch (const std::exception& e) {
            LogParseFailure(fullKey, fileText, PropertyTypeName<T>(), e.what());
        }
    }
    return false;
}

}  // namespace Korv
