#pragma once
// The tile view templates, one per base key: each is a builder that makes
// the kind's view (its sprite renderer holding the kind's picture) under a
// parent, the way popup templates are builders.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "content/assets/AssetCollection.h"

namespace Korv {

class GameObject;
class GridTileView;

using GridTileViewBuilder = std::function<GridTileView*(GameObject* parent)>;

class GridTileViewTemplate {
public:
    GridTileViewTemplate(std::string baseKey, GridTileViewBuilder build)
        : _baseKey(std::move(baseKey)), _build(std::move(build)) {}
    const std::string& BaseKey() const { return _baseKey; }
    const GridTileViewBuilder& Build() const { return _build; }

private:
    std::string _baseKey;
    GridTileViewBuilder _build;
};

class BuildingsAssetCollection : public AssetCollection<std::optional<GridTileViewTemplate>, std::string,
                                                        GridTileViewBuilder, BuildingsAssetCollection> {
public:
    using AssetCollection::AssetCollection;

protected:
    void GetAssetKeyValue(const std::optional<GridTileViewTemplate>& element, std::string& key,
                          GridTileViewBuilder& value) const override {
        key = element->BaseKey();
        value = element->Build();
    }
};

}  // namespace Korv
