/*
 * Shows a sign-in state and turns taps into sign-in or sign-out calls. The manager's current state
 * is the single source: a change event, new content and a tap all end in UpdateVisuals, which
 * reads that state afresh and sets the button, the knob and the track's colour. Create builds the
 * widget without a manager, so Initialize has to follow before a tap has any effect.
 */
#include "social/SocialLoginButton.h"

#include <string>

#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"
#include "engine/ui/Image.h"
#include "ui/KorvButton.h"
#include "ui/tweening/RectTransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using State = SocialLoginManager::State;
using ToggleState = AnimatedProgressToggle::State;

// May be called again: the old subscription is dropped before a new one is made, so one change
// does not redraw twice. With a null manager the switch stays locked halfway.
void SocialLoginButton::Initialize(SocialLoginManager* socialLoginManager) {
    _manager = socialLoginManager;
    _stateChanged.Reset();
    if (_manager) _stateChanged = _manager->StateChangedEvent.Subscribe([this] { UpdateVisuals(true); });
    UpdateVisuals(false);
}

void SocialLoginButton::UpdateContent(const PopupSequencePtr& sequence) {
    // Held weakly, so the switch does not keep a finished sequence alive.
    _sequence = sequence;
    UpdateVisuals(false);
}

void SocialLoginButton::UpdateVisuals(bool animated) {
    const State state = _manager ? _manager->CurrentState() : State::Busy;
    if (KorvButton* b = _button.Get()) b->SetInteractable(state != State::Busy);
    // Busy and unknown states both keep this value; an unknown one is logged as well.
    ToggleState shown = ToggleState::InProgress;
    switch (state) {
        case State::LoggedIn:
            shown = ToggleState::Active;
            break;
        case State::LoggedOut:
            shown = ToggleState::InActive;
            break;
        case State::Busy:
            break;
        default:
            Log::Warning("Social Login Button can't display state " + std::to_string(static_cast<int>(state)) +
                         ", defaulting to Busy");
    }
    if (AnimatedProgressToggle* t = _toggle.Get()) t->Toggle(shown, animated);
    // The track is green only while signed in.
    if (auto* track = GetGameObject()->GetComponent<FrameGradient>())
        track->ApplyStyle(shown == ToggleState::Active ? FrameGradientType::CashInner : FrameGradientType::Disabled);
}

// Decides by the manager's state at the moment of the tap, not by what is drawn. The sequence
// passed on is null if it has ended or was never given.
void SocialLoginButton::OnClicked() {
    if (!_manager) return;
    switch (_manager->CurrentState()) {
        case State::LoggedOut:
            _manager->Login(_sequence.lock());
            break;
        case State::LoggedIn:
            _manager->Logout(_sequence.lock());
            break;
        default:
            break;
    }
    UpdateVisuals(true);
}

// The callback captures this object, so it must not outlive it.
void SocialLoginButton::OnDestroy() { _stateChanged.Reset(); }

namespace {

// Slides the knob from where it stands to x over a fifth of a second.
Tweening::Tweener* Slide(GameObject* owner, const char* name, UI::RectTransform* knob, float x) {
    GameObject* object = Kit::Node(name, owner, {0, 0});
    object->SetActive(false);
    auto* track = object->AddComponent<Tweening::AnchoredPositionXTweenerTrack>();
    track->Setup(knob, 0.0f, x, 0.0f, 0.2f);
    // Replaces the start of 0 given above: with the knob at 10, a slide to -38 runs from 10.
    track->SetDynamicFrom(true);
    track->SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    auto* tweener = object->AddComponent<Tweening::Tweener>();
    tweener->SetTracks({track});
    // Activated only now, when the tweener has its track.
    object->SetActive(true);
    return tweener;
}

}  // namespace

SocialLoginButton* SocialLoginButton::Create(GameObject* parent, Vector2 position) {
    UI::Image* track = Kit::Frame(parent, "SocialLoginButton", {140, 64}, position, FrameGradientType::Disabled, 32);
    GameObject* object = track->GetGameObject();
    auto* view = object->AddComponent<SocialLoginButton>();
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(track);
    button->OnClick.Add([view] { view->OnClicked(); }, view);
    UI::Image* knob = Kit::Frame(object, "Knob", {54, 54}, {-38, 0}, FrameGradientType::IslandPopupBlue, 27);
    // Lets a tap on the knob reach the button on the track.
    knob->SetRaycastTarget(false);
    UI::RectTransform* knobRect = UI::RectTransform::Of(knob->GetGameObject());
    auto* toggle = object->AddComponent<AnimatedProgressToggle>();
    // At 38 the knob's edge is at 38 + 27 = 65 of the track's 70, leaving the same 5 as above and
    // below it.
    toggle->SetTweeners(Slide(object, "Off", knobRect, -38), Slide(object, "Busy", knobRect, 0),
                        Slide(object, "On", knobRect, 38));
    view->_toggle = toggle;
    view->_button = button;
    return view;
}

}  // namespace Korv
