/*
 * Takes one icon from launch to release. Setup wires the parts and must come first; PlayAnimation
 * then aims the tracks, places the icon, starts the tweener and tells the receivers. The tweener's
 * finished event leads to OnFlightFinished, which reports the landing and calls Finish, at once or
 * after the particles. An icon may fly many times, so each launch resets what the last one
 * changed.
 */
#include "game/hud/FlyingCurrency.h"

#include "buildings/BuildingImage.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "game/hud/UIPlacement.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/audio/AudioManager.h"
#include "ui/tweening/RectTransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

namespace {
// The private Finish is named inside the class and passed in as a pointer, which lets this free
// function call it. The arguments are copied into the routine and so outlive the call.
Routine FinishLater(FlyingCurrency* icon, double seconds, void (FlyingCurrency::*finish)()) {
    co_yield WaitForSeconds{seconds};
    (icon->*finish)();
}
}  // namespace

void FlyingCurrency::Setup(Tweening::Tweener* tweener, UI::Image* currencyImage, AnimatedSpriteImage* animatedSprite,
                           Korv::BuildingImage* buildingImage, ParticleSystem* particles) {
    _tweener = tweener;
    _currencyImage = currencyImage;
    _animatedSprite = animatedSprite;
    _buildingImage = buildingImage;
    _particles = particles;
    // A token of zero means not subscribed, so a repeated Setup does not add a second handler that
    // would report each landing twice.
    if (tweener && _finishedToken == 0)
        _finishedToken = tweener->FinishedPlaying.Add([this](Tweening::Tweener*) { OnFlightFinished(); }, this);
    // Tracks are chosen by type, not by place in the list, and any others keep the targets they
    // have.
    _targetTracks.clear();
    if (tweener)
        for (Tweening::TweenerTrackBase* track : tweener->Tracks())
            if (dynamic_cast<Tweening::RectTransformPositionXTweenerTrack*>(track) ||
                dynamic_cast<Tweening::RectTransformPositionYTweenerTrack*>(track))
                _targetTracks.push_back(track);
}

void FlyingCurrency::PlayAnimation(const Currency& currency, Vector3 startPosition,
                                   CurrencyAnimationTarget* animationTarget, float multiplier, int index) {
    _index = index;
    _multiplier = multiplier;
    _currency = currency;
    // Assigned, not rebuilt: a pooled icon keeps its list's room.
    if (animationTarget)
        _targets.assign(animationTarget->Targets().begin(), animationTarget->Targets().end());
    else
        _targets.clear();
    Tweening::Tweener* tweener = _tweener.Get();
    UI::RectTransform* destination = animationTarget ? animationTarget->Destination() : nullptr;
    // A reused icon's tracks still point at its last destination, so they are aimed again before
    // the tweener plays. Without a target they get null.
    for (Tweening::TweenerTrackBase* track : _targetTracks) {
        if (auto* x = dynamic_cast<Tweening::RectTransformPositionXTweenerTrack*>(track)) x->SetTarget(destination);
        if (auto* y = dynamic_cast<Tweening::RectTransformPositionYTweenerTrack*>(track)) y->SetTarget(destination);
    }
    // Undoes the hiding done at the last landing, when the particles took over.
    if (AnimatedSpriteImage* animated = _animatedSprite.Get()) animated->GetGameObject()->SetActive(true);
    if (UI::Image* image = _currencyImage.Get()) image->SetEnabled(true);
    HUDPlacement::SetWorldPosition(GetGameObject(), startPosition);
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::Woosh, false, 1.0f, 0.0f);
    if (tweener) tweener->PlayFromStart();
    // By index: the list is this icon's own copy, which receivers cannot
    // change, so no snapshot is needed.
    for (std::size_t i = 0; i < _targets.size(); ++i) _targets[i]->FlyingCurrencyStartedPlaying(this);
    // With no tweener no finished event would come, so the icon lands at once, after its receivers
    // have heard the start.
    if (!tweener) OnFlightFinished();
}

void FlyingCurrency::OnFlightFinished() {
    // Receivers hear of the landing now and do not wait for the particles.
    for (std::size_t i = 0; i < _targets.size(); ++i) _targets[i]->FlyingCurrencyFinishedPlaying(this, _currency, true);
    ParticleSystem* particles = _particles.Get();
    if (!particles) {
        Finish();
        return;
    }
    // The particles finish where the icon landed.
    if (AnimatedSpriteImage* animated = _animatedSprite.Get()) animated->GetGameObject()->SetActive(false);
    if (UI::Image* image = _currencyImage.Get()) image->SetEnabled(false);
    particles->Play();
    // With a duration of 1.5 the icon is released 1.5 seconds after landing. Only its picture
    // parts are hidden until then.
    StartRoutine(FinishLater(this, particles->main.duration, &FlyingCurrency::Finish));
}

void FlyingCurrency::Finish() {
    if (_release)
        _release(this);
    else
        GameObject::Destroy(GetGameObject());
}

void FlyingCurrency::ReplaceSprites(const std::vector<SpritePtr>& frames) {
    if (AnimatedSpriteImage* animated = _animatedSprite.Get()) animated->ReplaceSprites(frames);
}

void FlyingCurrency::OnDestroy() {
    // The handler captures this icon, so it must not stay on a tweener that outlives it.
    if (Tweening::Tweener* tweener = _tweener.Get(); tweener && _finishedToken) tweener->FinishedPlaying.Remove(_finishedToken);
    _finishedToken = 0;
}

}  // namespace Korv
