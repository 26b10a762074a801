/*
 * Binds the generic dictionary collection to surface types. Both classes add nothing but inherited
 * constructors, and the collection passes itself as the last template argument. Values are
 * optional, so an entry can exist without any pictures.
 */
#pragma once
// The surface pictures by SurfaceType.
#include <optional>

#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "content/assets/SurfaceSprites.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class SurfaceSprite : public SerializableDictionaryEntry<SurfaceType, std::optional<SurfaceSprites>> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class SurfaceSpriteAssetCollection
    : public DictionaryAssetCollection<SurfaceSprite, SurfaceType, std::optional<SurfaceSprites>,
                                       SurfaceSpriteAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
