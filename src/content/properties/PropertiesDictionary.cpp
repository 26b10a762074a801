#include "content/properties/PropertiesDictionary.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace Korv {

PropertiesDictionary::PropertiesDictionary(PropertiesTable data) : _data(std::move(data)) { IndexBaseKeys(); }

void PropertiesDictionary::IndexBaseKeys() {
    _baseKeys.clear();
    constexpr std::uint32_t NoBaseKey = UINT32_MAX;
    // First each entry's base key, by its place in _baseKeys (held in
    // `first` until the counts are known). An object's lines usually follow
    // one another: a line of the same base key as the one before needs no
    // look-up.
    std::vector<std::uint32_t> baseOf(_data.size(), NoBaseKey);
    std::string_view lastBaseKey;
    KeyRange* last = nullptr;
    for (std::size_t i = 0; i < _data.size(); ++i) {
        std::string_view baseKey = BaseKeyOf(_data.EntryAt(i).first);
        if (baseKey.data() == nullptr) continue;
        if (last == nullptr || baseKey != lastBaseKey) {
            const auto place = static_cast<std::uint32_t>(_baseKeys.size());
            last = _baseKeys.TryEmplace(baseKey, KeyRange{place, 0}).first;
            lastBaseKey = baseKey;
        }
        baseOf[i] = last->first;
        ++last->count;
    }
    // Then the ranges, in base-key order, and the positions into them.
    std::vector<std::uint32_t> next(_baseKeys.size());
    std::uint32_t offset = 0;
    for (std::size_t b = 0; b < _baseKeys.size(); ++b) {
        KeyRange& range = _baseKeys.EntryAt(b).second;
        range.first = next[b] = offset;
        offset += range.count;
    }
    _keyPositions.assign(offset, 0);
    for (std::size_t i = 0; i < baseOf.size(); ++i) {
        if (baseOf[i] != NoBaseKey) _keyPositions[next[baseOf[i]]++] = static_cast<std::uint32_t>(i);
    }
}

bool PropertiesDictionary::TryCreate(const std::vector<std::string>& propertyLines,
                                     std::unique_ptr<PropertiesDictionary>& propertiesDictionary) {
    propertiesDictionary.reset();
    try {
        propertiesDictionary =
            std::make_unique<PropertiesDictionary>(PropertiesParser::ParsePropertyFileFormat(propertyLines));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void PropertiesDictionary::JoinedKey::Join(std::initializer_list<std::string_view> parts) {
    std::size_t size = parts.size() - 1;
    for (std::string_view part : parts) size += part.size();
    char* out = _inline;
    if (size > sizeof _inline) {
        _long.resize(size);
        out = _long.data();
    }
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) *out++ = BaseKeySeparator;
        first = false;
        out = std::copy(part.begin(), part.end(), out);
    }
    _size = size;
}

std::string PropertiesDictionary::CombineKeys(std::string_view baseKey, std::string_view key) {
    std::string combined;
    combined.reserve(baseKey.size() + 1 + key.size());
    combined.append(baseKey).push_back(BaseKeySeparator);
    combined.append(key);
    return combined;
}

std::string PropertiesDictionary::CombineKeys(std::string_view baseKey, std::string_view nestedBaseKey,
                                              std::string_view key) {
    std::string combined;
    combined.reserve(baseKey.size() + nestedBaseKey.size() + key.size() + 2);
    combined.append(baseKey).push_back(BaseKeySeparator);
    combined.append(nestedBaseKey).push_back(BaseKeySeparator);
    combined.append(key);
    return combined;
}

std::string_view PropertiesDictionary::GetValue(std::string_view fullKey) const { return OwnValue(fullKey); }

std::string_view PropertiesDictionary::OwnValue(std::string_view fullKey) const {
    const std::string_view* value = _data.Find(fullKey);
    if (!value) throw std::out_of_range(Fmt("The given key '{0}' was not present in the dictionary.", fullKey));
    return *value;
}

std::vector<std::string> PropertiesDictionary::GetBaseKeysByKeyValue(std::string_view key,
                                                                     std::string_view value) const {
    std::lock_guard lock(_valueIndexMutex);
    const ValueIndex& index = IndexByValueOf(key);
    auto it = index.find(std::string(value));
    return it == index.end() ? std::vector<std::string>{} : it->second;
}

const PropertiesDictionary::ValueIndex& PropertiesDictionary::IndexByValueOf(std::string_view key) const {
    auto [it, added] = _valueIndexes.try_emplace(std::string(key));
    if (!added) return it->second;
    ValueIndex& index = it->second;
    for (const auto& [baseKey, range] : _baseKeys) {
        if (const auto value = ValueToRead(JoinedKey(baseKey, key))) index[std::string(*value)].emplace_back(baseKey);
    }
    return index;
}

std::vector<std::string> PropertiesDictionary::FullKeysOf(std::string_view baseKey) const {
    std::vector<std::string> keys;
    if (const KeyRange* range = _baseKeys.Find(baseKey)) {
        keys.reserve(range->count);
        for (std::uint32_t i = 0; i < range->count; ++i) keys.emplace_back(_data.EntryAt(_keyPositions[range->first + i]).first);
    }
    return keys;
}

std::vector<std::string> PropertiesDictionary::BaseKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_baseKeys.size());
    for (const auto& [baseKey, fullKeys] : _baseKeys) keys.emplace_back(baseKey);
    return keys;
}

void PropertiesDictionary::RenameKeys(const std::vector<std::pair<std::string, std::string>>& oldAndNewFullKeyNames) {
    if (oldAndNewFullKeyNames.empty()) return;
    {
        std::lock_guard lock(_valueIndexMutex);
        _valueIndexes.clear();
    }
    for (const auto& [oldFullKeyName, newFullKeyName] : oldAndNewFullKeyNames) {
        // The value's text stays in the table's blocks after the removal.
        _data.Set(newFullKeyName, OwnValue(oldFullKeyName));
        _data.Remove(oldFullKeyName);
    }
    // The removals moved every later entry; a renamed key is appended (or
    // replaces its untagged twin in place), so indexing again keeps each
    // base key where it was first seen.
    IndexBaseKeys();
}

std::size_t PropertiesDictionary::LocateOwn(std::string_view fullKey) const {
    // The server's override table is asked about every key read, and is
    // empty in a session it sent nothing to: no search for its base key.
    if (_data.empty()) return PropertiesTable::npos;
    const std::size_t near = _readNext.load(std::memory_order_relaxed);
    // The next entry, or the one found last again (a presence check before a read).
    if (near < _data.size() && _data.EntryAt(near).first == fullKey) return near;
    if (near > 0 && near - 1 < _data.size() && _data.EntryAt(near - 1).first == fullKey) return near - 1;
    std::size_t place = _readBase.load(std::memory_order_relaxed);
    // A base key holds no '.', so a key that starts with it and a '.' is one of its object's.
    auto ofObjectAt = [&](std::size_t at) {
        const std::string_view baseKey = _baseKeys.EntryAt(at).first;
        return fullKey.size() > baseKey.size() && fullKey[baseKey.size()] == BaseKeySeparator &&
               fullKey.starts_with(baseKey);
    };
    if (place >= _baseKeys.size() || !ofObjectAt(place)) {
        const std::string_view baseKey = BaseKeyOf(fullKey);
        if (baseKey.data() == nullptr) return _data.IndexOf(fullKey);
        place = _baseKeys.IndexOf(baseKey);
        if (place == decltype(_baseKeys)::npos) return PropertiesTable::npos;  // no key of that object
        _readBase.store(static_cast<std::uint32_t>(place), std::memory_order_relaxed);
    }
    // Every full key of the object is in its range; a long one is cheaper
    // through the index than scanned.
    constexpr std::uint32_t ScanLimit = 64;
    const KeyRange& range = _baseKeys.EntryAt(place).second;
    if (range.count > ScanLimit) return _data.IndexOf(fullKey);
    const auto entries = _data.begin();
    for (std::uint32_t i = range.first; i < range.first + range.count; ++i) {
        const std::uint32_t at = _keyPositions[i];
        if (entries[at].first == fullKey) return at;
    }
    return PropertiesTable::npos;
}

std::string_view PropertiesDictionary::BaseKeyOf(std::string_view fullKey) {
    std::size_t dot = fullKey.find(BaseKeySeparator);
    if (dot == std::string_view::npos) return {};
    return fullKey.substr(0, dot);
}

void PropertiesDictionary::LogParseFailure(std::string_view fullKey, std::string_view text, const std::string& typeName,
                                           const char* message) {
    Log::Error(Fmt("Failed to parse property '{0} = {1}' as {2}: {3}", fullKey, text, typeName, message));
}

void PropertiesDictionary::LogOverrideFallback(std::string_view fullKey, std::string_view overrideText,
                                               std::string_view fileText) {
    Log::Warning(Fmt("Ignoring the override '{0} = {1}', which does not parse; using the balancing file's value '{2}'.",
                     fullKey, overrideText, fileText));
}

}  // namespace Korv
