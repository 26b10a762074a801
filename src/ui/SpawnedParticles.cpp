/*
 * Starts the particle systems together, then schedules the destruction of the owning object for
 * when the longest one should be over. The systems and renderers are held weakly, and those
 * already gone are skipped. The wait is computed once, when Play is called.
 */
#include "ui/SpawnedParticles.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"

namespace Korv {

std::vector<ParticleSystem*> SpawnedParticles::ParticleSystems() const {
    std::vector<ParticleSystem*> systems;
    for (const auto& ref : _particleSystems)
        if (ParticleSystem* system = ref.Get()) systems.push_back(system);
    return systems;
}

void SpawnedParticles::SetParticleSystems(const std::vector<ParticleSystem*>& systems) {
    _particleSystems.clear();
    for (ParticleSystem* system : systems) _particleSystems.emplace_back(system);
}

void SpawnedParticles::SetParticleRenderers(const std::vector<ParticleSystemRenderer*>& renderers) {
    _particleRenderers.clear();
    for (ParticleSystemRenderer* renderer : renderers) _particleRenderers.emplace_back(renderer);
}

// A system with duration 2 and maximum start lifetime 1.5 counts 3.5, since a particle born at the
// very end still lives out its time.
float SpawnedParticles::LongestDuration() const {
    float longest = std::numeric_limits<float>::lowest();
    for (ParticleSystem* system : ParticleSystems())
        longest = std::max(longest, system->main.duration + system->main.startLifetime.ConstantMax());
    return longest;
}

void SpawnedParticles::Play(int sortingOrder) {
    for (const auto& ref : _particleRenderers)
        if (ParticleSystemRenderer* renderer = ref.Get()) renderer->SetSortingOrder(sortingOrder);
    Play();
}

void SpawnedParticles::Play() {
    for (ParticleSystem* system : ParticleSystems()) system->Play();
    GameObject* object = GetGameObject();
    if (!object) return;
    const float longest = LongestDuration();
    // Also taken when no system is left: the lowest float is below zero, so the object goes at
    // once.
    if (longest <= 0) {
        GameObject::Destroy(object);
        return;
    }
    StartRoutine(DestroyAfter(object, longest).Named("SpawnedParticles.DestroyAfter"));
}

Routine SpawnedParticles::DestroyAfter(GameObject* object, double seconds) {
    // The object may be destroyed by other code during the wait; a raw pointer would then dangle.
    WeakRef<GameObject> target = object;
    co_yield WaitForSeconds{seconds};
    GameObject::Destroy(target.Get());
}

}  // namespace Korv
