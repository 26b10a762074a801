/*
 * Builds one tappable reward balloon with its tweeners, and supplies the picture and sound helpers
 * the presents popup also uses. Create sets up a root that carries the button and the scale
 * tweeners, and an inner body that bobs; Initialize then binds a milestone, a marker and a click
 * callback. From there the milestone's collected event switches the look, SetSelected drives the
 * tweeners, and LateUpdate keeps the balloon above its marker.
 */
#include "minigames/presents/PresentsEventMilestoneBalloonView.h"

#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/audio/AudioManager.h"
#include "ui/tweening/RectTransformTweenerTracks.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

namespace PresentsPopupArt {

// The library is opened on the first call and shared by later ones. A name it does not have gives
// null.
SpritePtr Picture(const char* name) {
    static const ArtLibrary art(ArtLibrary::DefaultDir());
    return art.Has(name) ? art.Get(name) : nullptr;
}

SpritePtr CurrencySprite(const Currency& currency, CurrencySpriteSize size) {
    if (!CurrencySpriteAssetCollection::IsAvailable()) return nullptr;
    return CurrencySpriteAssetCollection::Instance()->GetCurrencySprite(currency, size);
}

SpritePtr CurrencySprite(CurrencyType currencyType, CurrencySpriteSize size) {
    if (!CurrencySpriteAssetCollection::IsAvailable()) return nullptr;
    return CurrencySpriteAssetCollection::Instance()->GetCurrencySprite(currencyType, size);
}

void Play(Clip clip) {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(clip, false, 1.0f, 0.0f);
}

}  // namespace PresentsPopupArt

using namespace PresentsPopupArt;

PresentsEventMilestoneBalloonView* PresentsEventMilestoneBalloonView::Create(GameObject* parent, Vector2 position) {
    GameObject* root = Kit::Node("Balloon", parent, {88, 120}, position);
    auto* view = root->AddComponent<PresentsEventMilestoneBalloonView>();
    view->_normal = Picture("Presents/BalloonNormal");
    view->_collectedSprite = Picture("Presents/BalloonCollected");
    view->_body = Kit::Node("Body", root, {88, 120});
    view->_balloon = Kit::Icon(view->_body, "Balloon", {88, 120}, {0, 0}, view->_normal);
    view->_balloon->SetRaycastTarget(true);
    // The icon sits in the balloon's round top.
    view->_icon = Kit::Icon(view->_body, "Icon", {50, 50}, {0, 14});
    view->_button = root->AddComponent<KorvButton>();
    view->_button->SetTargetGraphic(view->_balloon);
    view->_button->OnClick.Add([view] { view->OnClicked(); }, view);

    // Bobbing moves the body only, so the root keeps its place over the bar.
    auto* bob = view->_body->AddComponent<Tweening::AnchoredPositionYTweenerTrack>();
    // The offset goes from 0 up to 9 and back to 0 in one run, because the curve is at 0 again at
    // its end, so the loop restarts without a jump.
    bob->Setup(UI::RectTransform::Of(view->_body), 0.0f, 9.0f, 0, 1.6f);
    bob->SetCurve(AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}));
    view->_hover = view->_body->AddComponent<Tweening::Tweener>();
    view->_hover->SetTracks({bob});
    view->_hover->SetLoop(true);

    const Vector3 big{SelectedScale, SelectedScale, 1};
    auto* grow = root->AddComponent<Tweening::TransformScaleTweenerTrack>();
    grow->Setup(root, Vector3::One(), big, 0, 0.25f);
    grow->SetCurve(AnimationCurve::DefaultEaseInOut());
    // Both run from wherever the balloon stands, so a choice changed
    // mid-way (or a balloon never chosen) does not jump.
    grow->SetDynamicFrom(true);
    view->_scaleUp = root->AddComponent<Tweening::Tweener>();
    view->_scaleUp->SetTracks({grow});
    auto* shrink = root->AddComponent<Tweening::TransformScaleTweenerTrack>();
    shrink->Setup(root, big, Vector3::One(), 0, 0.2f);
    shrink->SetCurve(AnimationCurve::DefaultEaseInOut());
    shrink->SetDynamicFrom(true);
    view->_scaleDown = root->AddComponent<Tweening::Tweener>();
    view->_scaleDown->SetTracks({shrink});
    return view;
}

void PresentsEventMilestoneBalloonView::Initialize(const PresentsEventMilestonePtr& milestone, GameObject* marker,
                                                   std::function<void(const PresentsEventMilestonePtr&)> onClicked) {
    _milestone = milestone;
    _marker = marker;
    // The marker's place is only remembered here and the balloon is not moved, so Create must
    // already have been given the matching x.
    _markerX = marker ? marker->WorldPosition().x : 0.0f;
    _onClicked = std::move(onClicked);
    _icon->SetSprite(CurrencySprite(milestone->Reward(), CurrencySpriteSize::Medium));
    // Settles the root at the shrink's end, normal size, without playing it.
    _scaleDown->StopAndReset(true);
    UpdateContent(milestone->IsCollected());
    _collected = milestone->CollectedEvent.Subscribe([this] { UpdateContent(true); });
}

// A collected balloon's button is switched off too, so its milestone can no longer be chosen by a
// tap.
void PresentsEventMilestoneBalloonView::UpdateContent(bool isCollected) {
    _button->SetInteractable(!isCollected);
    _balloon->SetSprite(isCollected ? _collectedSprite : _normal);
    _icon->SetColor(isCollected ? CollectedIconColor : Color::White());
}

// The grow and shrink tweeners both drive the root's scale, so the opposite one is stopped before
// either plays. Without playTweener the scale goes straight to its end. Deselecting also puts the
// body back where its bobbing starts.
void PresentsEventMilestoneBalloonView::SetSelected(bool selected, bool playTweener) {
    _selected = selected;
    if (selected) {
        _hover->PlayIfStopped();
        _scaleDown->StopIfPlaying();
        if (playTweener) {
            _scaleUp->PlayIfStopped();
            Play(Clip::ChestAppear);
        } else {
            _scaleUp->StopAndReset(true);
        }
        return;
    }
    _hover->StopAndReset(false);
    _scaleUp->StopIfPlaying();
    if (playTweener)
        _scaleDown->PlayIfStopped();
    else
        _scaleDown->StopAndReset(true);
}

// Follows in x only, keeping the balloon's own height, and does nothing until the marker's x
// differs from the last one seen. The marker is held weakly, so once it is destroyed the balloon
// just stays where it is.
void PresentsEventMilestoneBalloonView::LateUpdate() {
    GameObject* marker = _marker.Get();
    if (!marker) return;
    const float x = marker->WorldPosition().x;
    if (x == _markerX) return;
    _markerX = x;
    Vector3 position = GetGameObject()->WorldPosition();
    position.x = x;
    UI::RectTransform::Of(GetGameObject())->SetWorldPosition(position);
}

void PresentsEventMilestoneBalloonView::OnClicked() {
    if (_onClicked) _onClicked(_milestone);
}

}  // namespace Korv
