/*
 * Gives one drawing fraction from two sources: the process's own completion, or a straight-line
 * run that starts when the trip is sped up.
 */
#include "worldmap/AirshipFlightProgress.h"

#include <algorithm>

namespace Korv {

void AirshipFlightProgress::OnUpspeeded(float fromCompletion, double now) {
    _isUpspeeding = true;
    _speedupStartTime = now;
    _speedupStartPercentage = fromCompletion;
    _speedupRemainingPercentage = 1.0f - fromCompletion;
}

std::optional<float> AirshipFlightProgress::Fraction(float processCompletion, double now) {
    if (!_isUpspeeding) return std::clamp(processCompletion, 0.0f, 1.0f);
    // Sped up at 0.4 and asked one second later: 0.4 + 0.6 * 0.5 = 0.7.
    const float a = _speedupStartPercentage +
                    _speedupRemainingPercentage * static_cast<float>((now - _speedupStartTime) / SpeedupDuration);
    if (a >= 1.0f) {
        _isUpspeeding = false;
        return std::nullopt;
    }
    return std::clamp(a, 0.0f, 1.0f);
}

}  // namespace Korv
