/*
 * Turns the weather manager's events into fades. The manager view's Initialize prepares the
 * states, subscribes, then resumes the saved state or picks a new one by weight. A pick goes
 * through WeatherManager::SetState and comes back as StateChangedEvent, whose handler fades the
 * old state out and the new one in. The state runs a routine on game time that drives its parts'
 * tweens and ends in EnterStateNow or ExitStateNow, which set the final look.
 */
#include "island/WeatherViews.h"

#include <algorithm>

#include "core/Random.h"
#include "core/services/Timing.h"
#include "core/services/WaitForGameTimeSeconds.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "island/WeatherManager.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

// --- Component --------------------------------------------------------------

void WeatherStateComponentView::Setup(Tweening::Tweener* fadeTweener, Tweening::Tweener* activeTweener,
                                      ParticleSystem* particleSystem) {
    _fadeTweener = fadeTweener;
    _activeTweener = activeTweener;
    _particleSystem = particleSystem;
}

void WeatherStateComponentView::FadeIn(float offset) {
    if (auto* active = _activeTweener.Get()) active->StopIfPlaying();
    auto* fade = _fadeTweener.Get();
    if (!fade) return;
    fade->StopAndReset(false);
    // Clamped because the offset is measured against the state's longest fade: 3 seconds in, a
    // part with a 2 second fade starts at 2, its end.
    fade->PlayWithOffset(std::clamp(offset, 0.0f, fade->AnimationTime()));
}

void WeatherStateComponentView::FadeOut(float offset) {
    if (auto* active = _activeTweener.Get()) active->StopIfPlaying();
    auto* fade = _fadeTweener.Get();
    if (!fade) return;
    fade->StopAndReset(false);
    fade->PlayReverseWithOffset(offset);
}

void WeatherStateComponentView::Show() {
    // True leaves the fade at its end values, the shown look; Hide passes false for the start
    // values.
    if (auto* fade = _fadeTweener.Get()) fade->StopAndReset(true);
    if (auto* active = _activeTweener.Get()) active->PlayIfStopped();
}

void WeatherStateComponentView::Hide() {
    if (auto* active = _activeTweener.Get()) active->StopIfPlaying();
    if (auto* fade = _fadeTweener.Get()) fade->StopAndReset(false);
}

float WeatherStateComponentView::AnimationTime() const {
    auto* fade = _fadeTweener.Get();
    return fade ? fade->AnimationTime() : 0.0f;
}

bool WeatherStateComponentView::CanHide() const {
    auto* particles = _particleSystem.Get();
    return !particles || particles->ParticleCount() == 0;
}

// --- State ------------------------------------------------------------------

void WeatherStateView::Setup(std::vector<WeatherStateComponentView*> components, float minDuration,
                             float maxDuration, float weight) {
    _components = std::move(components);
    _minDuration = minDuration;
    _maxDuration = maxDuration;
    _weight = weight;
}

double WeatherStateView::Now() const { return _timing ? _timing->GameTime() : 0.0; }

void WeatherStateView::Initialize(const Timing* timing) {
    _timing = timing;
    _longestTweenDuration = 0.0;
    // The longest fade sets the wait for the whole state, so shorter parts finish within it;
    // without parts it stays 0.
    for (auto* c : _components) _longestTweenDuration = std::max(_longestTweenDuration, double(c->AnimationTime()));
    ExitStateNow();
}

void WeatherStateView::StopRoutines() {
    if (_fadeInRoutine.IsValid()) StopRoutine(_fadeInRoutine);
    if (_fadeOutRoutine.IsValid()) StopRoutine(_fadeOutRoutine);
    // Empty handles make IsEntering() and IsExiting() false again.
    _fadeInRoutine = Routine();
    _fadeOutRoutine = Routine();
}

void WeatherStateView::EnterStateAnimated(double startTime) {
    GetGameObject()->SetActive(true);
    StopRoutines();
    _fadeInRoutine = FadeInRoutine(startTime);
    StartRoutine(_fadeInRoutine);
}

Routine WeatherStateView::FadeInRoutine(double startTime) {
    // With a start at 100 and a longest fade of 4, the end is 104: at 101 the parts begin 1 second
    // in and the wait is 3; at 110 the fade is skipped.
    const double end = startTime + _longestTweenDuration;
    if (Now() < end) {
        // A state that started earlier resumes its fade at the time already passed.
        const float offset = static_cast<float>(std::max(0.0, Now() - startTime));
        for (auto* c : _components) c->FadeIn(offset);
        co_yield WaitForGameTimeSeconds(*_timing, end - Now());
    }
    _fadeInRoutine = Routine();
    EnterStateNow();
}

void WeatherStateView::ExitStateAnimated() {
    StopRoutines();
    _fadeOutRoutine = FadeOutRoutine();
    StartRoutine(_fadeOutRoutine);
}

// The object stays active through the fade and the wait for particles; until then
// EnterStateAnimated can still cancel the exit through StopRoutines.
Routine WeatherStateView::FadeOutRoutine() {
    for (auto* c : _components) c->FadeOut(0.0f);
    co_yield WaitForGameTimeSeconds(*_timing, _longestTweenDuration);
    // Live particles die out before the state goes.
    co_yield WaitUntil([this] {
        return std::all_of(_components.begin(), _components.end(), [](auto* c) { return c->CanHide(); });
    });
    _fadeOutRoutine = Routine();
    ExitStateNow();
}

void WeatherStateView::EnterStateNow() {
    GetGameObject()->SetActive(true);
    for (auto* c : _components) c->Show();
}

void WeatherStateView::ExitStateNow() {
    for (auto* c : _components) c->Hide();
    GetGameObject()->SetActive(false);
}

float WeatherStateView::GetDuration() const { return Random::Range(_minDuration, _maxDuration); }

// --- Manager ----------------------------------------------------------------

double WeatherManagerView::Now() const { return _timing ? _timing->GameTime() : 0.0; }

void WeatherManagerView::Initialize(WeatherManager* weatherManager, const Timing* timing) {
    _weatherManager = weatherManager;
    _timing = timing;
    for (std::size_t i = 0; i < _states.size(); ++i) _weightedStateIndices.Add(static_cast<int>(i), _states[i]->Weight());
    // Must come before the resume below: it stores the clock that the fade routines dereference,
    // and it hides the state, which would undo an entry already begun.
    for (auto* state : _states) state->Initialize(timing);
    // Listening first: a state chosen right here must reach the view too.
    _enabledChanged = _weatherManager->IsEnabledChangedEvent.Subscribe([this](bool on) { OnIsEnabledChanged(on); });
    _stateChanged = _weatherManager->StateChangedEvent.Subscribe([this](int i) { OnStateChanged(i); });
    _stateExpired = _weatherManager->StateExpiredEvent.Subscribe([this] { OnStateExpired(); });
    if (_weatherManager->IsEnabled()) {
        // A saved state that has run out is replaced at once; otherwise it is entered with its
        // saved start time, so a finished fade is not replayed.
        if (_weatherManager->IsStateExpired())
            OnStateExpired();
        else
            OnStateChanged(_weatherManager->CurrentStateIndex());
    }
}

void WeatherManagerView::ChangeState() {
    if (!_weatherManager->IsEnabled() || _states.empty()) return;
    const int index = _weightedStateIndices.PickRandom();
    WeatherStateView* state = _states[static_cast<std::size_t>(index)];
    _weatherManager->SetState(index, Now(), Random::Range(state->MinDuration(), state->MaxDuration()));
}

void WeatherManagerView::OnStateChanged(int index) {
    // An index outside the list, such as 5 with four states, leaves the current state on screen.
    if (index < 0 || index >= static_cast<int>(_states.size())) return;
    // When the same state is picked again, the StopRoutines in its entry ends the fade-out begun
    // here.
    if (_currentState) _currentState->ExitStateAnimated();
    _currentState = _states[static_cast<std::size_t>(index)];
    _currentState->EnterStateAnimated(_weatherManager->StateStartTime());
}

void WeatherManagerView::OnStateExpired() {
    if (_currentState) {
        _currentState->ExitStateAnimated();
        // Cleared so that the OnStateChanged following a new pick does not start the same exit a
        // second time.
        _currentState = nullptr;
    }
    ChangeState();
}

// Switching off reuses the expiry path: the current state fades out, and ChangeState picks nothing
// as long as IsEnabled() already reports false.
void WeatherManagerView::OnIsEnabledChanged(bool active) {
    if (active)
        ChangeState();
    else
        OnStateExpired();
}

void WeatherManagerView::OnDestroy() {
    // The handlers capture this, so they must not outlive the view.
    _enabledChanged.Reset();
    _stateChanged.Reset();
    _stateExpired.Reset();
}

}  // namespace Korv
