/*
 * Drives the scrolling from measured sizes. LateUpdate stores the content and view extents along
 * the scroll direction and, when either changes, restarts the routine or stops it. The routine
 * works out its path once from those stored sizes, so a new size needs a restart, and a new speed
 * counts from the next start.
 */
#include "ui/widgets/ScrollingText.h"

#include <utility>

#include "engine/Time.h"
#include "engine/anim/Mathf.h"

namespace Korv {

// Relies on the sizes of the last measurement; on a first enable both are 0, so the start is left
// to LateUpdate.
void ScrollingText::OnEnable() {
    if (ShouldScroll())
        StartScrolling();
    else
        ToggleMask(false);
}

void ScrollingText::OnDisable() { StopScrolling(); }

void ScrollingText::LateUpdate() {
    UI::RectTransform* content = _content.Get();
    UI::RectTransform* view = _view.Get();
    if (!content || !view) return;
    const float contentSize = Along(content->Size());
    const float viewSize = Along(view->Size());
    if (Mathf::Approximately(contentSize, _contentSize) && Mathf::Approximately(viewSize, _viewSize)) return;
    _contentSize = contentSize;
    _viewSize = viewSize;
    if (ShouldScroll())
        StartScrolling();
    else
        StopScrolling();
}

void ScrollingText::StartScrolling() {
    StopScrolling();
    RoutineHandle handle = StartRoutine(ScrollRoutine());
    // A routine that did not start leaves the handle empty, so IsScrolling stays false.
    if (handle.IsRunning()) _scrollRoutine = handle;
}

void ScrollingText::StopScrolling() {
    // The stored handle, not whether it still runs: deactivating the object
    // stops the routine too, and the text must still go back to the start.
    if (!_scrollRoutine.IsValid()) return;
    StopRoutine(_scrollRoutine);
    _scrollRoutine = {};
    SetContentPosition(0);
    ToggleMask(false);
}

void ScrollingText::ToggleMask(bool enable) {
    if (UI::RectMask2D* mask = _textMask.Get()) mask->SetEnabled(enable);
}

void ScrollingText::SetContentPosition(float position) {
    UI::RectTransform* content = _content.Get();
    if (!content) return;
    Vector2 anchored = content->AnchoredPosition();
    (_direction == Direction::Horizontal ? anchored.x : anchored.y) = position;
    content->SetAnchoredPosition(anchored);
}

Routine ScrollingText::ScrollRoutine() {
    ToggleMask(true);
    const float overflow = _contentSize - _viewSize;
    const float duration = overflow / _scrollSpeed;
    float timeLeft = duration;
    UI::RectTransform* content = _content.Get();
    // The pivot shifts the start: content 300 in a view of 200 with pivot 0.5 runs from 50 to -50,
    // with pivot 0 from 0 to -100. At speed 10 either pass takes 10 seconds.
    const float start = overflow * (content ? Along(content->Pivot()) : 0.0f);
    SetContentPosition(start);
    float from = start;
    float to = start - overflow;
    while (true) {
        // Taken before the time is reduced, so the first step of a pass draws its starting point,
        // also after a pause.
        const float progress = (duration - timeLeft) / duration;
        timeLeft -= Time::DeltaTime();
        // At the end of a pass land exactly on it, so that rounding in the
        // interpolation cannot keep the text from turning round.
        const float clamped = Mathf::Clamp01(progress);
        const float position = clamped >= 1.0f ? to : from + (to - from) * clamped;
        SetContentPosition(position);
        if (Mathf::Approximately(position, to)) {
            timeLeft = duration;
            std::swap(from, to);
            co_yield WaitForSeconds{_pauseDuration};
        } else {
            co_yield nullptr;
        }
    }
}

}  // namespace Korv
