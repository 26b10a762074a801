/*
 * Runs one timed game as a routine that moves the marker each frame until the clock reaches the
 * end time. CatchFish scores at once and raises a flag; the routine sees it on its next pass,
 * waits out the pause and then moves the zones. Catching is blocked from that moment until
 * MoveMarker reaches an end of the bar. The outcome reaches listeners through events, with
 * FinishedEvent carrying the total score.
 */
#include "minigames/FishingMinigame.h"

#include <algorithm>
#include <cmath>

#include "analytics/Analytics.h"
#include "core/Random.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "minigames/FishingMinigameProperties.h"

namespace Korv {

// ---- the zones ----

FishingMinigameArea::FishingMinigameArea(float greenAreaStartSizePercentage, float yellowAreaStartSizePercentage,
                                         float positionPadding, float scaleMultiplier)
    : _positionPadding(positionPadding),
      _scaleMultiplier(scaleMultiplier),
      _greenAreaSizePercentage(greenAreaStartSizePercentage),
      _yellowAreaSizePercentage(yellowAreaStartSizePercentage) {
    MoveArea();
}

// The padding keeps the green zone off both ends: with a width of 30 and a padding of 10 it starts
// between 10 and 60. A yellow width of 8 is centred in it, so a green start of 10 puts yellow at
// 21 to 29.
void FishingMinigameArea::MoveArea() {
    const float lowest = _positionPadding;
    const float highest = 100.0f - _greenAreaSizePercentage - _positionPadding;
    // The max keeps the range from being reversed when the zone is too wide.
    float greenStart = Random::Range(lowest, std::max(lowest, highest));
    // A green zone wider than the padded bar leaves no range to place it in:
    // it starts inside the bar rather than beyond either end.
    if (highest < lowest) greenStart = std::clamp(100.0f - _greenAreaSizePercentage, 0.0f, 100.0f) * 0.5f;
    _greenAreaStartPercentage = greenStart;
    _greenAreaEndPercentage = greenStart + _greenAreaSizePercentage;
    _yellowAreaStartPercentage = greenStart + _greenAreaSizePercentage * 0.5f - _yellowAreaSizePercentage * 0.5f;
    _yellowAreaEndPercentage = _yellowAreaStartPercentage + _yellowAreaSizePercentage;
    AreaMovedEvent.Fire();
}

// Scores of 1 and 2 shrink the zones alike: at a multiplier of 0.93, widths of 30 and 8 become
// 27.9 and 7.44. A miss only moves them.
void FishingMinigameArea::MoveArea(std::int32_t fishCaught) {
    if (fishCaught > 0) {
        _greenAreaSizePercentage *= _scaleMultiplier;
        _yellowAreaSizePercentage *= _scaleMultiplier;
    }
    MoveArea();
}

// With green at 10 to 40 and yellow at 21 to 29, a marker at 25 gives 2, at 40 gives 1 and at 45
// gives 0.
std::int32_t FishingMinigameArea::CatchFish(float p) const {
    if (p < _greenAreaStartPercentage || p > _greenAreaEndPercentage) return 0;
    return p >= _yellowAreaStartPercentage && p <= _yellowAreaEndPercentage ? 2 : 1;
}

// ---- the game ----

FishingMinigame::FishingMinigame(RoutineRunner& routineRunner, Timing& timing,
                                 const FishingMinigameProperties& properties)
    : _routineRunner(routineRunner),
      _timing(timing),
      _properties(properties),
      _area(properties.GreenAreaStartSizePercentage(), properties.YellowAreaStartSizePercentage(),
            properties.AreaPositionPaddingPercentage(), properties.AreaScaleMultiplier()) {}

// The routine holds a raw pointer to this game, so it must not resume after the game is gone.
FishingMinigame::~FishingMinigame() {
    if (_gameplayRoutine) _routineRunner.StopRoutine(_gameplayRoutine);
}

double FishingMinigame::TimeLeft() const { return _endTime - Timing::UtcNow(); }

// Fires on a change only, so reaching an end while catching is already allowed stays silent.
void FishingMinigame::SetCanCatch(bool canCatch) {
    if (canCatch == _canCatch) return;
    _canCatch = canCatch;
    CanCatchChangedEvent.Fire(canCatch);
}

void FishingMinigame::StartPlaying() {
    Analytics::FishingMinigameStarted();
    if (_gameplayRoutine) _routineRunner.StopRoutine(_gameplayRoutine);
    _gameplayRoutine = GameplayRoutine(this);
    _routineRunner.StartRoutine(_gameplayRoutine);
    StartedEvent.Fire();
}

Routine FishingMinigame::GameplayRoutine(FishingMinigame* self) {
    self->SetCanCatch(true);
    self->_endTime = Timing::UtcNow() + self->_properties.DurationSeconds();
    self->_markerDirection = 1;
    while (self->IsPlaying()) {
        // The pause is waited out even if the game's time ends within it, so the zones still move
        // once before the game finishes.
        if (self->_catchPauseActive) {
            // The pause is trusted-clock time, whatever the time scale.
            const double pauseEnd = Timing::UtcNow() + CatchPauseDuration;
            while (Timing::UtcNow() < pauseEnd) co_yield nullptr;
            self->_catchPauseActive = false;
            self->_area.MoveArea(self->_lastCatchResult);
        } else {
            self->MoveMarker(self->_timing.GetDeltaTime(DeltaTimeType::Unscaled));
        }
        co_yield nullptr;
    }
    self->SetCanCatch(false);
    // Cleared first so that StopPlaying does not try to stop the routine that is calling it.
    self->_gameplayRoutine = {};
    self->StopPlaying();
}

void FishingMinigame::MoveMarker(float deltaTime) {
    const float p =
        _markerPosition + _properties.MarkerPercentagePerSecond() * deltaTime * static_cast<float>(_markerDirection);
    if (p >= 100.0f || p <= 0.0f) {
        // A long frame (above 0.71 s at the default speed) can carry the
        // marker past both ends: fold it back into the bar as a marker
        // bouncing between them would be, each end passed turning it.
        float m = std::fmod(p, 200.0f);
        // fmod keeps the sign: -6 becomes 194, which mirrors to position 6.
        if (m < 0.0f) m += 200.0f;
        _markerPosition = m <= 100.0f ? m : 200.0f - m;
        // Landing exactly on an end sets the direction outright, away from that end.
        if (m == 0.0f) {
            _markerDirection = 1;
        } else if (m == 100.0f) {
            _markerDirection = -1;
        } else {
            // From a rising marker, 104 mirrors to 96 and turns once; 250 folds to 50 after two
            // turns, so the direction stays.
            _markerDirection = m < 100.0f ? _markerDirection : -_markerDirection;
        }
        SetCanCatch(true);
    } else {
        _markerPosition = p;
    }
    MarkerMovedEvent.Fire(_markerPosition);
}

// Outside a running game the catch counts as 0, but the pause and the events still follow. An
// early StopPlaying leaves the end time alone, which is why _isFinished is tested as well.
void FishingMinigame::CatchFish() {
    _lastCatchResult = 0;
    if (IsPlaying() && !_isFinished) {
        _lastCatchResult = _area.CatchFish(_markerPosition);
        _score += _lastCatchResult;
    }
    _catchPauseActive = true;
    // Listeners of FishCaughtEvent already find catching blocked.
    SetCanCatch(false);
    FishCaughtEvent.Fire(_lastCatchResult);
}

// Serves both an early stop from outside and the routine's own end.
void FishingMinigame::StopPlaying() {
    if (_gameplayRoutine) {
        _routineRunner.StopRoutine(_gameplayRoutine);
        _gameplayRoutine = {};
    }
    SetCanCatch(false);
    _isFinished = true;
    FinishedEvent.Fire(_score);
}

}  // namespace Korv
