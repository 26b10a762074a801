#pragma once
// An asset collection whose authored list holds scene objects' components
// themselves, each keyed by the name of its scene object.
#include <string>
#include <vector>

#include "content/assets/AssetCollection.h"
#include "engine/Component.h"

namespace Korv {

template <typename TValue, typename TSelf>
class ListAssetCollection : public AssetCollection<TValue*, std::string, TValue*, TSelf> {
public:
    using Base = AssetCollection<TValue*, std::string, TValue*, TSelf>;
    using Base::Base;

protected:
    void GetAssetKeyValue(TValue* const& element, std::string& key, TValue*& value) const override {
        key = static_cast<const Component*>(element)->Name();
        value = element;
    }
};

}  // namespace Korv
