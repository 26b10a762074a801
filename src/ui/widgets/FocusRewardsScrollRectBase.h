#pragma once
// A reward strip that snaps to the item nearest its centre when a drag ends
// and reports the focused item (the reward carousel, the number spinner).
// Inactive items are never focused.
#include <cstddef>
#include <limits>

#include "core/Event.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "ui/widgets/RewardsScrollRectBase.h"

namespace Korv {

template <typename T>
class FocusRewardsScrollRectBase : public RewardsScrollRectBase<T> {
    using Base = RewardsScrollRectBase<T>;

public:
    using FocusedItemChangedEventHandler = Event<>::Handler;
    static constexpr float SnapDuration = 0.5f;

    // A drag ended on a new focus.
    Event<> FocusedItemChangedEvent;
    void FireFocusedItemChangedEvent() { FocusedItemChangedEvent.Fire(); }

    // The active item nearest the centre; null when no item is active.
    T* FocusedItem() const {
        const int index = GetClosestItemIndex();
        return index < 0 ? nullptr : this->Items[static_cast<std::size_t>(index)].Get();
    }
    // Glides to the item, without the event; an item not in the strip is ignored.
    void SetFocusedItem(T* item) {
        for (std::size_t i = 0; i < this->Items.size(); ++i) {
            if (this->Items[i].Get() == item && item) {
                SetFocusedItem(static_cast<int>(i));
                return;
            }
        }
    }

    void OnBeginDrag(UI::PointerEventData& data) override {
        Base::OnBeginDrag(data);
        StopSnap();
    }

    void OnEndDrag(UI::PointerEventData& data) override {
        Base::OnEndDrag(data);
        const int index = GetClosestItemIndex();
        if (index < 0) return;
        SetFocusedItem(index);
        FireFocusedItemChangedEvent();
    }

    void ResetScrollPosition() {
        if (UI::RectTransform* content = this->Content())
            content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    }

    // Among the items whose own object is active, the one whose world
    // position is nearest this strip's; ties go to the first; -1 for none.
    int GetClosestItemIndex() const {
        const Vector3 centre = this->GetGameObject()->WorldPosition();
        int closest = -1;
        float closestDistance = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < this->Items.size(); ++i) {
            T* item = this->Items[i].Get();
            if (!item || !item->GetGameObject()->ActiveSelf()) continue;
            const float distance = Vector3::Distance(item->GetGameObject()->WorldPosition(), centre);
            if (distance < closestDistance) {
                closestDistance = distance;
                closest = static_cast<int>(i);
            }
        }
        return closest;
    }

    // Glides the content along the snap curve so that the item is centred.
    void SetFocusedItem(int itemIndex) {
        // Only the latest glide is stored, so an older one would go on
        // fighting the next drag.
        StopSnap();
        RoutineHandle handle =
            this->StartRoutine(this->SnapRoutine(this->GetDeltaPositionToCenter(itemIndex), _snapAnimationCurve, SnapDuration));
        if (handle.IsRunning()) this->_snapRoutine = handle;
    }

    // Design data.
    const AnimationCurve& SnapAnimationCurve() const { return _snapAnimationCurve; }
    void SetSnapAnimationCurve(AnimationCurve curve) { _snapAnimationCurve = std::move(curve); }

private:
    void StopSnap() {
        if (this->_snapRoutine.IsValid()) this->StopRoutine(this->_snapRoutine);
        this->_snapRoutine = {};
    }

    AnimationCurve _snapAnimationCurve;
};

}  // namespace Korv
