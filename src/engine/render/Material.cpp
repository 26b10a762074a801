/*
 * Looks up a material's named textures and numbers without adding missing names, and supplies the
 * shared default.
 */
#include "engine/render/Material.h"

namespace Korv {

const std::shared_ptr<Material>& Material::Default() {
    // Built on first use; a change to it reaches every holder.
    static const std::shared_ptr<Material> material = std::make_shared<Material>("Sprites-Default", Shading::Sprite);
    return material;
}

TexturePtr Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

}  // namespace Korv
