/*
 * Forwards each call to Engine::Current(): without an engine the yes/no questions answer false,
 * the frame rate reads 60, and the setter and Quit do nothing.
 */
#include "engine/Application.h"

#include "engine/Engine.h"

namespace Korv {

// Still true while OnDestroy handlers run during a quit, because HasQuit turns true after the
// teardown.
bool Application::IsPlaying() {
    auto* e = Engine::Current();
    return e && !e->HasQuit();
}
bool Application::IsFocused() {
    auto* e = Engine::Current();
    return e && e->IsFocused();
}
bool Application::IsPaused() {
    auto* e = Engine::Current();
    return e && e->IsPaused();
}
int Application::TargetFrameRate() {
    auto* e = Engine::Current();
    return e ? e->TargetFrameRate() : 60;
}
void Application::SetTargetFrameRate(int fps) {
    if (auto* e = Engine::Current()) e->SetTargetFrameRate(fps);
}
void Application::Quit() {
    if (auto* e = Engine::Current()) e->Quit();
}
bool Application::IsMainThread() {
    auto* e = Engine::Current();
    return e && e->IsMainThread();
}

}  // namespace Korv
