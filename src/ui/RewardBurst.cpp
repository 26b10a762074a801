/*
 * Builds two one-shot particle effects in code and starts them. Both follow the same order: create
 * an inactive object, configure the particle system and its UI renderer, activate it, then add the
 * SpawnedParticles that plays the system. They differ in where they live: the reward burst sits
 * under the caller's parent, while the confetti brings its own canvas.
 */
#include "ui/RewardBurst.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Controls.h"
#include "ui/SpawnedParticles.h"
#include "ui/UIParticleRenderer.h"

namespace Korv::Kit {

SpawnedParticles* RewardBurst(GameObject* parent, const std::string& name, Color tint, SpritePtr sparkle) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, {10, 10});
    // Inactive while the components are added and configured, so they first become active with
    // their final settings.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->main.loop = false;
    system->main.duration = 0.6f;
    system->main.playOnAwake = false;
    system->main.startLifetime = ParticleRange{0.5f, 0.9f};
    system->main.startSpeed = ParticleRange{160, 320};
    system->main.startSize = ParticleRange{18, 34};
    system->main.startColor = tint;
    system->main.maxParticles = 40;
    // Nothing is emitted over time; the particles all come from the burst, whose 24 stay under the
    // cap of 40.
    system->emission.rateOverTime = 0;
    system->emission.bursts.push_back(ParticleBurst{0, 24, 1, 0.01f});
    system->shape.shape = ParticleShape::Circle;
    system->shape.radius = 20;
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.start = tint;
    // Same colour with zero alpha, so a sparkle fades out without changing hue.
    system->colorOverLifetime.end = Color(tint.r, tint.g, tint.b, 0);
    auto* renderer = object->AddComponent<UIParticleRenderer>();
    renderer->SetParticleSystem(system);
    renderer->SetParticleSprite(std::move(sparkle));
    // The effect is decoration and must not catch clicks meant for the controls beneath it.
    renderer->SetRaycastTarget(false);
    object->SetActive(true);
    auto* spawned = object->AddComponent<SpawnedParticles>();
    spawned->SetParticleSystems({system});
    spawned->Play();
    return spawned;
}

SpawnedParticles* Confetti(SpritePtr piece) {
    // Above the popups' canvases.
    GameObject* canvas = UI::Controls::CreateCanvas("Confetti", UI::RenderMode::ScreenSpaceOverlay, 500);
    GameObject* object = UI::Controls::CreateUIObject("ConfettiFountain", canvas, {10, 10});
    // Anchored to the middle of the canvas's bottom edge and 20 units below it, so the pieces rise
    // into view from outside the screen.
    UI::RectTransform::Of(object)->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, -20}, {10, 10});
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->main.loop = false;
    system->main.duration = 0.5f;
    system->main.playOnAwake = false;
    system->main.startLifetime = ParticleRange{2.0f, 2.8f};
    system->main.startSpeed = ParticleRange{650, 980};
    system->main.startSize = ParticleRange{14, 24};
    system->main.startRotation = ParticleRange{0, 360};
    system->main.randomBetweenColors = true;
    system->main.startColor = Color(0.95f, 0.2f, 0.3f, 1);
    system->main.startColor2 = Color(1, 0.85f, 0.1f, 1);
    // 9.81 times 55 is about 540. A piece sent straight up at 980 climbs about 980 * 980 / (2 *
    // 540) = 889 units in 1.8 seconds, one at 650 about 391, so with lifetimes from 2 seconds even
    // the fastest have begun to fall before they vanish.
    system->main.gravityModifier = 55;  // about 540 canvas units a second squared
    system->main.maxParticles = 160;
    system->emission.rateOverTime = 0;
    system->emission.bursts.push_back(ParticleBurst{0, 90, 1, 0.01f});
    // A second wave at 0.25 seconds, within the 0.5 second duration. Together the waves make 90 +
    // 60 = 150 pieces, under the cap of 160; raising either count means checking that cap.
    system->emission.bursts.push_back(ParticleBurst{0.25f, 60, 1, 0.01f});
    system->shape.shape = ParticleShape::Cone;
    system->shape.radius = 160;
    system->shape.angle = 32;
    system->rotationOverLifetime.enabled = true;
    system->rotationOverLifetime.angularVelocity = ParticleRange{-360, 360};
    auto* renderer = object->AddComponent<UIParticleRenderer>();
    renderer->SetParticleSystem(system);
    // Made on the first call and shared by later ones, which copy the pointer; it is used only
    // when the caller passes no sprite.
    static SpritePtr strip = UI::Controls::MakeRoundedSprite(16, 2, 0, Color::White(), Color::White(), "ConfettiPiece");
    renderer->SetParticleSprite(piece ? std::move(piece) : strip);
    renderer->SetRaycastTarget(false);
    object->SetActive(true);
    // On the canvas: the whole of it goes when the pieces have fallen.
    auto* spawned = canvas->AddComponent<SpawnedParticles>();
    spawned->SetParticleSystems({system});
    spawned->Play();
    return spawned;
}

}  // namespace Korv::Kit
