#pragma once
// Facts about the screen the game draws on: its size in pixels, its density,
// the safe area away from notches and the orientation that follows from the
// aspect. The display (window or offscreen target) keeps them up to date;
// tests set them directly.
#include "engine/render/Sprite.h"

namespace Korv {

enum class ScreenOrientation { Portrait, LandscapeLeft };

class Screen {
public:
    static constexpr float DefaultDpi = 96.0f;

    static int Width();
    static int Height();
    // The density the platform reports; 0 when it reports none.
    static float Dpi();
    // The density to compute with: Dpi(), or 96 when unknown.
    static float EffectiveDpi();
    // In pixels, origin bottom-left; the whole screen unless set.
    static RectF SafeArea();
    // Portrait when taller than wide, else landscape.
    static ScreenOrientation Orientation();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const RectF& area);
    static void ClearSafeArea();
};

}  // namespace Korv
