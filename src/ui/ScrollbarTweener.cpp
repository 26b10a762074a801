/*
 * Passes positions both ways between a scroll view and a scrollbar, along the axis of the bar's
 * direction. A scroll makes the canvas group interactable, moves the bar and restarts the tweener,
 * whose end makes the group non-interactable again. A drag of the bar goes the other way and sets
 * the view's position. The flag _updatingScrollBar separates the two paths.
 */
#include "ui/ScrollbarTweener.h"

#include <algorithm>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

using Direction = UI::Scrollbar::Direction;

namespace {

bool IsHorizontal(Direction d) { return d == Direction::LeftToRight || d == Direction::RightToLeft; }
bool IsVertical(Direction d) { return d == Direction::BottomToTop || d == Direction::TopToBottom; }

void WarnMissingDirection(Direction d) {
    Log::Warning(Fmt("Missing direction: '{0}'", static_cast<int>(d)));
}

}  // namespace

void ScrollbarTweener::Awake() {
    // The scrollbar's value-changed wiring of the object template.
    if (UI::Scrollbar* bar = _scrollBar.Get())
        _scrollBarChanged = bar->OnValueChanged.Subscribe([this](float value) { OnScrollBarValueChanged(value); });
}

void ScrollbarTweener::Start() {
    if (UI::ScrollRect* scroll = _scrollRect.Get())
        _scrollRectChanged = scroll->OnValueChanged.Subscribe([this](Vector2 p) { OnScrollRectValueChanged(p); });
    if (Tweening::Tweener* tweener = _tweener.Get())
        _tweenerFinished =
            tweener->FinishedPlaying.Subscribe([this](Tweening::Tweener* t) { OnTweenerFinishedPlaying(t); });
}

void ScrollbarTweener::OnDestroy() {
    _scrollRectChanged.Reset();
    _tweenerFinished.Reset();
    _scrollBarChanged.Reset();
}

void ScrollbarTweener::OnEnable() {
    // Starting hidden skips the sync below, so the bar takes no position from the view here.
    // Otherwise the sync runs as if the view had scrolled, which also plays the tweener.
    if (_startHidden) {
        if (UI::CanvasGroup* group = _canvasGroup.Get()) {
            group->SetAlpha(0.0f);
            group->SetInteractable(false);
        }
        return;
    }
    if (UI::ScrollRect* scroll = _scrollRect.Get()) OnScrollRectValueChanged(scroll->NormalizedPosition());
}

void ScrollbarTweener::OnScrollRectValueChanged(Vector2 scrollPosition) {
    Tweening::Tweener* tweener = _tweener.Get();
    // Stopped before the bar is updated and played again at the end, so each scroll event begins
    // the tween afresh.
    if (tweener) tweener->StopAndReset(false);
    if (UI::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(true);
    if (UI::Scrollbar* bar = _scrollBar.Get()) {
        // The scrollbar's echo of this move is not a drag of the player.
        _updatingScrollBar = true;
        const Direction direction = bar->GetDirection();
        if (IsHorizontal(direction))
            bar->SetValue(scrollPosition.x);
        else if (IsVertical(direction))
            bar->SetValue(scrollPosition.y);
        else
            WarnMissingDirection(direction);
        // Clamped while the flag is still set, so a value change raised by the resize would not be
        // taken for a drag either.
        ClampHandleSize();
        _updatingScrollBar = false;
    }
    if (tweener) tweener->Play();
}

void ScrollbarTweener::OnTweenerFinishedPlaying(Tweening::Tweener*) {
    if (UI::CanvasGroup* group = _canvasGroup.Get()) group->SetInteractable(false);
}

void ScrollbarTweener::OnScrollBarValueChanged(float value) {
    // Without this check, the value written by OnScrollRectValueChanged would be sent back to the
    // view that it came from.
    if (_updatingScrollBar) return;
    UI::Scrollbar* bar = _scrollBar.Get();
    UI::ScrollRect* scroll = _scrollRect.Get();
    if (!bar || !scroll) return;
    const Direction direction = bar->GetDirection();
    if (IsHorizontal(direction))
        scroll->SetHorizontalNormalizedPosition(value);
    else if (IsVertical(direction))
        scroll->SetVerticalNormalizedPosition(value);
    else
        WarnMissingDirection(direction);
}

// Repeated each frame, so a size set elsewhere does not stay outside the range.
void ScrollbarTweener::LateUpdate() { ClampHandleSize(); }

void ScrollbarTweener::ClampHandleSize() {
    // With a range of 0.1 to 1, a size of 0.04 becomes 0.1. std::clamp needs the minimum to be no
    // greater than the maximum.
    if (UI::Scrollbar* bar = _scrollBar.Get()) bar->SetSize(std::clamp(bar->Size(), _minHandleSize, _maxHandleSize));
}

}  // namespace Korv
