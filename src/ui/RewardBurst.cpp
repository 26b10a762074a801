#include "ui/RewardBurst.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Controls.h"
#include "ui/SpawnedParticles.h"
#include "ui/UIParticleRenderer.h"

namespace Korv::Kit {

SpawnedParticles* RewardBurst(GameObject* parent, const std::string& name, Color tint, SpritePtr sparkle) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, {10, 10});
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
    system->emission.rateOverTime = 0;
    system->emission.bursts.push_back(ParticleBurst{0, 24, 1, 0.01f});
    system->shape.shape = ParticleShape::Circle;
    system->shape.radius = 20;
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.start = tint;
    system->colorOverLifetime.end = Color(tint.r, tint.g, tint.b, 0);
    auto* renderer = object->AddComponent<UIParticleRenderer>();
    renderer->SetParticleSystem(system);
    renderer->SetParticleSprite(std::move(sparkle));
    renderer->SetRaycastTarget(false);
    object->SetActive(true);
    auto* spawned = object->AddComponent<SpawnedParticles>();
    spawned->SetParticleSystems({system});
    spawned->Play();
    return spawned;
}

}  // namespace Korv::Kit
