#pragma once
// Application state of the running engine: whether the game is playing, its
// focus and pause state, the frame-rate target and quitting.
#include "core/Event.h"

namespace Korv {

class Application {
public:
    // True while an Engine exists and has not finished quitting. Code that can
    // also run outside the game (tools, plain unit tests) checks this before
    // creating scene objects.
    static bool IsPlaying();
    static bool IsFocused();
    static bool IsPaused();
    // Frames per second the loop aims at: 30 or 60 (anything else is taken as 60).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Asks the engine to quit at the end of the frame: every component gets
    // OnApplicationQuit, then the scenes are torn down and the loop ends.
    static void Quit();
    // True on the thread that created the engine.
    static bool IsMainThread();
};

}  // namespace Korv
