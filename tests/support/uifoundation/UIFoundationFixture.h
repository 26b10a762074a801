#pragma once
// Headless UI tests: a manual-clock engine, a screen of a chosen size, a
// screen-space root canvas at scale 1, and helpers that build UI objects the
// way a scene template would (configured while inactive, then activated).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Korv::Testing {

class UIFoundationTest : public ::testing::Test {
protected:
    explicit UIFoundationTest(int screenWidth = 1280, int screenHeight = 720);
    ~UIFoundationTest() override;

    // A child object of `parent` (the canvas when null) with a rectangle of
    // the given size anchored at the parent's centre.
    GameObject* AddUIObject(const std::string& name, GameObject* parent = nullptr, Vector2 size = {100, 100});

    // Builds an object inactive, lets `configure` add and set up its
    // components, then activates it (so Awake sees the authored values).
    GameObject* Build(const std::string& name, GameObject* parent, Vector2 size,
                      const std::function<void(GameObject&)>& configure);

    // Adds the packaged text style, button style and gradient collections.
    GameObject* AddStyleCollections();

    // Runs the pending layout and mesh rebuilds.
    void UpdateCanvases() { UI::Canvas::ForceUpdateCanvases(); }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Advance(dt);
    }

    std::unique_ptr<Engine> engine;
    GameObject* canvasObject = nullptr;
    UI::Canvas* canvas = nullptr;
};

// Where a test writes pictures for people to look at: next to the test program.
std::string TestOutputPath(const std::string& fileName);

}  // namespace Korv::Testing
