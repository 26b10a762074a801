/*
 * Copies key and value text into blocks the table owns and hands the ordered map views of those
 * copies. Adding and replacing both pass through Keep, which takes space from the newest block and
 * asks AddBlock for another when the text does not fit. _free, _room and _lastBlockBytes describe
 * that newest block and must change together with _blocks.
 */
#include "content/properties/PropertiesTable.h"

#include <algorithm>
#include <cstring>

#include "core/HugePages.h"

namespace Korv {

namespace {
// A table filled key by key (overrides, tests) starts small and doubles its
// blocks; a parsed file reserves one block for all of its text.
constexpr std::size_t FirstBlockBytes = 1024;
constexpr std::size_t LargestGrownBlockBytes = std::size_t{1} << 20;
}  // namespace

PropertiesTable::PropertiesTable(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

// Repacks the live texts into one block of the new table, so replaced or removed texts are not
// carried over. The keys are already distinct, so each is appended without a lookup.
PropertiesTable::PropertiesTable(const PropertiesTable& other) {
    std::size_t textBytes = 0;
    for (const auto& [key, value] : other) textBytes += key.size() + value.size();
    Reserve(other.size(), textBytes);
    for (const auto& [key, value] : other) AppendNew(key, value, KeyHash(key));
}

PropertiesTable& PropertiesTable::operator=(const PropertiesTable& other) {
    // The copy is complete before the move, so an allocation that throws leaves this table as it
    // was.
    if (this != &other) *this = PropertiesTable(other);
    return *this;
}

PropertiesTable::PropertiesTable(PropertiesTable&& other) noexcept
    : _entries(std::move(other._entries)),
      _blocks(std::move(other._blocks)),
      _free(other._free),
      _room(other._room),
      _lastBlockBytes(other._lastBlockBytes) {
    // Without this the source would keep _free and _room and write into a block it no longer owns.
    other.clear();
}

PropertiesTable& PropertiesTable::operator=(PropertiesTable&& other) noexcept {
    if (this != &other) {
        _entries = std::move(other._entries);
        _blocks = std::move(other._blocks);
        _free = other._free;
        _room = other._room;
        _lastBlockBytes = other._lastBlockBytes;
        other.clear();
    }
    return *this;
}

void PropertiesTable::clear() noexcept {
    _entries.clear();
    _blocks.clear();
    _free = nullptr;
    _room = 0;
    _lastBlockBytes = 0;
}

void PropertiesTable::Reserve(std::size_t entries, std::size_t textBytes) {
    _entries.reserve(_entries.size() + entries);
    // A block too small for the request is left with its end unused: with 300 bytes of room,
    // asking for 500 adds a block of 500.
    if (textBytes > _room) AddBlock(textBytes);
}

bool PropertiesTable::Set(std::string_view key, std::string_view value) {
    if (std::string_view* present = _entries.FindForWrite(key)) {
        *present = Keep(value);
        return false;
    }
    AppendNew(key, value, KeyHash(key));
    return true;
}

void PropertiesTable::AppendNew(std::string_view key, std::string_view value, std::uint32_t keyHash) {
    const std::string_view keptKey = Keep(key);
    _entries.AppendNew(keptKey, Keep(value), keyHash);
}

std::string_view PropertiesTable::Keep(std::string_view text) {
    // An empty text needs no block, and memcpy is not reached with a null source.
    if (text.empty()) return {};
    if (text.size() > _room) {
        // Blocks grow 1024, 2048, 4096 and so on up to 1 MiB. A 5000-byte text after a 1024-byte
        // block gets exactly 5000, and a text above 1 MiB gets a block of its own size.
        AddBlock(std::max(text.size(), std::min(std::max(FirstBlockBytes, _lastBlockBytes * 2), LargestGrownBlockBytes)));
    }
    char* at = _free;
    std::memcpy(at, text.data(), text.size());
    _free += text.size();
    _room -= text.size();
    return {at, text.size()};
}

void PropertiesTable::AddBlock(std::size_t bytes) {
    // for_overwrite: the block is written before it is read, so zeroing it is wasted.
    _blocks.push_back(std::make_unique_for_overwrite<char[]>(bytes));
    // A parsed file's one block holds all its texts, read all over.
    AdviseHugePages(_blocks.back().get(), bytes);
    _free = _blocks.back().get();
    _room = bytes;
    _lastBlockBytes = bytes;
}

}  // namespace Korv
