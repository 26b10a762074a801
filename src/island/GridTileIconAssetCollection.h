#pragma once
// The icon templates (builders) by icon type, filled by the scene.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "island/types/GridTileIconType.h"
#include "island/Overlay.h"

namespace Korv {

class GridTileIcons : public SerializableDictionaryEntry<GridTileIconType, OverlayTemplate> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class GridTileIconAssetCollection
    : public DictionaryAssetCollection<GridTileIcons, GridTileIconType, OverlayTemplate, GridTileIconAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
