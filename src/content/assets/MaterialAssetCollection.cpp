/*
 * Builds the list of material entries, pairing each drawable MaterialType with the shading it is
 * drawn with.
 */
#include "content/assets/MaterialAssetCollection.h"

#include "core/EnumNames.h"

namespace Korv {

std::vector<std::optional<Materials>> MaterialAssetCollection::GameMaterials() {
    // Names the material after its enum member, so the name table in MaterialType.h decides what
    // it is called.
    const auto make = [](MaterialType type, Shading shading) {
        return Materials(type, std::make_shared<Material>(std::string(EnumNames<MaterialType>::Name(type)), shading));
    };
    // Each call creates new Material objects; MaterialType::None has no entry.
    return {
        make(MaterialType::UITransparent, Shading::Sprite),
        make(MaterialType::UIClip, Shading::Sprite),
        make(MaterialType::UIClipGreyscale, Shading::Greyscale),
        make(MaterialType::SpriteTransparent, Shading::Sprite),
        make(MaterialType::SpriteGreyScale, Shading::Greyscale),
        make(MaterialType::SpriteAddColor, Shading::AddColor),
        make(MaterialType::SpriteGreyscaleTint, Shading::GreyscaleTint),
        make(MaterialType::UITransparentGreyscale, Shading::Greyscale),
    };
}

}  // namespace Korv
