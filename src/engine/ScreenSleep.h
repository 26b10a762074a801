#pragma once
// Whether the screen may dim and sleep while the game runs. On the desktop
// that is the screen saver, which only a window can hold off; without one
// (headless) the setting is only kept.
namespace Korv {

enum class SleepTimeout { SystemSetting, NeverSleep };

class ScreenSleep {
public:
    static void SetSleepTimeout(SleepTimeout timeout);
    static SleepTimeout Timeout();
};

}  // namespace Korv
