#pragma once
// Base of every HUD element that its region can hide. The optional show
// animation plays forward to show and in reverse to hide; an interrupted
// hide or show turns round from the point it reached, so nothing jumps.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class HUDRegionElement : public Component {
public:
    // Sets whether the region wants the element shown, then updates.
    void SetRegionShowing(bool isShowing, bool fastDisappear);
    // The base follows the region; elements that also follow their feature
    // show only when the region and the feature both want them.
    virtual void UpdateVisibility(bool fastDisappear);

    // Nothing when the element already is as asked.
    void SetVisibility(bool visible, bool fastDisappear);
    void Show();
    void Hide(bool animate);

    // Active and not playing its hide.
    bool IsVisible() const;
    bool IsHiding() const;
    bool RegionShowing() const { return _regionShowing; }

    // Scene data: the show animation (played on this or another object).
    void SetButtonTweener(Tweening::Tweener* tweener);
    Tweening::Tweener* ButtonTweener() const { return _buttonTweener.Get(); }

protected:
    void OnDestroy() override;

private:
    // Where the animation stands, as time into a forward play.
    static float VisualPoint(const Tweening::Tweener& tweener);
    void OnHideFinished();
    void StopListening();

    WeakRef<Tweening::Tweener> _buttonTweener;
    bool _regionShowing = true;
    EventToken _finishedToken = 0;
    bool _tweenerPlayed = false;
};

}  // namespace Korv
