#pragma once
// A building's small effect: one particle effect behind the building and one
// in front, played once or in a loop with a random pause before every burst.
// The loop runs only while the component is active in the scene and comes
// back with its waits when it is active again.
//
// The effects may be made at the first burst instead: a building waits
// twenty seconds or more before its first, and most are closed before.
#include <functional>
#include <utility>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "island/GridSize.h"

namespace Korv {

class ParticleSystem;

class BuildingParticles : public Component {
public:
    // Design data; either may be absent.
    void SetParticles(ParticleSystem* background, ParticleSystem* foreground);
    // Makes the (background, foreground) effects under the given object.
    using ParticlesBuilder = std::function<std::pair<ParticleSystem*, ParticleSystem*>(GameObject* parent)>;
    void SetParticlesBuilder(ParticlesBuilder builder) { _builder = std::move(builder); }
    bool ParticlesBuilt() const { return !_builder; }
    ParticleSystem* Background() const { return _backgroundParticles.Get(); }
    ParticleSystem* Foreground() const { return _foregroundParticles.Get(); }

    void Initialize(const GridSize& size);
    void Play();
    void Play(float minWaitTime, float maxWaitTime);
    void Stop();
    void SetSortingOrder(int sortingOrder);

    bool IsLooping() const { return _looping; }
    bool IsRoutineRunning() const { return _playRoutine.IsRunning(); }
    float MinWaitTime() const { return _minWaitTime; }
    float MaxWaitTime() const { return _maxWaitTime; }

    Event<> PlayedEvent;
    void FirePlayedEvent() { PlayedEvent.Fire(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartPlayRoutine();
    void StopPlayRoutine();
    Routine PlayRoutine(float minWaitTime, float maxWaitTime);
    void BuildParticles();

    WeakRef<ParticleSystem> _backgroundParticles;
    WeakRef<ParticleSystem> _foregroundParticles;
    ParticlesBuilder _builder;
    // Kept for effects made later.
    int _sortingOrder = 0;
    bool _sortingOrderSet = false;
    bool _looping = false;
    float _minWaitTime = 0, _maxWaitTime = 0;
    RoutineHandle _playRoutine;
};

}  // namespace Korv
