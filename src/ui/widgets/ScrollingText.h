/*
 * Holds the settings, the last measured sizes and the handle of the running scroll. The enable,
 * disable and late update hooks start and stop the routine, and the stored sizes decide whether it
 * is needed. View, content and mask are weak references, looked up again at each use.
 */
#pragma once
// Scrolls a text that is longer than its box back and forth at a steady
// speed, pausing at both ends. A text that fits stays put with its mask off.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

class ScrollingText : public Component {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    // Uses the stored sizes, not the live ones: false until LateUpdate has measured once, and
    // false when both are equal.
    bool ShouldScroll() const { return _contentSize > _viewSize; }
    void StartScrolling();
    void StopScrolling();
    void ToggleMask(bool enable);
    // True from a successful start until StopScrolling, even if the routine itself has already
    // been stopped.
    bool IsScrolling() const { return _scrollRoutine.IsValid(); }

    // Design data.
    void SetView(UI::RectTransform* view) { _view = view; }
    void SetContent(UI::RectTransform* content) { _content = content; }
    float ScrollSpeed() const { return _scrollSpeed; }
    void SetScrollSpeed(float unitsPerSecond) { _scrollSpeed = unitsPerSecond; }
    float PauseDuration() const { return _pauseDuration; }
    void SetPauseDuration(float seconds) { _pauseDuration = seconds; }
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }
    UI::RectMask2D* TextMask() const { return _textMask.Get(); }
    void SetTextMask(UI::RectMask2D* mask) { _textMask = mask; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Routine ScrollRoutine();
    float Along(Vector2 v) const { return _direction == Direction::Horizontal ? v.x : v.y; }
    void SetContentPosition(float position);

    WeakRef<UI::RectTransform> _view;
    WeakRef<UI::RectTransform> _content;
    float _scrollSpeed = 10.0f;
    float _pauseDuration = 2.0f;
    Direction _direction = Direction::Horizontal;
    WeakRef<UI::RectMask2D> _textMask;
    // Extents along the scroll direction, written by LateUpdate only; a difference from the live
    // sizes triggers a restart or stop.
    float _contentSize = 0;
    float _viewSize = 0;
    RoutineHandle _scrollRoutine;
};

}  // namespace Korv
