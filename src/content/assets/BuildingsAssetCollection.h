#pragma once
// The building view templates, each found by its scene object's name.
#include "content/assets/ListAssetCollection.h"
#include "island/GridTileView.h"

namespace Korv {

class BuildingsAssetCollection : public ListAssetCollection<GridTileView, BuildingsAssetCollection> {
public:
    using ListAssetCollection::ListAssetCollection;
};

}  // namespace Korv
