/*
 * Pairs a road kind with its pictures and gathers the pairs in one collection, where RoadView
 * looks them up by kind.
 */
#pragma once
// The road pictures by road kind.
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "island/RoadSprites.h"
#include "island/types/RoadType.h"

namespace Korv {

class RoadSpritesContainer : public SerializableDictionaryEntry<RoadType, RoadSprites> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

// Names itself as the last template argument, so the base knows the concrete type.
class RoadSpritesAssetCollection
    : public DictionaryAssetCollection<RoadSpritesContainer, RoadType, RoadSprites, RoadSpritesAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
