/*
 * Binds the generic key/value asset collection to BuildingProperty keys and sprite values; both
 * classes only inherit constructors, so all lookup behaviour comes from the bases.
 */
#pragma once
// The icons of the building figures by BuildingProperty.
#include "buildings/types/BuildingProperty.h"
#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "engine/render/Sprite.h"

namespace Korv {

class BuildingPropertySpriteDictionary : public SerializableDictionaryEntry<BuildingProperty, SpritePtr> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

// Names itself as the last template argument, which the base takes as TSelf.
class BuildingPropertyAssetCollection
    : public DictionaryAssetCollection<BuildingPropertySpriteDictionary, BuildingProperty, SpritePtr,
                                       BuildingPropertyAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
