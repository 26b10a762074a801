#include "game/hud/FlyingCurrency.h"

#include "buildings/BuildingImage.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/CurrencyAnimationTarget.h"
#include "game/hud/UIPlacement.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/audio/AudioManager.h"
#include "ui/tweening/RectTransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

namespace {
Routine DestroyLater(GameObject* object, double seconds) {
    co_yield WaitForSeconds{seconds};
    GameObject::Destroy(object);
}
}  // namespace

void FlyingCurrency::Setup(Tweening::Tweener* tweener, UI::Image* currencyImage, AnimatedSpriteImage* animatedSprite,
                           Korv::BuildingImage* buildingImage, ParticleSystem* particles) {
    _tweener = tweener;
    _currencyImage = currencyImage;
    _animatedSprite = animatedSprite;
    _buildingImage = buildingImage;
    _particles = particles;
    if (tweener && _finishedToken == 0)
        _finishedToken = tweener->FinishedPlaying.Add([this](Tweening::Tweener*) { OnFlightFinished(); }, this);
}

void FlyingCurrency::PlayAnimation(const Currency& currency, Vector3 startPosition,
                                   CurrencyAnimationTarget* animationTarget, float multiplier, int index) {
    _index = index;
    _multiplier = multiplier;
    _currency = currency;
    _targets = animationTarget ? animationTarget->Targets() : std::vector<ICurrencyAnimationTarget*>{};
    Tweening::Tweener* tweener = _tweener.Get();
    UI::RectTransform* destination = animationTarget ? animationTarget->Destination() : nullptr;
    if (tweener) {
        for (Tweening::TweenerTrackBase* track : tweener->Tracks()) {
            if (auto* x = dynamic_cast<Tweening::RectTransformPositionXTweenerTrack*>(track)) x->SetTarget(destination);
            if (auto* y = dynamic_cast<Tweening::RectTransformPositionYTweenerTrack*>(track)) y->SetTarget(destination);
        }
    }
    HUDPlacement::SetWorldPosition(GetGameObject(), startPosition);
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::Woosh, false, 1.0f, 0.0f);
    if (tweener) tweener->PlayFromStart();
    for (ICurrencyAnimationTarget* target : std::vector<ICurrencyAnimationTarget*>(_targets))
        target->FlyingCurrencyStartedPlaying(this);
    if (!tweener) OnFlightFinished();
}

void FlyingCurrency::OnFlightFinished() {
    // A copy: a receiver may add or drop receivers while being told.
    for (ICurrencyAnimationTarget* target : std::vector<ICurrencyAnimationTarget*>(_targets))
        target->FlyingCurrencyFinishedPlaying(this, _currency, true);
    ParticleSystem* particles = _particles.Get();
    if (!particles) {
        GameObject::Destroy(GetGameObject());
        return;
    }
    // The particles finish where the icon landed.
    if (AnimatedSpriteImage* animated = _animatedSprite.Get()) animated->GetGameObject()->SetActive(false);
    if (UI::Image* image = _currencyImage.Get()) image->SetEnabled(false);
    particles->Play();
    StartRoutine(DestroyLater(GetGameObject(), particles->main.duration));
}

void FlyingCurrency::ReplaceSprites(std::vector<SpritePtr> frames) {
    if (AnimatedSpriteImage* animated = _animatedSprite.Get()) animated->ReplaceSprites(std::move(frames));
}

void FlyingCurrency::OnDestroy() {
    if (Tweening::Tweener* tweener = _tweener.Get(); tweener && _finishedToken) tweener->FinishedPlaying.Remove(_finishedToken);
    _finishedToken = 0;
}

}  // namespace Korv
