#pragma once
// Small pieces the widget tests share: a tweener that slides its own object
// along x (put together inactive, as a template would be), a show/hide
// widget that counts its calls, and a loading spinner that counts.
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "platform/LoadingSpinner.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/ActivatableComponent.h"

namespace Korv::Testing {

// A tweener on a new child of parent moving that child's x from 0 to 10
// over `duration` seconds in a straight line.
inline Tweening::Tweener* MakeSlideTweener(GameObject* parent, float duration, const char* name = "Slide") {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    auto* track = object->AddComponent<Tweening::TransformPositionXTweenerTrack>();
    track->Setup(object, 0.0f, 10.0f, 0.0f, duration);
    track->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
    auto* tweener = object->AddComponent<Tweening::Tweener>();
    tweener->SetTracks({track});
    object->SetActive(true);
    return tweener;
}

class CountingWidget : public ActivatableComponent {
public:
    int shows = 0;
    int hides = 0;
    bool canShow = true;

protected:
    bool CanShow() const override { return canShow; }
    void ShowInternal() override { ++shows; }
    void HideInternal() override { ++hides; }
};

class CountingSpinner : public Platform::ILoadingSpinner {
public:
    int shows = 0;
    int hides = 0;
    bool Visible() const { return shows > hides; }
    void ShowSpinner() override { ++shows; }
    void HideSpinner() override { ++hides; }
};

}  // namespace Korv::Testing
