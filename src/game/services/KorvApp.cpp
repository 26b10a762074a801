/*
 * Sends a quit request to a replaceable handler or, when none is set, to the engine; ForceQuit
 * bypasses the handler.
 */
#include "game/services/KorvApp.h"

#include "core/GlobalState.h"
#include "engine/Application.h"

namespace Korv {

namespace {
// A function-local static, so it is constructed on first use whatever order the files load in.
std::function<void()>& QuitHandler() {
    static std::function<void()> handler;
    return handler;
}
// Registers a reset that drops the handler, so Quit goes back to the engine.
const bool registeredReset = GlobalState::Register("KorvApp", [] { QuitHandler() = nullptr; });
}  // namespace

void KorvApp::Quit() {
    if (QuitHandler()) {
        QuitHandler()();
        return;
    }
    Application::Quit();
}

void KorvApp::ForceQuit() { Application::Quit(); }

void KorvApp::SetQuitHandler(std::function<void()> handler) { QuitHandler() = std::move(handler); }

}  // namespace Korv
