/*
 * Subscribes to one scroll view's value changes and switches the arrow's image on or off in that
 * handler alone, so a new direction or image takes effect at the next change. The handler needs
 * the content to exceed the view along the arrow's axis and the position to be short of the
 * arrow's end.
 */
#include "ui/widgets/ScrollArrow.h"

#include "engine/anim/Mathf.h"

using Korv::Mathf;

ScrollArrow::~ScrollArrow() { Unsubscribe(); }

void ScrollArrow::SetScrollRect(Korv::UI::ScrollRect* scrollRect) {
    Unsubscribe();
    _scrollRect = scrollRect;
    // Null leaves the arrow detached, with its image as it last was.
    if (scrollRect)
        _valueChanged =
            scrollRect->OnValueChanged.Subscribe([this](Korv::Vector2 position) { OnScrollValueChanged(position); });
}

bool ScrollArrow::ContentExceedsViewWidth() const {
    Korv::UI::ScrollRect* scrollRect = _scrollRect.Get();
    if (!scrollRect || !scrollRect->Content() || !scrollRect->ViewRect()) return false;
    return scrollRect->Content()->Width() > scrollRect->ViewRect()->Width();
}

bool ScrollArrow::ContentExceedsViewHeight() const {
    Korv::UI::ScrollRect* scrollRect = _scrollRect.Get();
    if (!scrollRect || !scrollRect->Content() || !scrollRect->ViewRect()) return false;
    return scrollRect->Content()->Height() > scrollRect->ViewRect()->Height();
}

void ScrollArrow::OnScrollValueChanged(Korv::Vector2 v) {
    Korv::UI::Image* image = _image.Get();
    if (!image) return;
    bool show = false;
    switch (_direction) {
        // With content taller than the view, y = 0.4 shows both Up and Down, y = 1 only Down. The
        // approximate test hides the arrow when rounding stops just short of the end.
        case Direction::Up: show = ContentExceedsViewHeight() && v.y < 1 && !Mathf::Approximately(v.y, 1); break;
        case Direction::Down: show = ContentExceedsViewHeight() && v.y > 0 && !Mathf::Approximately(v.y, 0); break;
        case Direction::Left: show = ContentExceedsViewWidth() && v.x > 0 && !Mathf::Approximately(v.x, 0); break;
        case Direction::Right: show = ContentExceedsViewWidth() && v.x < 1 && !Mathf::Approximately(v.x, 1); break;
    }
    image->SetEnabled(show);
}

void ScrollArrow::Unsubscribe() {
    _valueChanged.Reset();
}
