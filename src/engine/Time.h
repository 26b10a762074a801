#pragma once
// Frame time of the running engine. Without an engine every value is 0
// (time scale 1).
namespace Korv {

class Time {
public:
    // Seconds of the last frame, scaled by TimeScale.
    static float DeltaTime();
    // Seconds of the last frame, unscaled.
    static float UnscaledDeltaTime();
    static float TimeScale();
    // Negative values are taken as 0.
    static void SetTimeScale(float scale);
    // Scaled and unscaled time since the first frame, in seconds.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    // Real seconds since the engine started; keeps running while the
    // application is paused or unfocused.
    static double RealtimeSinceStartup();
    // Number of frames begun so far (1 during the first frame).
    static long FrameCount();
};

}  // namespace Korv
