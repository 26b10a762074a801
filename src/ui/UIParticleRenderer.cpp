/*
 * Copies the live particles of a particle system into a UI mesh, one textured quad for each.
 * Initialize takes over the system, picks the material and texture and sizes the particle buffer;
 * LateUpdate marks the graphic dirty while there is something to draw or clear, and OnPopulateMesh
 * then fills the mesh from the buffer. Initialize runs from Awake and again when the material or
 * sprite changes.
 */
#include "ui/UIParticleRenderer.h"

#include <cmath>
#include <numbers>

#include "core/Log.h"
#include "engine/GameObject.h"

namespace Korv {

void UIParticleRenderer::Awake() {
    UI::MaskableGraphic::Awake();
    if (!Initialize()) SetEnabled(false);
}

const Texture* UIParticleRenderer::MainTexture() const {
    return _currentTexture ? _currentTexture.get() : UI::MaskableGraphic::MainTexture();
}

bool UIParticleRenderer::Initialize() {
    ParticleSystem* system = _particleSystem.Get();
    if (!system) return false;

    auto& main = system->main;
    // The cap bounds both the buffer and the mesh: 14000 quads make 56000 vertices and 84000
    // indices.
    if (main.maxParticles > MaxParticleCount) main.maxParticles = MaxParticleCount;
    main.scalingMode = ParticleScalingMode::Hierarchy;

    if (system->textureSheetAnimation.enabled) {
        system->textureSheetAnimation.enabled = false;
        Log::Warning("Texture Sheet Animation is not (yet) supported by the UIParticleRenderer.");
    }

    if (ParticleSystemRenderer* own = system->GetRenderer()) {
        // Only this graphic draws the particles.
        own->SetEnabled(false);
        own->SetSharedMaterial(nullptr);
    }

    if (!HasOwnMaterial()) {
        // The additive particle material stands in for the platform's
        // additive particle shader.
        MaterialPtr material = ParticleSystemRenderer::AdditiveMaterial()->Clone();
        // The clone belongs to this graphic, so renaming it leaves the shared additive material
        // untouched.
        material->SetName("UIParticleRenderer (Additive)");
        SetMaterial(material);
    }

    // Read back after a possible SetMaterial, so that LateUpdate compares against the material now
    // in use and does not initialize again every frame.
    _currentMaterial = GetMaterial();
    _currentSprite = _particleSprite;
    _currentTexture.reset();
    if (_particleSprite && _particleSprite->GetTexture()) {
        _currentTexture = _particleSprite->GetTexture();
        float u0, v0, u1, v1;
        _particleSprite->TextureCoords(u0, v0, u1, v1);
        // v1 goes into yMin and v0 into yMax because yMin holds the bottom edge; the whole texture
        // in the other branch is {0, 1, 1, 0} for the same reason.
        _imageUV = {u0, v1, u1, v0};
    } else {
        _imageUV = {0, 1, 1, 0};
        if (_currentMaterial->HasTexture(Material::MainTextureName))
            _currentTexture = _currentMaterial->GetTexture(Material::MainTextureName);
    }
    if (!_currentTexture) _currentTexture = Texture::White();

    const auto capacity = static_cast<std::size_t>(std::max(0, main.maxParticles));
    // OnPopulateMesh passes this buffer's size as the limit to GetParticles, so its size decides
    // how many particles can be drawn.
    if (_particles.size() != capacity) _particles.assign(capacity, Particle{});
    return true;
}

void UIParticleRenderer::LateUpdate() {
    ParticleSystem* system = _particleSystem.Get();
    if (!system) return;
    // Particles still alive after emission ended keep moving, and the frame
    // after the last one died clears them from the mesh.
    const bool hasParticles = system->IsAlive();
    if (hasParticles || _hadParticles) SetAllDirty();
    _hadParticles = hasParticles;
    if (GetMaterial() != _currentMaterial || _particleSprite != _currentSprite) Initialize();
}

void UIParticleRenderer::OnPopulateMesh(UI::VertexHelper& vh) {
    vh.Clear();
    GameObject* go = GetGameObject();
    ParticleSystem* system = _particleSystem.Get();
    if (!go || !go->ActiveInHierarchy() || !system) return;

    const int count = system->GetParticles(_particles.data(), static_cast<int>(_particles.size()));
    const bool worldSpace = system->main.simulationSpace == ParticleSimulationSpace::World;
    float divideBy = 1;
    if (system->main.scalingMode == ParticleScalingMode::Shape) {
        // Without a canvas there is no scale to undo.
        UI::Canvas* canvas = GetCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
        if (scale > 0) divideBy = scale;
    }
    vh.Vertices().reserve(static_cast<std::size_t>(count) * 4);
    vh.Indices().reserve(static_cast<std::size_t>(count) * 6);

    // The corners run bottom left, top left, top right, bottom right. The positions set in the
    // loop must keep this order, or the image would be twisted.
    _quad[0].uv0 = {_imageUV.xMin, _imageUV.yMin};
    _quad[1].uv0 = {_imageUV.xMin, _imageUV.yMax};
    _quad[2].uv0 = {_imageUV.xMax, _imageUV.yMax};
    _quad[3].uv0 = {_imageUV.xMax, _imageUV.yMin};
    // The minus sign makes positive degrees turn clockwise with y up: a rotation of 90 becomes
    // -pi/2.
    constexpr float toRadians = -std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count; ++i) {
        const Particle& particle = _particles[static_cast<std::size_t>(i)];
        // World positions are brought into this object's local space, where the mesh is built;
        // other positions are used as they are.
        Vector3 position = worldSpace ? go->InverseTransformPoint(particle.position) : particle.position;
        Vector2 p = position.XY() / divideBy;
        const float angle = particle.rotation * toRadians;
        const Color32 color = particle.color.ToColor32();
        const float s = particle.size * 0.5f;
        for (auto& v : _quad) v.color = color;
        if (angle == 0) {
            _quad[0].position = {p.x - s, p.y - s, 0};
            _quad[1].position = {p.x - s, p.y + s, 0};
            _quad[2].position = {p.x + s, p.y + s, 0};
            _quad[3].position = {p.x + s, p.y - s, 0};
        } else {
            const Vector2 r = Vector2{std::cos(angle), std::sin(angle)} * s;
            const Vector2 u = Vector2{std::cos(angle + std::numbers::pi_v<float> / 2),
                                      std::sin(angle + std::numbers::pi_v<float> / 2)} *
                              s;
            // r and u are the turned right and up axes at half the particle's size. At a rotation
            // of 90, r is (0, -s) and u is (s, 0), so the bottom left corner a lands at p + (-s,
            // s).
            const Vector2 a = p - r - u, b = p - r + u, c = p + r + u, d = p + r - u;
            _quad[0].position = {a.x, a.y, 0};
            _quad[1].position = {b.x, b.y, 0};
            _quad[2].position = {c.x, c.y, 0};
            _quad[3].position = {d.x, d.y, 0};
        }
        vh.AddUIVertexQuad(_quad);
    }
}

}  // namespace Korv
