#pragma once
// Full key -> value text, in the order the keys were first added (a
// balancing file's line order).
//
// The table keeps its texts itself, packed one after another in a few large
// blocks, and its entries are two views into them. At hundreds of thousands
// of lines a string per key, each with its own heap block, was most of the
// memory a registry build walks and most of its allocations. Blocks never
// move, so a view the table hands out stays valid while the table lives
// (and across a move of it); a replaced or removed text stays in its block
// until the table is cleared.
//
// Values change only through Set: there is no reference to assign a text
// into, which would keep a view of the caller's text.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/OrderedMap.h"

namespace Korv {

class PropertiesTable {
    using Entries = OrderedMap<std::string_view, std::string_view>;

public:
    using Entry = std::pair<std::string_view, std::string_view>;
    using const_iterator = Entries::const_iterator;
    static constexpr std::size_t npos = Entries::npos;

    PropertiesTable() = default;
    PropertiesTable(std::initializer_list<Entry> entries);
    PropertiesTable(const PropertiesTable& other);
    PropertiesTable& operator=(const PropertiesTable& other);
    // A moved-from table is empty.
    PropertiesTable(PropertiesTable&& other) noexcept;
    PropertiesTable& operator=(PropertiesTable&& other) noexcept;

    std::size_t size() const noexcept { return _entries.size(); }
    bool empty() const noexcept { return _entries.empty(); }
    void clear() noexcept;
    // Room for `entries` more entries whose keys and values take `textBytes`
    // in all, so that filling the table allocates nothing more.
    void Reserve(std::size_t entries, std::size_t textBytes);

    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator end() const noexcept { return _entries.end(); }
    // The entry at a position in table order.
    const Entry& EntryAt(std::size_t position) const { return _entries.EntryAt(position); }

    // Position of a key in table order, or npos.
    std::size_t IndexOf(std::string_view key) const noexcept { return _entries.IndexOf(key); }
    // A key's hash, for a caller that looks a key up and then adds it (or
    // many in a batch): see OrderedMap::KeyHash.
    std::uint32_t KeyHash(std::string_view key) const noexcept { return _entries.KeyHash(key); }
    std::size_t IndexOf(std::string_view key, std::uint32_t keyHash) const noexcept {
        return _entries.IndexOf(key, keyHash);
    }
    void PrefetchSlot(std::uint32_t keyHash) const noexcept { _entries.PrefetchSlot(keyHash); }
    bool Contains(std::string_view key) const noexcept { return _entries.Contains(key); }

    // The value of a key, or null.
    const std::string_view* Find(std::string_view key) const noexcept { return _entries.Find(key); }
    // The value of a key; std::out_of_range when absent.
    std::string_view At(std::string_view key) const { return _entries.At(key); }

    // Adds at the end, or replaces the value in place. True when added.
    bool Set(std::string_view key, std::string_view value);
    // Adds at the end a key its caller has just found absent with this
    // KeyHash (IndexOf gave npos, and the table has not changed since).
    void AppendNew(std::string_view key, std::string_view value, std::uint32_t keyHash);
    // True when the key was present. Later entries move up one place.
    bool Remove(std::string_view key) { return _entries.Remove(key); }

    // Same keys with equal values; order does not matter.
    friend bool operator==(const PropertiesTable& a, const PropertiesTable& b) { return a._entries == b._entries; }

private:
    // A copy of text in the table's blocks.
    std::string_view Keep(std::string_view text);
    void AddBlock(std::size_t bytes);

    Entries _entries;
    std::vector<std::unique_ptr<char[]>> _blocks;
    char* _free = nullptr;  // the unused end of the newest block
    std::size_t _room = 0;
    std::size_t _lastBlockBytes = 0;
};

}  // namespace Korv
