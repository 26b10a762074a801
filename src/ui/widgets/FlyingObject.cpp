/*
 * Places the object at the start, aims the tweener's X and Y tracks at the target and plays them.
 * The tweener's finished event leads to OnFinished, which runs the callback and destroys the
 * object.
 */
#include "ui/widgets/FlyingObject.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

void FlyingObject::PlayAnimation(Vector3 start, Vector3 target, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    // A rectangle moves through its anchored position, or its next refresh puts it back.
    if (auto* rect = GetGameObject()->GetComponent<UI::RectTransform>())
        rect->SetWorldPosition(start);
    else
        GetGameObject()->SetWorldPosition(start);
    Tweening::Tweener* tweener = _tweener.Get();
    if (!tweener) {
        // With nothing to play, the callback and the destruction happen inside this call.
        OnFinished();
        return;
    }
    for (Tweening::TweenerTrackBase* track : tweener->Tracks()) {
        if (auto* x = dynamic_cast<Tweening::TransformPositionXTweenerTrack*>(track)) x->SetTarget(target.x);
        if (auto* y = dynamic_cast<Tweening::TransformPositionYTweenerTrack*>(track)) y->SetTarget(target.y);
    }
    // A second call before arrival keeps the one subscription, so OnFinished is not hooked twice;
    // the newer callback has already replaced the older.
    if (_finishedToken == 0)
        _finishedToken = tweener->FinishedPlaying.Add([this](Tweening::Tweener*) { OnFinished(); }, this);
    tweener->StopIfPlaying();
    tweener->Play();
}

Vector2 FlyingObject::Size() const {
    auto* rect = GetGameObject()->GetComponent<UI::RectTransform>();
    return rect ? rect->Size() : Vector2{};
}

void FlyingObject::OnFinished() {
    // Unhooked and zeroed before the callback, which runs while the object has yet to be
    // destroyed.
    if (Tweening::Tweener* tweener = _tweener.Get(); tweener && _finishedToken) tweener->FinishedPlaying.Remove(_finishedToken);
    _finishedToken = 0;
    if (_onComplete) _onComplete();
    GameObject::Destroy(GetGameObject());
}

void FlyingObject::OnDestroy() {
    // The handler holds a plain this pointer, so it must go if the object is destroyed before
    // arrival.
    if (Tweening::Tweener* tweener = _tweener.Get(); tweener && _finishedToken) tweener->FinishedPlaying.Remove(_finishedToken);
    _finishedToken = 0;
}

}  // namespace Korv
