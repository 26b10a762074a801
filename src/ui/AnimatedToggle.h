#pragma once
// An on/off switch shown through one tweener: played forwards to switch on,
// backwards to switch off.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class AnimatedToggle : public Component {
public:
    void Toggle(bool active, bool animated);
    // Nothing when the state is already the asked one.
    void ToggleAnimated(bool active);
    void ToggleInstant(bool active);

    bool IsActive() const { return _isActive; }
    // Design data.
    void SetTweener(Tweening::Tweener* tweener) { _tweener = tweener; }

private:
    WeakRef<Tweening::Tweener> _tweener;
    bool _isActive = false;
};

}  // namespace Korv
