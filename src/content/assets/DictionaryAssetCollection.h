#pragma once
// An asset collection whose authored list holds key/value entries. An entry
// may be missing (an empty optional); an entry whose value is none is kept
// and stored with a none value.
#include <optional>
#include <vector>

#include "content/assets/AssetCollection.h"

namespace Korv {

template <typename TEntry, typename TKey, typename TValue, typename TSelf>
class DictionaryAssetCollection : public AssetCollection<std::optional<TEntry>, TKey, TValue, TSelf> {
public:
    using Entry = TEntry;
    using Base = AssetCollection<std::optional<TEntry>, TKey, TValue, TSelf>;
    using Base::Base;

protected:
    void GetAssetKeyValue(const std::optional<TEntry>& element, TKey& key, TValue& value) const override {
        key = element->Key();
        value = element->Value();
    }
};

}  // namespace Korv
