#pragma once
// A test window with one of everything the toolkit draws: a nine-slice
// panel, styled rich text with outline and shadow, two buttons, a scroll
// list and a fill bar. Built by code, as every view of the game is.
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Korv::Testing {

struct TestWindow {
    GameObject* root = nullptr;
    UI::Image* panel = nullptr;
    UI::Text* title = nullptr;
    UI::Button* normalButton = nullptr;
    UI::Button* pressedButton = nullptr;
    UI::ScrollRect* list = nullptr;
    UI::Image* fillBar = nullptr;
    UI::Image* fillBackground = nullptr;
};

// Builds the window (560 x 440) centred in `canvas`, with `rows` list rows.
TestWindow BuildTestWindow(GameObject* canvas, int rows = 12);

}  // namespace Korv::Testing
