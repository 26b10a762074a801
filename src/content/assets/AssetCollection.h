#pragma once
// Base of the asset collections: single-instance scene components holding a
// list the scene's authors fill in, turned into a lookup table when the
// component is created. Code asks the instance for GetAsset(key) and never
// walks the list.
//
// The list is handed to the constructor (AddComponent<C>(assets...)), which
// is how a scene's authored data reaches the component before Awake.
#include <concepts>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/services/SingletonComponent.h"
#include "core/StringFormat.h"

namespace Korv {

namespace AssetCollectionDetail {

// A missing reference in the authored list: a null pointer or an empty optional.
template <typename T>
bool IsNone(const T& element) {
    if constexpr (requires { element == nullptr; }) {
        return element == nullptr;
    } else if constexpr (requires { element.has_value(); }) {
        return !element.has_value();
    } else {
        return false;
    }
}

// Keys as the log lines show them: enumerations by member name.
template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
        return EnumNames<K>::Name(key);
    } else {
        return ToText(key);
    }
}

template <typename K>
struct KeyHash {
    std::size_t operator()(const K& key) const {
        if constexpr (std::is_enum_v<K>) {
            return std::hash<std::underlying_type_t<K>>()(static_cast<std::underlying_type_t<K>>(key));
        } else {
            return std::hash<K>()(key);
        }
    }
};

}  // namespace AssetCollectionDetail

template <typename TSerializable, typename TKey, typename TValue, typename TSelf>
class AssetCollection : public SingletonComponent<TSelf> {
public:
    using Serializable = TSerializable;
    using Key = TKey;
    using Value = TValue;

    explicit AssetCollection(std::vector<TSerializable> assets = {}) : _assets(std::move(assets)) {}

    // The value under key, or none (an empty value) when the table has no such key.
    TValue GetAsset(const TKey& key) const {
        auto it = _cache.find(key);
        return it == _cache.end() ? TValue{} : it->second;
    }

    // The entry under key where the table keeps it, or null: for holders that
    // would otherwise copy a large value. It stays in place, updated by any
    // replacement, for as long as the collection lives.
    const TValue* FindAsset(const TKey& key) const {
        auto it = _cache.find(key);
        return it == _cache.end() ? nullptr : &it->second;
    }

    bool ContainsAsset(const TKey& key) const { return _cache.count(key) != 0; }

    // The authored list as it is after the missing elements were removed.
    const std::vector<TSerializable>& Assets() const { return _assets; }

protected:
    virtual void GetAssetKeyValue(const TSerializable& element, TKey& key, TValue& value) const = 0;

    // Adds or replaces a table entry; the authored list stays as it is.
    // Exposed by the collections whose art a download replaces at run time.
    void SetCachedAsset(const TKey& key, TValue value) { _cache[key] = std::move(value); }

    void Awake() override {
        SingletonComponent<TSelf>::Awake();
        BuildCache();
    }

private:
    void BuildCache() {
        const std::size_t before = _assets.size();
        std::erase_if(_assets, [](const TSerializable& e) { return AssetCollectionDetail::IsNone(e); });
        if (_assets.size() != before)
            Log::Error(Fmt("There were missing elements or null elements in AssetCollection '{0}'", this->Name()));
        _cache.clear();
        for (const auto& element : _assets) {
            TKey key{};
            TValue value{};
            GetAssetKeyValue(element, key, value);
            if (_cache.count(key)) {
                // The first element with a key wins.
                Log::Error(Fmt("Duplicate asset '{0}' in '{1}'", AssetCollectionDetail::KeyText(key), this->Name()));
                continue;
            }
            _cache.emplace(std::move(key), std::move(value));
        }
    }

    std::vector<TSerializable> _assets;
    std::unordered_map<TKey, TValue, AssetCollectionDetail::KeyHash<TKey>> _cache;
};

}  // namespace Korv
