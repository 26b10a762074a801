#pragma once
// The fishing minigame: a marker sweeps to and fro along a bar of 0..100 %;
// a catch scores 0 outside the green zone, 1 inside it and 2 inside the
// yellow zone centred in it. After a catch the marker halts 0.2 s, the zones
// jump (and shrink after a score), and catching waits until the marker next
// reaches an end. A game lasts a fixed time on the trusted clock. Model only:
// the fishing popup shows it from its events.
#include <cstdint>

#include "core/Event.h"
#include "engine/Routine.h"

namespace Korv {

class FishingMinigameProperties;
class RoutineRunner;
class Timing;

// The green and yellow zones, in percent of the bar.
class FishingMinigameArea {
public:
    FishingMinigameArea(float greenAreaStartSizePercentage, float yellowAreaStartSizePercentage, float positionPadding,
                        float scaleMultiplier);

    float GreenAreaSizePercentage() const { return _greenAreaSizePercentage; }
    float GreenAreaStartPercentage() const { return _greenAreaStartPercentage; }
    float GreenAreaEndPercentage() const { return _greenAreaEndPercentage; }
    float YellowAreaSizePercentage() const { return _yellowAreaSizePercentage; }
    float YellowAreaStartPercentage() const { return _yellowAreaStartPercentage; }
    float YellowAreaEndPercentage() const { return _yellowAreaEndPercentage; }

    // After every placement.
    Event<> AreaMovedEvent;

    // A new random place.
    void MoveArea();
    // Shrinks both zones after a scoring catch, then places them.
    void MoveArea(std::int32_t fishCaught);
    // 0 outside green, 2 inside yellow, else 1; bounds inclusive.
    std::int32_t CatchFish(float markerPosition) const;

private:
    float _positionPadding;
    float _scaleMultiplier;
    float _greenAreaSizePercentage;
    float _greenAreaStartPercentage = 0;
    float _greenAreaEndPercentage = 0;
    float _yellowAreaSizePercentage;
    float _yellowAreaStartPercentage = 0;
    float _yellowAreaEndPercentage = 0;
};

class FishingMinigame {
public:
    static constexpr float CatchPauseDuration = 0.2f;

    FishingMinigame(RoutineRunner& routineRunner, Timing& timing, const FishingMinigameProperties& properties);
    ~FishingMinigame();
    FishingMinigame(const FishingMinigame&) = delete;
    FishingMinigame& operator=(const FishingMinigame&) = delete;

    Event<> StartedEvent;
    Event<std::int32_t> FinishedEvent;
    Event<float> MarkerMovedEvent;
    Event<bool> CanCatchChangedEvent;
    Event<std::int32_t> FishCaughtEvent;

    // Follow the trusted clock, jumps included.
    bool IsPlaying() const { return TimeLeft() > 0; }
    double TimeLeft() const;
    std::int32_t Score() const { return _score; }
    float MarkerPosition() const { return _markerPosition; }
    FishingMinigameArea& Area() { return _area; }
    const FishingMinigameArea& Area() const { return _area; }
    bool CanCatch() const { return _canCatch; }
    bool IsFinished() const { return _isFinished; }

    void StartPlaying();
    // The caller (the reel) calls it only while CanCatch holds.
    void CatchFish();
    void StopPlaying();
    void MoveMarker(float deltaTime);

private:
    static Routine GameplayRoutine(FishingMinigame* self);
    void SetCanCatch(bool canCatch);

    RoutineRunner& _routineRunner;
    Timing& _timing;
    const FishingMinigameProperties& _properties;
    FishingMinigameArea _area;
    std::int32_t _score = 0;
    float _markerPosition = 0;
    bool _canCatch = false;
    int _markerDirection = 0;
    double _endTime = 0;
    bool _catchPauseActive = false;
    std::int32_t _lastCatchResult = 0;
    bool _isFinished = false;
    Routine _gameplayRoutine;
};

}  // namespace Korv
