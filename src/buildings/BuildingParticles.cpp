/*
 * Plays a pair of particle effects around a building, once or repeatedly at random intervals. The
 * timed Play records the waits and starts a routine, which calls the plain Play for each burst;
 * that one makes the effects first if a builder is still pending. The looping flag outlives the
 * routine, so disabling stops the bursts and enabling resumes them.
 */
#include "buildings/BuildingParticles.h"

#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Korv {

void BuildingParticles::SetParticles(ParticleSystem* background, ParticleSystem* foreground) {
    _backgroundParticles = background;
    _foregroundParticles = foreground;
}

void BuildingParticles::BuildParticles() {
    if (!_builder) return;
    // Taken out before the call, so one builder runs once, and cleared by hand because a
    // moved-from std::function may still hold something.
    ParticlesBuilder builder = std::move(_builder);
    _builder = nullptr;
    auto [background, foreground] = builder(GetGameObject());
    SetParticles(background, foreground);
    // An order set before the effects existed is applied now.
    if (_sortingOrderSet) SetSortingOrder(_sortingOrder);
}

void BuildingParticles::Initialize(const GridSize& size) {
    GetGameObject()->SetLocalScale({static_cast<float>(size.u), static_cast<float>(size.v), 1.0f});
}

void BuildingParticles::Play() {
    BuildParticles();
    if (auto* p = _backgroundParticles.Get()) p->Play();
    if (auto* p = _foregroundParticles.Get()) p->Play();
    FirePlayedEvent();
}

void BuildingParticles::Play(float minWaitTime, float maxWaitTime) {
    _looping = true;
    _minWaitTime = minWaitTime;
    _maxWaitTime = maxWaitTime;
    StartPlayRoutine();
}

// Ends the loop only; neither effect is told to stop, so a burst under way is left alone.
void BuildingParticles::Stop() {
    _looping = false;
    StopPlayRoutine();
}

void BuildingParticles::SetSortingOrder(int sortingOrder) {
    _sortingOrder = sortingOrder;
    _sortingOrderSet = true;
    // For order 10 the background draws at 9 and the foreground at 11.
    if (auto* p = _backgroundParticles.Get())
        if (auto* r = p->GetRenderer()) r->SetSortingOrder(sortingOrder - 1);
    if (auto* p = _foregroundParticles.Get())
        if (auto* r = p->GetRenderer()) r->SetSortingOrder(sortingOrder + 1);
}

void BuildingParticles::StartPlayRoutine() {
    // A running loop keeps the waits it started with.
    if (!GetGameObject()->ActiveInHierarchy() || _playRoutine.IsRunning()) return;
    _playRoutine = StartRoutine(PlayRoutine(_minWaitTime, _maxWaitTime));
}

void BuildingParticles::StopPlayRoutine() {
    if (_playRoutine.IsRunning()) StopRoutine(_playRoutine);
    _playRoutine = RoutineHandle();
}

Routine BuildingParticles::PlayRoutine(float minWaitTime, float maxWaitTime) {
    while (true) {
        // The wait comes first, so a loop begins with a pause, not a burst.
        co_yield WaitForSeconds{Random::Range(minWaitTime, maxWaitTime)};
        Play();
    }
}

void BuildingParticles::OnEnable() {
    if (_looping) StartPlayRoutine();
}

void BuildingParticles::OnDisable() {
    StopPlayRoutine();
}

}  // namespace Korv
