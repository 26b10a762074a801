#include "content/properties/PropertiesDictionary.h"

#include <algorithm>
#include <stdexcept>

namespace Korv {

namespace {
const std::vector<std::string> NoKeys;
}

PropertiesDictionary::PropertiesDictionary(PropertiesTable data) : _data(std::move(data)) {
    for (const auto& [fullKey, value] : _data) {
        std::string_view baseKey = BaseKeyOf(fullKey);
        if (baseKey.data() == nullptr) continue;
        auto [keys, added] = _baseKeys.TryEmplace(baseKey);
        keys->push_back(fullKey);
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

const std::string& PropertiesDictionary::GetValue(std::string_view fullKey) const { return OwnValue(fullKey); }

const std::string& PropertiesDictionary::OwnValue(std::string_view fullKey) const {
    const std::string* value = _data.Find(fullKey);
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
    std::string fullKey;
    for (const auto& [baseKey, fullKeys] : _baseKeys) {
        fullKey.assign(baseKey).push_back(BaseKeySeparator);
        fullKey.append(key);
        if (HasFullKey(fullKey)) index[GetValue(fullKey)].push_back(baseKey);
    }
    return index;
}

const std::vector<std::string>& PropertiesDictionary::FullKeysOf(std::string_view baseKey) const {
    const auto* keys = _baseKeys.Find(baseKey);
    return keys ? *keys : NoKeys;
}

std::vector<std::string> PropertiesDictionary::BaseKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_baseKeys.size());
    for (const auto& [baseKey, fullKeys] : _baseKeys) keys.push_back(baseKey);
    return keys;
}

void PropertiesDictionary::RenameKey(const std::string& oldFullKeyName, const std::string& newFullKeyName) {
    {
        std::lock_guard lock(_valueIndexMutex);
        _valueIndexes.clear();
    }
    std::string value = OwnValue(oldFullKeyName);
    _data.Set(newFullKeyName, std::move(value));
    _data.Remove(oldFullKeyName);

    std::string_view oldBase = BaseKeyOf(oldFullKeyName);
    std::string_view newBase = BaseKeyOf(newFullKeyName);
    if (oldBase.data() == nullptr || newBase.data() == nullptr) return;

    if (auto* keys = _baseKeys.Find(oldBase)) {
        std::erase(*keys, oldFullKeyName);
        if (keys->empty()) _baseKeys.Remove(oldBase);
    }
    auto [keys, added] = _baseKeys.TryEmplace(newBase);
    // The untagged twin of a tagged line is already listed; list the key once.
    if (std::find(keys->begin(), keys->end(), newFullKeyName) == keys->end()) keys->push_back(newFullKeyName);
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
