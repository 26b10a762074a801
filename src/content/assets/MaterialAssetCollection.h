#pragma once
// The shared materials by MaterialType.
#include <memory>
#include <optional>
#include <vector>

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

    // The game's materials, one for every type: the plain and clipped UI and
    // sprite materials draw the picture as it is, the greyscale ones grey
    // (the tint one greys the picture but keeps its colour), and SpriteAddColor
    // adds the renderer's colour over the sprite (the pulse's glow).
    static std::vector<std::optional<Materials>> GameMaterials();
};

}  // namespace Korv
