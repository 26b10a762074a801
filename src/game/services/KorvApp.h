#pragma once
// Leaving the application. On a phone Quit sends the app to the background
// and keeps it running; on the desktop there is no background to go to, so
// leaving ends the run through the engine's normal quit path (the scene's
// quit handling saves first). ForceQuit ends it as well, after an error
// report has been sent.
#include <functional>

namespace Korv {

class KorvApp {
public:
    static void Quit();
    static void ForceQuit();

    // What Quit does instead of quitting (tests, tools); empty restores it.
    static void SetQuitHandler(std::function<void()> handler);
};

}  // namespace Korv
