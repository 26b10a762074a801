#pragma once
// The weather of one island: which of its view's states runs, since when and
// for how long, on the game clock, kept in the island's save. It tells when
// a state has run out; the view picks the next. A shared performance
// listener switches weather off while the frame rate is too low.
#include <string_view>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "engine/Routine.h"

namespace Korv {

class PerformanceListener;
class RoutineRunner;
class Timing;

class WeatherManager : public IStorable {
public:
    static constexpr std::string_view CurrentStateKey = "CurrentState";
    static constexpr std::string_view StateStartTimeKey = "StateStartTime";
    static constexpr std::string_view StateDurationKey = "StateDuration";

    // A null listener leaves the weather on.
    WeatherManager(StorageDictionary storage, const Timing* timing, RoutineRunner* routineRunner,
                   PerformanceListener* performanceListener);
    ~WeatherManager() override;
    WeatherManager(const WeatherManager&) = delete;
    WeatherManager& operator=(const WeatherManager&) = delete;

    void SetState(int index, double startTime, double duration);
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool enabled);
    int CurrentStateIndex() const { return _currentStateIndex; }
    double StateStartTime() const { return _stateStartTime; }
    double StateDuration() const { return _stateDuration; }
    bool IsStateExpired() const;
    bool IsWaiting() const { return static_cast<bool>(_waitForStateRoutine); }

    Event<bool> IsEnabledChangedEvent;
    Event<int> StateChangedEvent;
    Event<> StateExpiredEvent;

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<WeatherManager>& Fields();
    double Now() const;
    void StartWait();
    Routine WaitForState();
    void OnFeatureToggled(bool active);

    StorageDictionary _storage;
    const Timing* _timing;
    RoutineRunner* _routineRunner;
    int _currentStateIndex = 0;
    double _stateStartTime = 0.0;
    double _stateDuration = 0.0;
    bool _isEnabled = true;
    Routine _waitForStateRoutine;
    Subscription _featureToggled;
};

}  // namespace Korv
