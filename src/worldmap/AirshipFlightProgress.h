#pragma once
// Where on its route the airship is drawn: the travel process's completion,
// or, once the trip is sped up, the rest of the route flown in 2 s of game
// time from the fraction reached (a gold trip flies all of it). The airship
// view draws the route curve at this fraction.
#include <optional>

namespace Korv {

class AirshipFlightProgress {
public:
    // Seconds of game time the sped-up flight takes.
    static constexpr double SpeedupDuration = 2.0;

    // The trip was sped up at fromCompletion (0 to 1) at game time now.
    void OnUpspeeded(float fromCompletion, double now);
    bool IsUpspeeding() const { return _isUpspeeding; }

    // The fraction to draw at game time now, given the process's
    // completion; none once the sped-up flight has reached the end (which
    // ends it: the view then applies the state reached meanwhile).
    std::optional<float> Fraction(float processCompletion, double now);

private:
    bool _isUpspeeding = false;
    double _speedupStartTime = 0.0;
    float _speedupStartPercentage = 0.0f;
    float _speedupRemainingPercentage = 0.0f;
};

}  // namespace Korv
