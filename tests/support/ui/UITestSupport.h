#pragma once
// Headless UI tests: a manual-clock engine, a fixed screen size, input fed
// through the real input layer, and small builders for canvases and boxes.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/render/Color.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/engine/EngineTestSupport.h"

namespace Korv::Testing {

class UITest : public EngineTest {
protected:
    static constexpr int ScreenWidth = 800;
    static constexpr int ScreenHeight = 600;

    UITest();
    ~UITest() override;

    // A screen-space root canvas with a raycaster.
    GameObject* MakeCanvas(float scaleFactor = 1.0f, int sortingOrder = 0, const std::string& name = "Canvas");
    // An event system with the standard module.
    GameObject* MakeEventSystem();
    // A child box: anchors and pivot at the centre unless given.
    static UI::RectTransform* Box(GameObject* parent, const std::string& name, Vector2 size,
                                  Vector2 anchoredPosition = {0, 0});

    // Runs the pending layout and mesh work.
    static void UpdateCanvases() { UI::Canvas::ForceUpdateCanvases(); }

    // Pointer helpers on finger 0: each runs the frames the input needs.
    void Press(Vector2 screen);
    void MoveTo(Vector2 screen);
    void Release(Vector2 screen);
    void Tap(Vector2 screen);
    // Press at `from`, `steps` moves of one frame each to `to`, release.
    void Drag(Vector2 from, Vector2 to, int steps, bool release = true);

    // World-space centre of a rectangle.
    static Vector2 Center(const UI::RectTransform* rect);
};

// The contrast of two colours as a reader sees it (relative luminance,
// 1 to 21; 3 is the least for large text).
double Contrast(const Color& a, const Color& b);

}  // namespace Korv::Testing
