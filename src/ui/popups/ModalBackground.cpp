/*
 * Keeps a stack of popups that want dimming and places one shared background under the newest.
 * Show puts a popup at the front and starts the fade if needed; Hide takes it out and, once the
 * stack is empty, fades back. The object stays active through the fade-out, and the finish handler
 * set up in Initialize switches it off. Create builds the object but leaves Initialize to its
 * caller.
 */
#include "ui/popups/ModalBackground.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/popups/BasePopup.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

void ModalBackground::Initialize() {
    GetGameObject()->SetActive(false);
    // Only the tweener set by now is followed, so SetShowTweener has to come before Initialize.
    if (auto* tweener = _showTweener.Get())
        _showFinished =
            tweener->FinishedPlaying.Subscribe([this](Tweening::Tweener* t) { OnShowTweenerFinishedPlaying(t); });
}

void ModalBackground::Show(BasePopup* popup) {
    // A popup shown twice is listed twice, and each Hide takes out one entry.
    _requests.insert(_requests.begin(), WeakRef<BasePopup>(popup));
    UpdateOverlay();
    GameObject* self = GetGameObject();
    Tweening::Tweener* tweener = _showTweener.Get();
    // During a fade-out the object is still active, so the active flag alone would let the
    // background vanish under a new popup.
    const bool fadingOut = tweener && tweener->IsPlaying() && tweener->IsPlaybackReversed();
    if (self->ActiveSelf() && !fadingOut) return;
    self->SetActive(true);
    if (tweener) {
        tweener->StopAndReset(false);
        tweener->Play();
    }
}

void ModalBackground::Hide(BasePopup* popup) {
    auto it = std::find_if(_requests.begin(), _requests.end(),
                           [popup](const WeakRef<BasePopup>& r) { return r.Get() == popup; });
    if (it != _requests.end()) _requests.erase(it);
    UpdateOverlay();
    GameObject* self = GetGameObject();
    if (!self->ActiveSelf() || !_requests.empty()) return;
    if (Tweening::Tweener* tweener = _showTweener.Get()) {
        tweener->StopAndReset(true);
        tweener->PlayReverse();
    } else {
        self->SetActive(false);
    }
}

void ModalBackground::OnBackgroundClicked() {
    if (_requests.empty()) return;
    if (BasePopup* top = _requests.front().Get()) top->OnModalBackgroundClicked();
}

std::vector<BasePopup*> ModalBackground::Requests() const {
    std::vector<BasePopup*> out;
    for (const auto& r : _requests) out.push_back(r.Get());
    return out;
}

void ModalBackground::UpdateOverlay() {
    if (_requests.empty()) return;
    // The order matters: the popup is moved last after the background, which puts it on top when
    // both share a parent.
    GetGameObject()->SetAsLastSibling();
    if (BasePopup* top = _requests.front().Get()) top->GetGameObject()->SetAsLastSibling();
}

void ModalBackground::OnShowTweenerFinishedPlaying(Tweening::Tweener* tweener) {
    // The same event ends a fade-in, which must leave the background active.
    if (tweener->IsPlaybackReversed()) GetGameObject()->SetActive(false);
}

void ModalBackground::OnDestroy() {
    _showFinished.Reset();
}

ModalBackground* ModalBackground::Create(GameObject* parent, Color dim, float fadeSeconds) {
    GameObject* object = GameObject::Create("ModalBackground", parent);
    UI::RectTransform::Of(object)->Stretch();
    auto* image = object->AddComponent<UI::Image>();
    image->SetColor(dim);
    auto* group = object->AddComponent<UI::CanvasGroup>();
    auto* fade = object->AddComponent<Tweening::CanvasGroupAlphaTweenerTrack>();
    // Fades the group's alpha from 0 to 1; the strength of the dimming stays in the image's own
    // colour.
    fade->Setup(group, 0.0f, 1.0f, 0.0f, fadeSeconds);
    auto* tweener = object->AddComponent<Tweening::Tweener>();
    tweener->AddTrack(fade);
    auto* button = object->AddComponent<UI::Button>();
    button->SetTransition(UI::Selectable::Transition::None);
    auto* background = object->AddComponent<ModalBackground>();
    background->SetShowTweener(tweener);
    button->OnClick.Add([background] { background->OnBackgroundClicked(); }, background);
    return background;
}

}  // namespace Korv
