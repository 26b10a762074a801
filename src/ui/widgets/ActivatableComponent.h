#pragma once
// Base of widgets that their owner shows and hides explicitly (tabs, timers,
// badges, video buttons, event elements). It remembers whether the owner
// wants the widget shown and replays that wish when the widget's object is
// switched on or off.
//
// ShowInternal and HideInternal are not strictly paired: Hide runs
// HideInternal even when ShowInternal never ran (inactive object or CanShow
// false at the time of Show), and enabling runs ShowInternal without asking
// CanShow. Subclasses keep both safe to call in any order.
//
// Subclasses overriding OnEnable or OnDisable call the base.
#include "engine/Component.h"

namespace Korv {

class ActivatableComponent : public Component {
public:
    void Show();
    void Hide();

    // The owner wants the widget shown (between Show and Hide).
    bool IsShowing() const { return _isShowing; }

protected:
    virtual bool CanShow() const { return true; }
    virtual void ShowInternal() = 0;
    virtual void HideInternal() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isShowing = false;
};

}  // namespace Korv
