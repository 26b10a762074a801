/*
 * Gives UI tests a fixed screen and a scripted finger. The constructor ties the shared input layer
 * to the test's engine and the destructor unties it. Press, MoveTo and Release each queue one
 * touch event and then advance a frame, so the result can be checked when the call returns; Tap
 * and Drag are built from them.
 */
#include "support/ui/UITestSupport.h"

#include <algorithm>
#include <cmath>

namespace Korv::Testing {

UITest::UITest() {
    Screen::SetSize(ScreenWidth, ScreenHeight);
    Input::Reset();
    Input::Attach(*engine);
}

UITest::~UITest() {
    // This body runs before the base fixture is torn down, so input lets go of the engine while it
    // still exists.
    Input::Detach();
    Input::Reset();
}

GameObject* UITest::MakeCanvas(float scaleFactor, int sortingOrder, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    UI::RectTransform::Of(go);
    auto* canvas = go->AddComponent<UI::Canvas>();
    canvas->SetScaleFactor(scaleFactor);
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<UI::GraphicRaycaster>();
    return go;
}

GameObject* UITest::MakeEventSystem() {
    GameObject* go = GameObject::Create("EventSystem");
    go->AddComponent<UI::EventSystem>();
    go->AddComponent<UI::PointerInputModule>();
    return go;
}

UI::RectTransform* UITest::Box(GameObject* parent, const std::string& name, Vector2 size, Vector2 anchoredPosition) {
    GameObject* go = GameObject::Create(name, parent);
    UI::RectTransform* rt = UI::RectTransform::Of(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

void UITest::Press(Vector2 screen) {
    Input::Queue(InputEvent::TouchDown(0, screen));
    Frames(1);
}

void UITest::MoveTo(Vector2 screen) {
    Input::Queue(InputEvent::TouchMove(0, screen));
    Frames(1);
}

void UITest::Release(Vector2 screen) {
    Input::Queue(InputEvent::TouchUp(0, screen));
    Frames(1);
}

void UITest::Tap(Vector2 screen) {
    Press(screen);
    Release(screen);
}

void UITest::Drag(Vector2 from, Vector2 to, int steps, bool release) {
    Press(from);
    // Starting at 1 skips the point already pressed: 4 steps give 0.25, 0.5, 0.75 and 1. With 0
    // steps there is no move and no division.
    for (int i = 1; i <= steps; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    if (release) Release(to);
}

Vector2 UITest::Center(const UI::RectTransform* rect) {
    RectF r = rect->WorldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

double Contrast(const Color& a, const Color& b) {
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto luminance = [&](const Color& c) {
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double x = luminance(a), y = luminance(b);
    // The lighter colour goes on top, so argument order does not matter: white and black give 1.05
    // / 0.05 = 21, equal colours give 1.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace Korv::Testing
