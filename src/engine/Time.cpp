/*
 * Forwards each call to the current engine, looked up anew every time, so no time state is kept
 * here.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace Korv {

float Time::DeltaTime() {
    auto* e = Engine::Current();
    return e ? e->DeltaTime() : 0.0f;
}
float Time::UnscaledDeltaTime() {
    auto* e = Engine::Current();
    return e ? e->UnscaledDeltaTime() : 0.0f;
}
float Time::TimeScale() {
    auto* e = Engine::Current();
    return e ? e->TimeScale() : 1.0f;
}
void Time::SetTimeScale(float scale) {
    // Without an engine the scale is dropped, not kept for a later one: after SetTimeScale(0.5f),
    // TimeScale still reads 1.
    if (auto* e = Engine::Current()) e->SetTimeScale(scale);
}
double Time::TimeSinceStart() {
    auto* e = Engine::Current();
    return e ? e->TimeSinceStart() : 0.0;
}
double Time::UnscaledTimeSinceStart() {
    auto* e = Engine::Current();
    return e ? e->UnscaledTimeSinceStart() : 0.0;
}
double Time::RealtimeSinceStartup() {
    auto* e = Engine::Current();
    return e ? e->RealtimeSinceStartup() : 0.0;
}
long Time::FrameCount() {
    auto* e = Engine::Current();
    return e ? e->FrameCount() : 0;
}

}  // namespace Korv
