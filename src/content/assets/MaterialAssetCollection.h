#pragma once
// The shared materials by MaterialType.
#include <memory>

#include "content/assets/DictionaryAssetCollection.h"
#include "content/assets/MaterialType.h"
#include "content/assets/SerializableDictionaryEntry.h"
#include "engine/render/Material.h"

namespace Korv {

class Materials : public SerializableDictionaryEntry<MaterialType, std::shared_ptr<Material>> {
public:
    using SerializableDictionaryEntry::SerializableDictionaryEntry;
};

class MaterialAssetCollection
    : public DictionaryAssetCollection<Materials, MaterialType, std::shared_ptr<Material>, MaterialAssetCollection> {
public:
    using DictionaryAssetCollection::DictionaryAssetCollection;
};

}  // namespace Korv
