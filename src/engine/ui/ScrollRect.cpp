/*
 * Scrolls a content rectangle inside a view by changing its anchored position. Drag and wheel
 * handlers and normalised positions move the content directly, while LateUpdate adds the snap-back
 * and inertia, then updates the scrollbars and fires OnValueChanged if something moved. The
 * calculations share two cached bounds, view and content, both in the view's local space.
 * UpdateBounds has to run before they are read and again after the content moves. Positions depend
 * on finished layout, so the first use after enabling may force a canvas update.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/anim/Mathf.h"

namespace Korv::UI {

namespace {

// A critically damped spring towards `target` (the elastic snap-back).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it. A smooth time of 0.1 and a step of 0.05 give x = 1
    // and e = 1 / 2.715, about 0.368. From 0 towards 100 at rest, that step lands near 26.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step reached or passed the target, from either side. The output then stops on
    // the target and the velocity becomes zero. deltaTime must not be zero here; LateUpdate calls
    // this only when it is positive.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

}  // namespace

ScrollRect::ScrollRect() = default;

ScrollRect::~ScrollRect() {
    // The registry is given this object's pointer, so it has to be withdrawn before the object
    // goes.
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
}

// Without a viewport the object's own rectangle is the view.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return GetRectTransform();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    horizontalScrollbar_ = bar;
    // The new subscription takes the place of the previous bar's; a null bar leaves an empty one.
    horizontalChanged_ = bar ? bar->OnValueChanged.Subscribe([this](float v) { SetHorizontalNormalizedPosition(v); })
                             : Subscription();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    verticalScrollbar_ = bar;
    verticalChanged_ = bar ? bar->OnValueChanged.Subscribe([this](float v) { SetVerticalNormalizedPosition(v); })
                           : Subscription();
}

// Goes through world corners, so the content's scale and rotation count. The result is the box
// around the four corners in view space.
ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* content = content_.Get();
    RectTransform* view = ViewRect();
    if (!content || !view) return {};
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    GameObject* viewObject = view->GetGameObject();
    // Inverted start values, so the first corner replaces them.
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (const Vector3& c : corners) {
        Vector2 p = viewObject->InverseTransformPoint(c).XY();
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {mn, mx};
}

// Const because it only writes the cached bounds, which lets the position getters refresh them.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = ViewRect();
    if (view) {
        RectF r = view->Rect();
        viewBounds_ = {{r.x, r.y}, {r.XMax(), r.YMax()}};
    }
    RectTransform* content = content_.Get();
    if (!content) {
        contentBounds_ = {};
        return;
    }
    Bounds b = ContentBoundsInView();
    Vector2 size = b.Size(), center = b.Center();
    Vector2 pivot = content->Pivot();
    // Positive where the view is larger than the content. With a view from -50 to 50, content from
    // -50 to -10 and pivot 0, the excess is 60, the centre moves from -30 to 0, and the bounds
    // become -50 to 50: the pivot side stays and the other side is padded.
    Vector2 excess = viewBounds_.Size() - size;
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.Size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.Size().y;
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that closes a gap between content and view after the content moves by
// delta. With the view at 0 to 100 and content at 0 to 300, a delta of 20 opens a gap on the left
// and gives -20. UpdateBounds pads the content to at least the view's size, so both sides don't
// gap at once. An axis that doesn't scroll gives 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal_) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max.x - mx.x;
        float minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max.y - mx.y;
        float minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Maps an overstretch to a shorter distance that grows ever more slowly and stays below the view
// size. For a view of 100, an overstretch of 20 gives about 9.9 and one of 100 about 35.5. The
// sign is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    // An axis that doesn't scroll keeps its current coordinate, whatever the caller asked for.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        // The content bounds are in view space, so they are stale as soon as the content moves.
        UpdateBounds();
    }
}

// 0 shows the left end and 1 the right end. With the view at 0 to 100 and content at -50 to 250,
// this is 50 / 200 = 0.25. Overstretched content gives values outside 0 to 1.
float ScrollRect::HorizontalNormalizedPosition() const {
    UpdateBounds();
    float c = contentBounds_.Size().x, v = viewBounds_.Size().x;
    // With nothing hidden the division has no range to work with, so the result is one of the two
    // ends.
    if (c <= v || Mathf::Approximately(c, v)) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    return (viewBounds_.min.x - contentBounds_.min.x) / (c - v);
}

float ScrollRect::VerticalNormalizedPosition() const {
    UpdateBounds();
    float c = contentBounds_.Size().y, v = viewBounds_.Size().y;
    // The same rule as for the horizontal axis, with 0 at the bottom and 1 at the top.
    if (c <= v || Mathf::Approximately(c, v)) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (c - v);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

// The inverse of the getters: 0.25 with 200 hidden puts the content's minimum 50 before the
// view's. The value isn't clamped, and the content is moved directly, so this also works on an
// axis that users can't scroll.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = Get(contentBounds_.Size(), axis) - Get(viewBounds_.Size(), axis);
    float wantedMin = Get(viewBounds_.min, axis) - value * hidden;
    float delta = wantedMin - Get(contentBounds_.min, axis);
    // Ignores tiny differences, so a value that merely repeats the current position neither moves
    // the content nor stops its velocity.
    if (std::fabs(delta) <= 0.01f) return;
    Vector2 position = content->AnchoredPosition();
    UI::Set(position, axis, Get(position, axis) + delta);
    content->SetAnchoredPosition(position);
    // Otherwise inertia would carry the content away from the requested position.
    UI::Set(velocity_, axis, 0);
    UpdateBounds();
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    // Not during a layout rebuild, since that would start an update from inside one. Once Rebuild
    // has run, this does nothing until the component is disabled.
    if (!hasRebuiltLayout_ && !CanvasUpdateRegistry::IsRebuildingLayout()) Canvas::ForceUpdateCanvases();
}

void ScrollRect::SetDirty() {
    if (!IsActive()) return;
    CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(this);
}

void ScrollRect::Rebuild(CanvasUpdate stage) {
    // Earlier stages may still change sizes, so the bounds are read after layout.
    if (stage != CanvasUpdate::PostLayout) return;
    UpdateBounds();
    UpdateScrollbars({0, 0});
    // Takes the new layout as the baseline, so LateUpdate doesn't report it as a scroll.
    UpdatePrevData();
    hasRebuiltLayout_ = true;
}

void ScrollRect::OnEnable() {
    // ViewRect falls back to this rectangle, so it has to exist.
    RectTransform::Of(GetGameObject());
    CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(this);
}

void ScrollRect::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    // Makes the next enable wait for a fresh layout. Clearing the velocity and the drag lets it
    // start at rest.
    hasRebuiltLayout_ = false;
    velocity_ = {0, 0};
    dragging_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // A press stops content that is still gliding, even if no drag follows.
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    pointerStartLocalCursor_ = {0, 0};
    // Measured in the view's space, which stays put while the content moves under the pointer.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), data.position, pointerStartLocalCursor_);
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != PointerButton::Left || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), data.position, local)) return;
    UpdateBounds();
    // Computed from the start of the drag instead of adding up steps, so corrections at the edges
    // don't build up and the content stays in line with the pointer.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // First moves the content fully back to the edge; elastic mode then gives part of the
    // overshoot back. In a view of 100, a pointer 20 past the edge moves the content about 9.9
    // past it.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActive() || !content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // Wheel up moves the content down the list, as the view moves up.
    delta.y *= -1;
    if (vertical_ && !horizontal_) {
        // With a single scroll axis the stronger wheel direction drives it, so a sideways wheel
        // also scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Holds until the end of LateUpdate, where it makes the snap-back slower.
    if (data.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may pass the edge here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar_.Get()) {
        float c = contentBounds_.Size().x;
        // The handle shows the visible share and shrinks while overstretched: a view of 100 over
        // content of 300 gives 0.33, and 0.27 with an offset of 20. Empty content gives a full
        // handle.
        h->SetSize(c > 0 ? std::clamp((viewBounds_.Size().x - std::fabs(offset.x)) / c, 0.0f, 1.0f) : 1.0f);
        h->SetValue(HorizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.Get()) {
        float c = contentBounds_.Size().y;
        v->SetSize(c > 0 ? std::clamp((viewBounds_.Size().y - std::fabs(offset.y)) / c, 0.0f, 1.0f) : 1.0f);
        v->SetValue(VerticalNormalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    RectTransform* content = content_.Get();
    prevPosition_ = content ? content->AnchoredPosition() : Vector2{0, 0};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({0, 0});
    // The steps below divide by the frame time. A zero-length frame skips them but still reports
    // changes further down.
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2{0, 0} || velocity_ != Vector2{0, 0})) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float off = Get(offset, axis);
                if (movementType_ == MovementType::Elastic && off != 0) {
                    float speed = Get(velocity_, axis);
                    float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    float current = Get(content->AnchoredPosition(), axis);
                    // The spring starts from the velocity left by a drag or glide and returns the
                    // new one in speed, so the motion joins up without a jump.
                    UI::Set(position, axis, SmoothDamp(current, current + off, speed, smoothTime, dt));
                    // Drops the slow tail so that the motion ends.
                    if (std::fabs(speed) < 1) speed = 0;
                    UI::Set(velocity_, axis, speed);
                } else if (inertia_) {
                    // The rate is what remains of the speed after one second, so the decay doesn't
                    // depend on the frame rate. A rate of 0.25 leaves half the speed after half a
                    // second.
                    float v = Get(velocity_, axis) * std::pow(decelerationRate_, dt);
                    if (std::fabs(v) < 1) v = 0;
                    UI::Set(velocity_, axis, v);
                    UI::Set(position, axis, Get(position, axis) + v * dt);
                } else {
                    UI::Set(velocity_, axis, 0);
                }
            }
            if (movementType_ == MovementType::Clamped) {
                // Stops inertia at the edge within the same frame.
                offset = CalculateOffset(position - content->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
            // Blends in the speed of the drag for use after release. A frame of 0.02 s takes over
            // 20% of the new value, and frames of 0.1 s or more take all of it. This must run
            // before UpdatePrevData replaces the previous position.
            velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
        }
    }
    // Compares with the last snapshot, so moves and size changes made by other code are reported
    // too.
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        content->AnchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        OnValueChanged.Fire(NormalizedPosition());
        // Taken after the listeners have run, so a content move made by one of them becomes part
        // of the baseline and doesn't fire again next frame.
        UpdatePrevData();
    }
    scrolling_ = false;
}

}  // namespace Korv::UI
