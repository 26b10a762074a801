#pragma once
// Plays a set of particle systems once and destroys its object when the
// longest of them is done.
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/ParticleSystem.h"

namespace Korv {

class SpawnedParticles : public Component {
public:
    void Play();
    // Every renderer takes the sorting order first.
    void Play(int sortingOrder);

    // The largest duration plus maximum start lifetime over the systems;
    // the lowest float without systems.
    float LongestDuration() const;

    std::vector<ParticleSystem*> ParticleSystems() const;
    // Authored settings.
    void SetParticleSystems(const std::vector<ParticleSystem*>& systems);
    void SetParticleRenderers(const std::vector<ParticleSystemRenderer*>& renderers);

private:
    static Routine DestroyAfter(GameObject* object, double seconds);

    std::vector<WeakRef<ParticleSystem>> _particleSystems;
    std::vector<WeakRef<ParticleSystemRenderer>> _particleRenderers;
};

}  // namespace Korv
