#pragma once
// Hands the per-frame delta of a game-time group to views that hold no Timing.
#include "core/DeltaTimeType.h"
#include "core/services/SingletonComponent.h"

namespace Korv {

class Timing;

class TimingView : public SingletonComponent<TimingView> {
public:
    // Called once by the game scene's bootstrapper before views ask for deltas.
    void Initialize(Timing* timing) { _timing = timing; }
    Timing* GetTiming() const { return _timing; }
    // Before Initialize every group counts at scale 1.
    float GetDeltaTime(DeltaTimeType type) const;

private:
    Timing* _timing = nullptr;
};

}  // namespace Korv
