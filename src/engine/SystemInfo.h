#pragma once
// Facts about the device the game runs on that change how much it loads:
// its graphics and system memory and the largest texture it can draw. Each
// is asked of the platform once and cached; -1 means unknown. Tests and
// tools set them to stand for another device.
namespace Korv {

class SystemInfo {
public:
    static constexpr int Unknown = -1;

    // Megabytes; graphics memory is unknown on SDL's renderers.
    static int GraphicsMemorySize();
    static int SystemMemorySize();
    // Pixels on a side; unknown until a graphics device has told it, and for
    // renderers without a limit.
    static int MaxTextureSize();

    static void SetGraphicsMemorySize(int megabytes);
    static void SetSystemMemorySize(int megabytes);
    // A graphics device reports its limit here when it is made.
    static void SetMaxTextureSize(int pixels);
    // Forgets every value: the next question asks the platform again.
    static void Reset();
};

}  // namespace Korv
