#pragma once
// The typed view through which the consent and cross-promotion libraries
// read and write their part of a save-object file: one dictionary node of
// the stored value tree, shared, never copied. Several save objects may
// wrap one node and see each other's changes.
//
// A read that finds its key insists on the stored kind (InvalidCastError
// otherwise): owners read what they wrote, so another kind means a damaged
// or foreign file, which the owner treats as unreadable. Only dates and
// TryGet fall back on another kind. This is its own type; it never mixes
// with the game save's StorageDictionary.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "core/storage/StoredValue.h"

namespace SaveGame {

class SaveObject;

// A model that can store itself.
class ICanSerialize {
public:
    virtual ~ICanSerialize() = default;
    // The object holding the model's stored form, after writing it.
    virtual SaveObject Serialize() const = 0;
};

using UIntDictionary = Korv::OrderedMap<std::string, std::uint32_t>;

class SaveObject {
public:
    // A new, empty node.
    SaveObject();
    // Wraps the given node (the file layer's entry; a null node becomes empty).
    explicit SaveObject(Korv::MapPtr data);

    // The node itself, not a copy.
    const Korv::MapPtr& Data() const { return _data; }

    // The dictionary under key, sharing it. Absent: a new empty object NOT
    // attached here; store it back with Set(key, model).
    SaveObject GetStorageDict(std::string_view key) const;
    // Stores the model's node itself under key; null removes the key.
    void Set(std::string_view key, const ICanSerialize* value);
    void Set(std::string_view key, const ICanSerialize& value) { Set(key, &value); }

    // Dates as a 64-bit integer in the binary date form.
    void Set(std::string_view key, Korv::DateTime value);
    // defaultValue when absent or not a 64-bit integer.
    Korv::DateTime Get(std::string_view key, Korv::DateTime defaultValue) const;
    // True and the value when the key holds a signed 64-bit integer.
    bool TryGet(std::string_view key, std::int64_t& value) const;

    // Text; a null pointer removes the key.
    void Set(std::string_view key, const std::string& value);
    void Set(std::string_view key, const char* value);
    // The text under key (a stored null gives none); defaultValue when absent.
    std::optional<std::string> Get(std::string_view key, const std::optional<std::string>& defaultValue) const;
    std::optional<std::string> Get(std::string_view key, const char* defaultValue) const;

    void Set(std::string_view key, bool value);
    bool Get(std::string_view key, bool defaultValue) const;
    void Set(std::string_view key, std::uint32_t value);
    std::uint32_t Get(std::string_view key, std::uint32_t defaultValue) const;

    // A new node of unsigned values in the source's order; null removes the key.
    void Set(std::string_view key, const UIntDictionary* values);
    void Set(std::string_view key, const UIntDictionary& values) { Set(key, &values); }
    // A new dictionary of the node's values; empty (and not stored) when absent.
    UIntDictionary GetDictionaryUInt(std::string_view key) const;

    // Present keys may hold null (only a loaded file can have one).
    bool Contains(std::string_view key) const;

    // One line, no spaces or quotes: {a:1,b:[x,y]}; a null member as null.
    std::string ToString() const;

private:
    // The common store: none removes the key, a value replaces what was there.
    void SetNullable(std::string_view key, std::optional<Korv::StoredValue> value);
    template <typename T>
    T GetValue(std::string_view key, T defaultValue) const;
    template <typename T>
    bool TryGetValue(std::string_view key, T& value) const;
    template <typename T, typename Convert>
    Korv::OrderedMap<std::string, T> GetDictionary(std::string_view key, Convert convert) const;
    template <typename T, typename Convert>
    void SetDictionary(std::string_view key, const Korv::OrderedMap<std::string, T>* values, Convert convert);

    Korv::MapPtr _data;
};

}  // namespace SaveGame
