#pragma once
// The sign-in switch over the session's social sign-in manager: on while
// signed in, off while signed out, halfway and locked while busy. A tap
// signs in or asks to sign out, in the popup sequence it was given.
#include "backend/SocialLoginManager.h"
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "ui/AnimatedProgressToggle.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class KorvButton;

class SocialLoginButton : public Component {
public:
    // Follows the manager's state until the button goes.
    void Initialize(SocialLoginManager* socialLoginManager);
    // Keeps the sequence and refreshes without animation.
    void UpdateContent(const PopupSequencePtr& sequence);
    void UpdateVisuals(bool animated);
    void OnClicked();

    AnimatedProgressToggle* Toggle() const { return _toggle.Get(); }
    KorvButton* Button() const { return _button.Get(); }
    // A track with a knob that slides to the state's end.
    static SocialLoginButton* Create(GameObject* parent, Vector2 position);

protected:
    void OnDestroy() override;

private:
    SocialLoginManager* _manager = nullptr;
    WeakRef<AnimatedProgressToggle> _toggle;
    WeakRef<KorvButton> _button;
    std::weak_ptr<PopupSequence> _sequence;
    Subscription _stateChanged;
};

}  // namespace Korv
