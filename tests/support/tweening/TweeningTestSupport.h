#pragma once
// Helpers for tweener tests: a manual-clock engine, tweeners put together on
// an inactive object (as a template would be) and straight-line tracks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/tweening/Tweener.h"

namespace Korv::Testing {

class TweeningTest : public EngineTest {
protected:
    // A track on an object of its own, with a straight-line curve unless told otherwise.
    template <typename Track>
    Track* AddTrack(float delay, float duration) {
        auto* track = GameObject::Create("Track")->AddComponent<Track>();
        track->SetDelay(delay);
        track->SetDuration(duration);
        track->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
        return track;
    }

    // A tweener over the tracks; configure runs before the object first
    // becomes active.
    template <typename Configure>
    Tweening::Tweener* MakeTweener(const std::vector<Tweening::TweenerTrackBase*>& tracks, Configure configure) {
        GameObject* object = GameObject::Create("Tweener");
        object->SetActive(false);
        auto* tweener = object->AddComponent<Tweening::Tweener>();
        tweener->SetTracks(tracks);
        configure(*tweener);
        object->SetActive(true);
        return tweener;
    }
    Tweening::Tweener* MakeTweener(const std::vector<Tweening::TweenerTrackBase*>& tracks) {
        return MakeTweener(tracks, [](Tweening::Tweener&) {});
    }
};

}  // namespace Korv::Testing
