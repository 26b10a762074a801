#pragma once
// Base of the scrolling strips that reveal rewards one item after another
// (the level-up strip, the receive-reward strip, the focusing strips and
// the number spinner built on them). A scroll view with a list of reward
// items, a reveal that the subclass supplies, an overlay that skips the
// reveal with one tap, and a glide of the content along an easing curve.
//
// The reveal ends through the subclass's routine calling FinishAnimation,
// or through a tap on the overlay; both raise AnimationFinishedEvent once.
#include <type_traits>
#include <vector>

#include "core/Event.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Mathf.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/RewardScrollRectItemBase.h"

namespace Korv {

template <typename T>
class RewardsScrollRectBase : public UI::ScrollRect {
    static_assert(std::is_base_of_v<RewardScrollRectItemBase, T>, "strip items are reward items");

public:
    using AnimationFinishedEventHandler = Event<>::Handler;

    // The items of the strip, in display order.
    std::vector<WeakRef<T>> Items;

    // The reveal has finished or was skipped.
    Event<> AnimationFinishedEvent;
    void FireAnimationFinishedEvent() { AnimationFinishedEvent.Fire(); }

    // Takes the items, puts each in its hidden start look and switches the
    // overlay off.
    void Initialize(const std::vector<T*>& items) {
        Items.assign(items.begin(), items.end());
        for (T* item : AliveItems()) item->ResetAnimation(false);
        SetAnimationOverlayActive(false);
    }

    // Destroys the items. A running reveal or glide keeps running.
    virtual void Deinitialize() {
        for (T* item : AliveItems()) GameObject::Destroy(item->GetGameObject());
        Items.clear();
    }

    // Restarts the reveal from the subclass's first step.
    void StartAnimation() {
        StopAnimationRoutine();
        SetAnimationOverlayActive(true);
        RoutineHandle handle = StartRoutine(AnimationRoutine());
        // A reveal with nothing to wait for has already finished inside the start.
        if (handle.IsRunning()) _animationRoutine = handle;
    }

    // Bound to the overlay's click in the design data.
    void OnAnimationOverlayClicked() { FinishAnimation(); }

    // Ends the reveal at once: every item in its shown end look.
    virtual void FinishAnimation() {
        SetAnimationOverlayActive(false);
        StopAnimationRoutine();
        for (T* item : AliveItems()) item->ResetAnimation(true);
        FireAnimationFinishedEvent();
    }

    // The content position that brings item itemIndex to where item 0 is
    // shown at content position 0.
    Vector3 GetDeltaPositionToCenter(int itemIndex) const {
        T* itemTemplate = _itemTemplate.Get();
        const float width = itemTemplate ? itemTemplate->Width() : 0.0f;
        const float height = itemTemplate ? itemTemplate->Height() : 0.0f;
        if (Horizontal()) return {-width * static_cast<float>(itemIndex), 0, 0};
        return {0, height * static_cast<float>(itemIndex), 0};
    }

    // Glides the content from where it is to deltaPosition (an absolute
    // content position, of which x and y are used) so that the whole curve
    // takes duration seconds of scaled time. There is no final assignment:
    // a curve ending below 1 stops short.
    Routine SnapRoutine(Vector3 deltaPosition, AnimationCurve animationCurve, float duration) {
        const float curveDuration = animationCurve.EndTime();
        UI::RectTransform* content = Content();
        const Vector2 initial = content ? content->AnchoredPosition() : Vector2{0, 0};
        float time = 0;
        const float timeScale = 1.0f / (duration / curveDuration);
        while (time < curveDuration) {
            time += Time::DeltaTime() * timeScale;
            const float eased = Mathf::Clamp01(animationCurve.Evaluate(time));
            if (UI::RectTransform* target = Content())
                target->SetAnchoredPosition(initial + (deltaPosition.XY() - initial) * eased);
            co_yield nullptr;
        }
    }

    void SetAnimationOverlayActive(bool active) {
        if (GameObject* overlay = _animationOverlay.Get()) overlay->SetActive(active);
    }

    bool IsAnimating() const { return _animationRoutine.IsRunning(); }

    // ---- Design data ----
    T* ItemTemplate() const { return _itemTemplate.Get(); }
    void SetItemTemplate(T* itemTemplate) { _itemTemplate = itemTemplate; }
    const AnimationCurve& BackToCenterSnapAnimationCurve() const { return _backToCenterSnapAnimationCurve; }
    void SetBackToCenterSnapAnimationCurve(AnimationCurve curve) { _backToCenterSnapAnimationCurve = std::move(curve); }
    float StartDelay() const { return _startDelay; }
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    float SlideItemDelay() const { return _slideItemDelay; }
    void SetSlideItemDelay(float seconds) { _slideItemDelay = seconds; }
    GameObject* AnimationOverlay() const { return _animationOverlay.Get(); }
    void SetAnimationOverlay(GameObject* overlay) { _animationOverlay = overlay; }

protected:
    // The subclass's reveal sequence.
    virtual Routine AnimationRoutine() = 0;

    // The reveal the strips share: wait the start delay, animate the items
    // in one by one with the slide delay between them, wait until none is
    // animating, then finish.
    Routine RevealItemsOneByOne() {
        if (_startDelay > 0) co_yield WaitForSeconds{_startDelay};
        const std::size_t count = Items.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i < Items.size())
                if (T* item = Items[i].Get()) item->AnimateIn();
            if (i + 1 < count) co_yield WaitForSeconds{_slideItemDelay};
        }
        while (AnyItemAnimating()) co_yield nullptr;
        FinishAnimation();
    }

    std::vector<T*> AliveItems() const {
        std::vector<T*> items;
        for (const WeakRef<T>& ref : Items)
            if (T* item = ref.Get()) items.push_back(item);
        return items;
    }

    bool AnyItemAnimating() const {
        for (T* item : AliveItems())
            if (item->IsAnimating()) return true;
        return false;
    }

    RoutineHandle _snapRoutine;
    RoutineHandle _animationRoutine;

private:
    void StopAnimationRoutine() {
        if (_animationRoutine.IsValid()) StopRoutine(_animationRoutine);
        _animationRoutine = {};
    }

    WeakRef<T> _itemTemplate;
    AnimationCurve _backToCenterSnapAnimationCurve;
    float _startDelay = 0.0f;
    float _slideItemDelay = 0.2f;
    WeakRef<GameObject> _animationOverlay;
};

}  // namespace Korv
