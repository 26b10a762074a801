#pragma once
// Particle systems: a component that emits, moves, ages and kills particles,
// and a renderer that draws them as camera-facing quads. Time comes from the
// engine's frame (scaled, or unscaled when asked); Simulate advances a system
// by hand for tests and previews.
#include <cstdint>
#include <vector>

#include "core/Random.h"
#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Korv {

// A value drawn between two constants (equal ends give a constant).
struct ParticleRange {
    float min = 0, max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant is a range
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    // The largest value the range can give (the "constant max").
    float ConstantMax() const { return max > min ? max : min; }
};

enum class ParticleSimulationSpace { Local, World };
// Hierarchy: the object's world scale scales the system; Local: only its
// own scale; Shape: scale moves the emitter shape but not particle sizes.
enum class ParticleScalingMode { Hierarchy, Local, Shape };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSortMode { None, OldestInFront, YoungestInFront };
enum class ParticleShape { Point, Circle, Cone, Box };

struct Particle {
    Vector3 position;          // in the system's simulation space
    Vector3 velocity;          // units per second
    float startLifetime = 0;
    float remainingLifetime = 0;
    float startSize = 1;
    float rotation = 0;        // degrees
    float angularVelocity = 0; // degrees per second
    Color startColor = Color::White();
    std::uint32_t randomSeed = 0;
    // Updated every step from the lifetime modules.
    float size = 1;
    Color color = Color::White();
    int sheetFrame = 0;

    float Age() const { return startLifetime - remainingLifetime; }
    float NormalizedAge() const { return startLifetime > 0 ? Age() / startLifetime : 1.0f; }
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

class ParticleSystemRenderer;

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        ParticleRange startLifetime{5};
        ParticleRange startSpeed{5};
        ParticleRange startSize{1};
        ParticleRange startRotation{0};
        Color startColor = Color::White();
        // When set, each particle's start colour is a random blend of the two.
        bool randomBetweenColors = false;
        Color startColor2 = Color::White();
        float gravityModifier = 0;  // world units per second squared, downwards
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        ParticleScalingMode scalingMode = ParticleScalingMode::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        float rateOverTimeMultiplier = 1;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleShape shape = ParticleShape::Cone;
        float radius = 1;
        float angle = 25;  // cone half-angle in degrees around +y
        Vector2 boxSize{1, 1};
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::White();
        Color end = Color::White();
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1;
        float end = 1;
    };
    struct RotationOverLifetimeModule {
        bool enabled = false;
        ParticleRange angularVelocity{0};
    };
    // Cuts the texture into tilesX x tilesY frames (row by row from the
    // top-left) and plays `cycles` passes over a particle's life; or plays the
    // given sprites when set.
    struct TextureSheetAnimationModule {
        bool enabled = false;
        int tilesX = 1;
        int tilesY = 1;
        float cycles = 1;
        int startFrame = 0;
        std::vector<SpritePtr> sprites;
        int FrameCount() const { return sprites.empty() ? tilesX * tilesY : static_cast<int>(sprites.size()); }
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    TextureSheetAnimationModule textureSheetAnimation;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `seconds` now (restart: from time 0 with no particles).
    void Simulate(float seconds, bool withChildren = true, bool restart = false);
    // Emits `count` particles at once, even while stopped.
    void Emit(int count);

    // Playing: started and not stopped, or stopped with live particles left.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsEmitting() const { return emitting_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    float Time() const { return time_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // The rate-over-time multiplier the tweens drive.
    float GetRateOverTime() const { return emission.rateOverTimeMultiplier; }
    void SetRateOverTime(float multiplier) { emission.rateOverTimeMultiplier = multiplier; }

    // Copies up to `capacity` live particles; answers how many.
    int GetParticles(Particle* buffer, int capacity) const;
    const std::vector<Particle>& Particles() const { return particles_; }
    void SetParticles(const std::vector<Particle>& particles);

    // Same seed, same particles.
    void SetRandomSeed(std::uint32_t seed) { random_.Seed(seed); }

    // The renderer on the same object (added when the system wakes).
    ParticleSystemRenderer* GetRenderer() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Step(float dt);
    void EmitOne();
    void UpdateLifetimeValues(Particle& p);
    std::vector<ParticleSystem*> Systems(bool withChildren);

    std::vector<Particle> particles_;
    XorShift128 random_;
    float time_ = 0;
    float emitAccumulator_ = 0;
    std::vector<int> burstFired_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
};

class ParticleSystemRenderer : public Renderer {
public:
    // Optional picture of one particle; without it the material's texture
    // (or plain white) is used. Texture-sheet frames cut this picture.
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    ParticleSortMode SortMode() const { return sortMode_; }
    void SetSortMode(ParticleSortMode mode) { sortMode_ = mode; }

    // Shared additive particle material ("Particles/Additive").
    static const MaterialPtr& AdditiveMaterial();

    bool GetWorldBounds(RectF& bounds) const override;
    void Draw(DrawList& list) const override;

private:
    ParticleSystem* System() const;
    SpritePtr sprite_;
    ParticleSortMode sortMode_ = ParticleSortMode::None;
};

}  // namespace Korv
