/*
 * Holds the screen's size, density and optional safe area in one state that the static getters
 * read and the setters correct before storing. The reset hook registered at start-up clears the
 * safe area alone; size and density stay.
 */
#include "engine/render/Screen.h"

#include <optional>

#include "core/GlobalState.h"

namespace Korv {

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 0;
    std::optional<RectF> safeArea;
};

// Created on first call, so static initialisers elsewhere can use it.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
float Screen::EffectiveDpi() { return State().dpi > 0 ? State().dpi : DefaultDpi; }

RectF Screen::SafeArea() {
    const auto& s = State();
    // A set area is returned unchanged even after SetSize; without one the result follows the
    // size.
    if (s.safeArea) return *s.safeArea;
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

ScreenOrientation Screen::Orientation() {
    // A square screen counts as landscape.
    return State().height > State().width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetSize(int width, int height) {
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) { State().dpi = dpi > 0 ? dpi : 0; }
void Screen::SetSafeArea(const RectF& area) { State().safeArea = area; }
void Screen::ClearSafeArea() { State().safeArea.reset(); }

namespace {
const bool registeredReset = GlobalState::Register("Screen", [] { Screen::ClearSafeArea(); });
}  // namespace

}  // namespace Korv
