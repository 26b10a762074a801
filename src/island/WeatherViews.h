#pragma once
// The weather on screen: the island's weather view picks the next state by
// weight when one runs out and fades the states in and out; a state fades
// its parts, and an exiting state stays until its particles have died.
#include <vector>

#include "core/Event.h"
#include "core/WeightedList.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class ParticleSystem;
class Timing;
class WeatherManager;

// One visual part of a state.
class WeatherStateComponentView : public Component {
public:
    // Design data: the fade from hidden (start values) to shown (end values),
    // the optional animation while shown and the optional particle emitter.
    void Setup(Tweening::Tweener* fadeTweener, Tweening::Tweener* activeTweener = nullptr,
               ParticleSystem* particleSystem = nullptr);

    void FadeIn(float offset);
    void FadeOut(float offset);
    void Show();
    void Hide();
    float AnimationTime() const;
    // No emitter, or no live particle.
    bool CanHide() const;

private:
    WeakRef<Tweening::Tweener> _fadeTweener;
    WeakRef<Tweening::Tweener> _activeTweener;
    WeakRef<ParticleSystem> _particleSystem;
};

class WeatherStateView : public Component {
public:
    // Design data.
    void Setup(std::vector<WeatherStateComponentView*> components, float minDuration, float maxDuration,
               float weight);

    void Initialize(const Timing* timing);
    void EnterStateAnimated(double startTime);
    void ExitStateAnimated();
    void EnterStateNow();
    void ExitStateNow();
    // Seconds, both ends included.
    float GetDuration() const;
    float Weight() const { return _weight; }
    float MinDuration() const { return _minDuration; }
    float MaxDuration() const { return _maxDuration; }
    double LongestTweenDuration() const { return _longestTweenDuration; }
    bool IsEntering() const { return _fadeInRoutine.IsValid(); }
    bool IsExiting() const { return _fadeOutRoutine.IsValid(); }

private:
    Routine FadeInRoutine(double startTime);
    Routine FadeOutRoutine();
    void StopRoutines();
    double Now() const;

    std::vector<WeatherStateComponentView*> _components;
    float _minDuration = 0.0f;
    float _maxDuration = 0.0f;
    float _weight = 1.0f;
    const Timing* _timing = nullptr;
    double _longestTweenDuration = 0.0;
    Routine _fadeInRoutine;
    Routine _fadeOutRoutine;
};

class WeatherManagerView : public Component {
public:
    // Design data: the states; the index into the list is the model's state index.
    void SetStates(std::vector<WeatherStateView*> states) { _states = std::move(states); }

    void Initialize(WeatherManager* weatherManager, const Timing* timing);
    WeatherStateView* CurrentState() const { return _currentState; }

protected:
    void OnDestroy() override;

private:
    void ChangeState();
    void OnStateChanged(int index);
    void OnStateExpired();
    void OnIsEnabledChanged(bool active);
    double Now() const;

    std::vector<WeatherStateView*> _states;
    WeatherManager* _weatherManager = nullptr;
    const Timing* _timing = nullptr;
    WeightedList<int> _weightedStateIndices;
    WeatherStateView* _currentState = nullptr;
    Subscription _enabledChanged;
    Subscription _stateChanged;
    Subscription _stateExpired;
};

}  // namespace Korv
