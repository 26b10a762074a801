#pragma once
// Draws the particles of a particle system as quads inside the UI, so that
// effects sort and mask with the UI around them. The system's own renderer
// is switched off; this graphic rebuilds its mesh every frame the system
// has particles.
#include <vector>

#include "engine/WeakRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace Korv {

class UIParticleRenderer : public UI::MaskableGraphic {
public:
    static constexpr int MaxParticleCount = 14000;

    // Texture rectangle in texture points: x from the left, y of the bottom
    // edge (min) and of the top edge (max).
    struct UVRect {
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        friend bool operator==(const UVRect&, const UVRect&) = default;
    };

    const Texture* MainTexture() const override;

    // Authored settings.
    void SetParticleSystem(ParticleSystem* system) { _particleSystem = system; }
    ParticleSystem* GetParticleSystem() const { return _particleSystem.Get(); }
    void SetParticleSprite(SpritePtr sprite) { _particleSprite = std::move(sprite); }
    const SpritePtr& ParticleSprite() const { return _particleSprite; }

    // Takes the system over and prepares the texture; false without a system.
    bool Initialize();

    const UVRect& ImageUV() const { return _imageUV; }
    const TexturePtr& CurrentTexture() const { return _currentTexture; }
    const MaterialPtr& CurrentMaterial() const { return _currentMaterial; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnPopulateMesh(UI::VertexHelper& vh) override;

private:
    WeakRef<ParticleSystem> _particleSystem;
    SpritePtr _particleSprite;
    std::vector<Particle> _particles;
    UI::UIVertex _quad[4];
    MaterialPtr _currentMaterial;
    SpritePtr _currentSprite;
    TexturePtr _currentTexture;
    UVRect _imageUV;
    bool _hadParticles = false;
};

}  // namespace Korv
