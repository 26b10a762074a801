#pragma once
// Overlay and icon templates for the overlay tests: a rectangle with the
// overlay (or icon) component and, when asked, a quarter-second scale
// tweener that shows it forward and hides it backward.
#include <string>

#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/input/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "island/GridTileIcon.h"
#include "island/Overlay.h"
#include "island/OverlayManager.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv::Testing {

inline constexpr float OverlayAnimationSeconds = 0.25f;

template <typename T>
T* BuildOverlay(GameObject* parent, const std::string& name, bool animated, bool withRect = true) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    if (withRect) UI::RectTransform::Of(object);
    Tweening::Tweener* tweener = nullptr;
    if (animated) {
        auto* track = object->AddComponent<Tweening::TransformScaleTweenerTrack>();
        track->SetComponent(object);
        track->SetFromAndToScale({0, 0, 1}, {1, 1, 1});
        track->SetDuration(OverlayAnimationSeconds);
        track->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
        tweener = object->AddComponent<Tweening::Tweener>();
        tweener->SetTracks({track});
    }
    T* overlay = object->AddComponent<T>();
    overlay->SetTweener(tweener);
    object->SetActive(true);
    return overlay;
}

template <typename T = Overlay>
OverlayTemplate OverlayTemplateOf(const std::string& name, bool animated = false, bool withRect = true) {
    return {name, [=](GameObject* parent) -> Overlay* { return BuildOverlay<T>(parent, name, animated, withRect); }};
}

template <typename T = GridTileIcon>
OverlayTemplate IconTemplateOf(const std::string& name, int priority, bool animated = true) {
    return {name, [=](GameObject* parent) -> Overlay* {
                T* icon = BuildOverlay<T>(parent, name, animated);
                icon->SetPriority(priority);
                return icon;
            }};
}

// An object on the island with a 100 x 50 collider, as a grid view has.
inline GameObject* MakeLinkedObject(const std::string& name, Vector3 position = {0, 0, 0}) {
    GameObject* object = GameObject::Create(name);
    object->SetLocalPosition(position);
    object->AddComponent<BoxCollider2D>()->SetSize({100, 50});
    return object;
}

}  // namespace Korv::Testing
