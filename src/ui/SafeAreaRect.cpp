/*
 * Turns the screen's safe area into anchors, as fractions of the screen size, at Start and again
 * on each orientation event. An axis that is switched off spans the full 0 to 1.
 */
#include "ui/SafeAreaRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "ui/ScreenOrientationListener.h"

namespace Korv {

UI::RectTransform* SafeAreaRect::GetTargetRect() const {
    if (UI::RectTransform* rect = _rectTransform.Get()) return rect;
    GameObject* go = GetGameObject();
    return go ? UI::RectTransform::Of(go) : nullptr;
}

void SafeAreaRect::Start() {
    _orientationSubscription =
        ScreenOrientationListener::OrientationChangedEvent.Subscribe([this] { FitToScreenSafeArea(); });
    FitToScreenSafeArea();
}

void SafeAreaRect::OnDestroy() {
    // The event is static and its handler holds a bare this, so the subscription must end with the
    // component.
    _orientationSubscription.Reset();
}

void SafeAreaRect::FitToScreenSafeArea() { FitToSafeArea(Screen::SafeArea()); }

void SafeAreaRect::FitToSafeArea(const RectF& safeArea) {
    UI::RectTransform* rect = GetTargetRect();
    if (!rect) return;
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    float left = 0, right = 1, bottom = 0, top = 1;
    if (_horizontal) {
        // With a 2000 pixel wide screen, safeArea.x 100 and a margin of 40, left is 60 / 2000 =
        // 0.03; a margin of 100 or more gives 0.
        left = std::max(safeArea.x - _leftMargin, 0.0f) / w;
        right = 1 - std::max(w - (safeArea.x + safeArea.width) - _rightMargin, 0.0f) / w;
    }
    if (_vertical) {
        bottom = std::max(safeArea.y - _bottomMargin, 0.0f) / h;
        top = 1 - std::max(h - (safeArea.y + safeArea.height) - _topMargin, 0.0f) / h;
    }
    rect->SetAnchors({left, bottom}, {right, top});
}

}  // namespace Korv
