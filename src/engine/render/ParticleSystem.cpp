/*
 * Runs particle effects from birth to drawing. Update and Simulate cut the elapsed time into short
 * steps for Step, which ages and moves the living particles before it emits new ones through
 * EmitOne. Emission and playing are tracked apart: when a non-looping run reaches its duration it
 * stops emitting, but still counts as playing until its last particle is gone. Random values come
 * from random_ in a fixed order, so a seed repeats a run given the same settings and steps. The
 * renderer only reads the particles and submits them as one batch of quads.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Affine.h"
#include "engine/render/DrawList.h"

namespace Korv {

namespace {

constexpr float DegToRad = 3.14159265358979323846f / 180.0f;
// Long frames are cut into steps so bursts and deaths land in order.
constexpr float MaxStep = 1.0f / 30.0f;

// Equal ends return without touching the random sequence, so turning a constant into a range
// shifts the values drawn after it. The ends may come in either order.
float Draw(XorShift128& random, const ParticleRange& range) {
    if (range.max == range.min) return range.min;
    return random.Range(std::min(range.min, range.max), std::max(range.min, range.max));
}

// Counter-clockwise with y up: {1, 0} turned by 90 degrees becomes {0, 1}.
Vector2 Rotate(Vector2 v, float degrees) {
    float cs = std::cos(degrees * DegToRad), sn = std::sin(degrees * DegToRad);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

// Only the x scale counts, without its sign, so a mirrored object does not turn its particles
// inside out.
float ScaleOf(const GameObject* object, ParticleScalingMode mode) {
    if (object == nullptr || mode == ParticleScalingMode::Shape) return 1.0f;
    Vector3 s = mode == ParticleScalingMode::Hierarchy ? object->WorldScale() : object->LocalScale();
    return std::fabs(s.x);
}

}  // namespace

ParticleSystem::ParticleSystem()
    : random_(static_cast<std::uint32_t>(Random::Range(0, INT_MAX))) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
    GameObject* object = GetGameObject();
    if (object && object->GetComponent<ParticleSystemRenderer>() == nullptr)
        object->AddComponent<ParticleSystemRenderer>();
    // Play(false) leaves child systems to their own playOnAwake.
    if (main.playOnAwake) Play(false);
}

ParticleSystemRenderer* ParticleSystem::GetRenderer() const {
    const GameObject* object = GetGameObject();
    return object ? object->GetComponent<ParticleSystemRenderer>() : nullptr;
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren || GetGameObject() == nullptr) return {this};
    return GetGameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren)) {
        // Lifting a pause keeps the time, the fraction waiting to be emitted and the burst counts.
        if (s->paused_) {
            s->paused_ = false;
            continue;
        }
        if (s->playing_) continue;
        s->playing_ = true;
        s->emitting_ = true;
        s->time_ = 0;
        s->emitAccumulator_ = 0;
        s->burstFired_.assign(s->emission.bursts.size(), 0);
    }
}

// Particles left alive go on ageing, since Update keeps stepping until none remain.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* s : Systems(withChildren)) {
        s->playing_ = false;
        s->emitting_ = false;
        s->paused_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s->particles_.clear();
    }
}

// An idle system is not marked paused; otherwise the next Play would only lift the pause and not
// start it.
void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren))
        if (s->playing_ || !s->particles_.empty()) s->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren)) s->particles_.clear();
}

// Steps run here even while paused, and simulationSpeed is not applied to `seconds`. A restart
// clears playing_ and the particles so that the Play below begins again at time 0.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (ParticleSystem* s : Systems(withChildren)) {
        if (restart) {
            s->particles_.clear();
            s->playing_ = false;
            s->paused_ = false;
        }
        if (!s->playing_ && s->particles_.empty()) s->Play(false);
        float left = std::max(0.0f, seconds);
        while (left > 0) {
            float dt = std::min(left, MaxStep);
            s->Step(dt);
            left -= dt;
        }
    }
}

void ParticleSystem::Update() {
    if (paused_ || (!playing_ && particles_.empty())) return;
    float dt = main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    dt *= main.simulationSpeed;
    // A frame of 0.05 s runs as steps of about 0.033 and 0.017; a zero or negative dt runs none.
    while (dt > 0) {
        float step = std::min(dt, MaxStep);
        Step(step);
        dt -= step;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit a new particle is dropped, not queued for later.
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    Particle p;
    Vector2 position{0, 0};
    Vector2 direction{0, 1};
    if (shape.enabled) {
        switch (shape.shape) {
            case ParticleShape::Point:
                break;
            case ParticleShape::Circle: {
                float angle = random_.Range(0.0f, 360.0f);
                // The square root spreads particles evenly over the area: a draw of 0.25 gives
                // half the radius, which encloses a quarter of the disc. A plain draw would crowd
                // the centre.
                float r = shape.radius * std::sqrt(random_.Range(0.0f, 1.0f));
                direction = Rotate({1, 0}, angle);
                position = direction * r;
                break;
            }
            case ParticleShape::Cone: {
                // The base is a line along x, 2 * radius wide, and the direction leans up to
                // `angle` degrees to either side of +y.
                position = {random_.Range(-shape.radius, shape.radius), 0};
                direction = Rotate({0, 1}, random_.Range(-shape.angle, shape.angle));
                break;
            }
            case ParticleShape::Box:
                position = {random_.Range(-0.5f, 0.5f) * shape.boxSize.x, random_.Range(-0.5f, 0.5f) * shape.boxSize.y};
                break;
        }
    }
    // The draws from here on share one sequence, so reordering them changes what a given seed
    // produces.
    float speed = Draw(random_, main.startSpeed);
    Vector2 velocity = direction * speed;
    // World particles take the object's transform once, at birth, and stay behind when it moves.
    // Local ones are transformed each time they are drawn.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        Affine2D m = Affine2D::Of(GetGameObject());
        if (main.scalingMode == ParticleScalingMode::Shape || main.scalingMode == ParticleScalingMode::Hierarchy) {
            position = m.Apply(position);
        } else {
            position = Rotate(position, GetGameObject() ? GetGameObject()->WorldRotation() : 0.0f) +
                       Vector2{m.tx, m.ty};
        }
        // Velocity is only turned, so the object's scale does not change the speed.
        velocity = Rotate(velocity, GetGameObject() ? GetGameObject()->WorldRotation() : 0.0f);
        p.position = {position.x, position.y, m.z};
    } else {
        p.position = {position.x, position.y, 0};
    }
    p.velocity = {velocity.x, velocity.y, 0};
    // The floor keeps the lifetime above zero, as it divides the age.
    p.startLifetime = std::max(1e-4f, Draw(random_, main.startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = Draw(random_, main.startSize);
    p.rotation = Draw(random_, main.startRotation);
    p.angularVelocity = rotationOverLifetime.enabled ? Draw(random_, rotationOverLifetime.angularVelocity) : 0.0f;
    p.startColor = main.randomBetweenColors
                       ? Color::Lerp(main.startColor, main.startColor2, random_.Range(0.0f, 1.0f))
                       : main.startColor;
    p.randomSeed = random_.NextUInt();
    // New particles miss the ageing pass of the step that emits them, so without this they would
    // be drawn with default size and colour.
    UpdateLifetimeValues(p);
    particles_.push_back(p);
}

// Values are worked out afresh from the start values, so nothing accumulates. With startSize 2 and
// a size going from 1 to 0, age 0.25 gives 2 * 0.75 = 1.5.
void ParticleSystem::UpdateLifetimeValues(Particle& p) {
    float age = std::clamp(p.NormalizedAge(), 0.0f, 1.0f);
    p.size = p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.start +
                                                           (sizeOverLifetime.end - sizeOverLifetime.start) * age
                                                     : 1.0f);
    p.color = colorOverLifetime.enabled
                  ? p.startColor * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, age)
                  : p.startColor;
    if (textureSheetAnimation.enabled) {
        int frames = std::max(1, textureSheetAnimation.FrameCount());
        // With 4 frames, 2 cycles and startFrame 0, age 0.6 gives floor(4.8) = 4, which wraps to
        // frame 0 of the second pass.
        int frame = textureSheetAnimation.startFrame +
                    static_cast<int>(std::floor(age * static_cast<float>(frames) * textureSheetAnimation.cycles));
        // The second modulo brings negative frames into range: -1 of 4 becomes 3.
        p.sheetFrame = ((frame % frames) + frames) % frames;
        // At age 1 a single pass over 4 frames would reach 4 and wrap to the first picture, so it
        // is held on the last.
        if (age >= 1.0f && textureSheetAnimation.cycles == 1.0f) p.sheetFrame = frames - 1;
    } else {
        p.sheetFrame = 0;
    }
}

// Deaths come before emission, so places freed in this step count towards maxParticles at once.
void ParticleSystem::Step(float dt) {
    // Age and move what is alive, keeping the spawn order.
    float gravity = main.gravityModifier * 9.81f;
    // Survivors are packed towards the front in place; kept never passes i, so no unread particle
    // is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        UpdateLifetimeValues(p);
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);

    if (playing_ && emitting_) {
        // The floor also lets the loop below end, since it subtracts the duration from `to` on
        // each pass.
        float duration = std::max(1e-4f, main.duration);
        float from = time_;
        float to = time_ + dt;
        auto emitSegment = [&](float a, float b) {
            (void)a;
            if (!emission.enabled) return;
            // The fraction is carried over: at a rate of 10, a step of 1/30 s adds 0.33, so a
            // particle comes about every third step.
            emitAccumulator_ += emission.rateOverTime * emission.rateOverTimeMultiplier * (b - a);
            int n = static_cast<int>(std::floor(emitAccumulator_));
            emitAccumulator_ -= static_cast<float>(n);
            // The number of bursts may change during play; the counts are then reset so that
            // indexing stays in range.
            if (burstFired_.size() != emission.bursts.size()) burstFired_.assign(emission.bursts.size(), 0);
            for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
                const ParticleBurst& burst = emission.bursts[i];
                int cycles = std::max(1, burst.cycles);
                // A burst at time 1 with interval 0.5 and 3 cycles fires at 1, 1.5 and 2. The
                // count, not the segment's start, prevents repeats, so a cycle that is overdue is
                // caught up.
                while (burstFired_[i] < cycles) {
                    float at = burst.time + static_cast<float>(burstFired_[i]) * burst.interval;
                    if (at >= b) break;
                    n += burst.count;
                    ++burstFired_[i];
                }
            }
            for (int k = 0; k < n; ++k) EmitOne();
        };
        // With duration 5, a step from 4.98 to 5.01 emits for 4.98 to 5, clears the burst counts,
        // and emits for 0 to 0.01 as the next loop. Without looping, time stops at 5 and the rest
        // is dropped.
        while (to >= duration) {
            emitSegment(from, duration);
            if (!main.loop) {
                time_ = duration;
                emitting_ = false;
                break;
            }
            to -= duration;
            from = 0;
            burstFired_.assign(emission.bursts.size(), 0);
        }
        if (emitting_) {
            emitSegment(from, to);
            time_ = to;
        }
    }
    // Only now can Play start a finished system afresh, as it skips one still marked playing.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// A negative capacity copies nothing and answers 0.
int ParticleSystem::GetParticles(Particle* buffer, int capacity) const {
    int n = std::min(capacity, static_cast<int>(particles_.size()));
    for (int i = 0; i < n; ++i) buffer[i] = particles_[static_cast<std::size_t>(i)];
    return std::max(0, n);
}

// Particles beyond maxParticles are cut from the end. Size, colour and frame stay as given until
// the next step.
void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
    particles_ = particles;
    if (static_cast<int>(particles_.size()) > main.maxParticles)
        particles_.resize(static_cast<std::size_t>(std::max(0, main.maxParticles)));
}

// ---- renderer ---------------------------------------------------------------

const MaterialPtr& ParticleSystemRenderer::AdditiveMaterial() {
    // Made on the first call and then shared by all callers.
    static const MaterialPtr material = std::make_shared<Material>("Particles/Additive", Shading::Additive);
    return material;
}

ParticleSystem* ParticleSystemRenderer::System() const {
    const GameObject* object = GetGameObject();
    return object ? object->GetComponent<ParticleSystem>() : nullptr;
}

bool ParticleSystemRenderer::GetWorldBounds(RectF& bounds) const {
    const ParticleSystem* system = System();
    if (system == nullptr || system->Particles().empty()) return false;
    const GameObject* object = GetGameObject();
    bool local = system->main.simulationSpace == ParticleSimulationSpace::Local;
    Affine2D m = Affine2D::Of(object);
    float scale = ScaleOf(object, system->main.scalingMode);
    // The limits start inside out, so the first particle sets all four.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Particle& p : system->Particles()) {
        Vector2 c = local ? m.Apply(p.position.XY()) : p.position.XY();
        // Half the diagonal covers any rotation of the quad.
        float r = std::fabs(p.size) * scale * 0.7072f;
        minX = std::min(minX, c.x - r);
        maxX = std::max(maxX, c.x + r);
        minY = std::min(minY, c.y - r);
        maxY = std::max(maxY, c.y + r);
    }
    bounds = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

void ParticleSystemRenderer::Draw(DrawList& list) const {
    const ParticleSystem* system = System();
    if (system == nullptr || system->Particles().empty()) return;
    const GameObject* object = GetGameObject();
    const Material& material = *SharedMaterial();
    TexturePtr texture = sprite_ ? sprite_->GetTexture() : material.MainTexture();
    // The picture is the sprite's, else the material's, else plain white.
    if (!texture) texture = Texture::White();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite_) sprite_->TextureCoords(u0, v0, u1, v1);
    const auto& sheet = system->textureSheetAnimation;
    bool local = system->main.simulationSpace == ParticleSimulationSpace::Local;
    Affine2D m = Affine2D::Of(object);
    float scale = ScaleOf(object, system->main.scalingMode);
    const auto& particles = system->Particles();
    std::size_t n = particles.size();
    WorldGeometry& g = list.Scratch();
    for (std::size_t k = 0; k < n; ++k) {
        // Spawn order draws the youngest last (in front); oldest-in-front
        // reverses it.
        const Particle& p = particles[sortMode_ == ParticleSortMode::OldestInFront ? n - 1 - k : k];
        Vector2 c = local ? m.Apply(p.position.XY()) : p.position.XY();
        float z = local ? m.z + p.position.z : p.position.z;
        // Half the size, because the corners lie on both sides of the centre.
        float s = p.size * scale * 0.5f;
        // Particle rotation turns clockwise, as the UI particle renderer has it.
        Vector2 rx = Rotate({s, 0}, -p.rotation), ry = Rotate({0, s}, -p.rotation);
        Vector3 corners[4] = {Vector3(c - rx - ry, z), Vector3(c + rx - ry, z), Vector3(c + rx + ry, z),
                              Vector3(c - rx + ry, z)};
        float a0 = u0, b0 = v0, a1 = u1, b1 = v1;
        const Texture* frameTexture = texture.get();
        if (sheet.enabled) {
            if (!sheet.sprites.empty()) {
                // The modulo keeps the index valid if the list has shrunk since the frame was
                // chosen. An empty entry leaves the whole picture's coordinates.
                const SpritePtr& frame = sheet.sprites[static_cast<std::size_t>(p.sheetFrame) % sheet.sprites.size()];
                if (frame) frame->TextureCoords(a0, b0, a1, b1);
                (void)frameTexture;
            } else {
                int tx = std::max(1, sheet.tilesX), ty = std::max(1, sheet.tilesY);
                // In a sheet of 4 by 2 tiles, frame 6 is column 2, row 1; over a full texture that
                // is u 0.5 to 0.75 and v 0.5 to 1.
                int col = p.sheetFrame % tx, row = (p.sheetFrame / tx) % ty;
                float du = (u1 - u0) / static_cast<float>(tx), dv = (v1 - v0) / static_cast<float>(ty);
                a0 = u0 + du * static_cast<float>(col);
                a1 = a0 + du;
                b0 = v0 + dv * static_cast<float>(row);
                b1 = b0 + dv;
            }
        }
        // The first two corners are the lower edge and take b1, because v grows downwards while
        // world y grows upwards.
        Vector2 uv[4] = {{a0, b1}, {a1, b1}, {a1, b0}, {a0, b0}};
        g.AddQuad(corners, uv, p.color);
    }
    // One submit carries one texture, so the sheet's sprites need to share the first one's.
    const Texture* drawTexture = texture.get();
    if (sheet.enabled && !sheet.sprites.empty() && sheet.sprites.front())
        drawTexture = sheet.sprites.front()->GetTexture().get();
    list.Submit(material, drawTexture, g);
}

}  // namespace Korv
