#pragma once
// How a renderer's pixels are shaded. SDL has no programmable shaders, so each
// shading kind is made from what it does have: per-vertex colour modulation,
// the standard blend modes and cached derived textures (greyscale, white
// silhouette). Materials are shared; a renderer that changes its own colour or
// texture offset first takes an instance of its own (Renderer::MaterialInstance).
#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace Korv {

enum class Shading {
    Sprite,      // texture x vertex colour x material colour, alpha blended
    Greyscale,   // as Sprite, from the greyscale copy of the texture, the colours greyed too
    GreyscaleTint,  // the greyscale copy of the texture x the colours as they are
    AddColor,    // the sprite, then the colour added where the sprite is opaque
    Silhouette,  // a flat shape of the colour with the sprite's alpha
    Additive,    // texture x colour added to what is behind (particles, glows)
    Multiply,    // darkens what is behind by the texture x colour
};

class Material {
public:
    static constexpr const char* MainTextureName = "_MainTex";

    explicit Material(std::string name = "Sprite", Shading shading = Shading::Sprite)
        : name_(std::move(name)), shading_(shading) {}

    // The default sprite material, shared by every renderer without one.
    static const std::shared_ptr<Material>& Default();
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Shading GetShading() const { return shading_; }
    void SetShading(Shading shading) { shading_ = shading; }

    // Multiplies the vertex colours; for AddColor it is the colour added.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    // The main texture's offset and scale in texture points; with a Repeat
    // texture an offset scrolls the picture and wraps around.
    Vector2 MainTextureOffset() const { return offset_; }
    void SetMainTextureOffset(Vector2 offset) { offset_ = offset; }
    Vector2 MainTextureScale() const { return scale_; }
    void SetMainTextureScale(Vector2 scale) { scale_ = scale; }

    // Named textures and numbers a mesh renderer's material carries. The
    // texture that is drawn is the one under SampledTexture() ("_MainTex"
    // unless a material samples another slot, as the grid overlay does).
    void SetTexture(const std::string& name, TexturePtr texture) { textures_[name] = std::move(texture); }
    TexturePtr GetTexture(const std::string& name) const;
    bool HasTexture(const std::string& name) const { return textures_.count(name) != 0; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    TexturePtr MainTexture() const { return GetTexture(sampled_); }
    void SetMainTexture(TexturePtr texture) { SetTexture(sampled_, std::move(texture)); }
    const std::string& SampledTexture() const { return sampled_; }
    void SetSampledTexture(std::string name) { sampled_ = std::move(name); }

private:
    std::string name_;
    Shading shading_;
    Color color_ = Color::White();
    Vector2 offset_{0, 0};
    Vector2 scale_{1, 1};
    std::string sampled_ = MainTextureName;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, float> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Korv
