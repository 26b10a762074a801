/*
 * Forwards delta requests to the given Timing, or returns the engine's unscaled delta without one.
 */
#include "core/services/TimingView.h"

#include "core/services/Timing.h"
#include "engine/Time.h"

namespace Korv {

float TimingView::GetDeltaTime(DeltaTimeType type) const {
    return _timing ? _timing->GetDeltaTime(type) : Time::UnscaledDeltaTime();
}

}  // namespace Korv
