/*
 * Keeps the chosen sleep setting in one process-wide value and passes it on to SDL's screen saver
 * once video is initialised.
 */
#include "engine/ScreenSleep.h"

#include <SDL.h>

#include "core/GlobalState.h"

namespace Korv {

namespace {

// A function-local static is set up on first use, so it doesn't depend on initialisation order.
SleepTimeout& Current() {
    static SleepTimeout timeout = SleepTimeout::SystemSetting;
    return timeout;
}

const bool registeredReset = GlobalState::Register("ScreenSleep", [] { Current() = SleepTimeout::SystemSetting; });

}  // namespace

void ScreenSleep::SetSleepTimeout(SleepTimeout timeout) {
    Current() = timeout;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (timeout == SleepTimeout::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

SleepTimeout ScreenSleep::Timeout() { return Current(); }

}  // namespace Korv
