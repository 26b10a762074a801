#pragma once
// Keeps a rectangle inside the screen's safe area (away from notches and
// rounded corners) and refits it whenever the orientation changes. A margin
// is how much of an inset the rectangle may still cover: an inset smaller
// than its margin is ignored.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

class SafeAreaRect : public Component {
public:
    // Fits the anchors to a safe area in screen pixels (origin bottom-left).
    void FitToSafeArea(const RectF& safeArea);
    void FitToScreenSafeArea();

    // Authored settings.
    void SetRectTransform(UI::RectTransform* rect) { _rectTransform = rect; }
    UI::RectTransform* GetTargetRect() const;
    void SetHorizontal(bool value, float leftMargin = 0, float rightMargin = 0) {
        _horizontal = value;
        _leftMargin = leftMargin;
        _rightMargin = rightMargin;
    }
    void SetVertical(bool value, float bottomMargin = 0, float topMargin = 0) {
        _vertical = value;
        _bottomMargin = bottomMargin;
        _topMargin = topMargin;
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    WeakRef<UI::RectTransform> _rectTransform;
    bool _horizontal = true;
    float _leftMargin = 0;
    float _rightMargin = 0;
    bool _vertical = true;
    float _bottomMargin = 0;
    float _topMargin = 0;
    Subscription _orientationSubscription;
};

}  // namespace Korv
