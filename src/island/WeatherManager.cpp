/*
 * Keeps the current weather state with its start and length in game time, stores it, and reports
 * when it has run out. SetState records a state, announces it and starts a routine that waits for
 * the end and then fires the expiry event. It does not choose the next state itself; that is left
 * to whoever calls SetState. A performance feature switch can turn the weather on or off and
 * clears the state as it does so.
 */
#include "island/WeatherManager.h"

#include <utility>

#include "core/performance/PerformanceMonitor.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "core/services/WaitForGameTimeSeconds.h"

namespace Korv {

const StoredFields<WeatherManager>& WeatherManager::Fields() {
    static const StoredFields<WeatherManager> fields{
        Stored(CurrentStateKey, &WeatherManager::_currentStateIndex, 0),
        Stored(StateStartTimeKey, &WeatherManager::_stateStartTime, 0.0),
        Stored(StateDurationKey, &WeatherManager::_stateDuration, 0.0),
    };
    return fields;
}

WeatherManager::WeatherManager(StorageDictionary storage, const Timing* timing, RoutineRunner* routineRunner,
                               PerformanceListener* performanceListener)
    : _storage(std::move(storage)), _timing(timing), _routineRunner(routineRunner) {
    // The stored values must be read before the check below, which decides from them whether a
    // wait has to be resumed.
    Fields().Read(*this, _storage);
    if (performanceListener) {
        _featureToggled = performanceListener->FeatureToggledEvent.Subscribe([this](bool a) { OnFeatureToggled(a); });
        // Set directly rather than through SetIsEnabled, so taking over the initial value fires no
        // event.
        _isEnabled = performanceListener->IsFeatureActive();
    }
    // A stored state that has not run out would otherwise never end while
    // the island's view lives: wait for the time it has left.
    if (_stateDuration > 0.0 && !IsStateExpired()) StartWait();
}

WeatherManager::~WeatherManager() {
    // The waiting routine uses this object's members, so it must not run on after the object is
    // gone.
    if (_waitForStateRoutine && _routineRunner) _routineRunner->StopRoutine(_waitForStateRoutine);
}

double WeatherManager::Now() const { return _timing ? _timing->GameTime() : 0.0; }

// The end itself still counts as running: a state started at 100 for 30 seconds is not expired at
// 130, only after it.
bool WeatherManager::IsStateExpired() const { return Now() > _stateStartTime + _stateDuration; }

void WeatherManager::SetState(int index, double startTime, double duration) {
    _currentStateIndex = index;
    _stateStartTime = startTime;
    _stateDuration = duration;
    StateChangedEvent.Fire(index);
    StartWait();
}

void WeatherManager::StartWait() {
    // At most one wait is kept, so a new state replaces the timer of the one before.
    if (_waitForStateRoutine && _routineRunner) _routineRunner->StopRoutine(_waitForStateRoutine);
    _waitForStateRoutine = Routine();
    if (!_routineRunner || !_timing) return;
    _waitForStateRoutine = WaitForState();
    _routineRunner->StartRoutine(_waitForStateRoutine);
}

Routine WeatherManager::WaitForState() {
    // Waits only for the rest: a state started at 100 for 30 seconds and resumed at 110 waits 20.
    co_yield WaitForGameTimeSeconds(*_timing, _stateStartTime + _stateDuration - _timing->GameTime());
    // Cleared before the event, because a listener may call SetState at once, and StartWait would
    // otherwise try to stop the routine that is still running this code.
    _waitForStateRoutine = Routine();
    StateExpiredEvent.Fire();
}

void WeatherManager::SetIsEnabled(bool enabled) {
    if (enabled == _isEnabled) return;
    _isEnabled = enabled;
    IsEnabledChangedEvent.Fire(enabled);
}

void WeatherManager::OnFeatureToggled(bool active) {
    // The state is cleared first, so listeners to the enabled change already find state 0 with no
    // duration.
    _currentStateIndex = 0;
    _stateStartTime = 0.0;
    _stateDuration = 0.0;
    SetIsEnabled(active);
}

StorageDictionary WeatherManager::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
