#pragma once
// One flying currency icon: moves from where its currency was earned to its
// target along the two position tracks of its flight tweener, tells the
// target's receivers when it starts and lands, then goes (after its landing
// particles, when it has any).
#include <functional>
#include <vector>

#include "core/Event.h"
#include "economy/money/Currency.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"

namespace Tweening {
class Tweener;
class TweenerTrackBase;
}

namespace Korv {

namespace UI {
class Image;
}
class AnimatedSpriteImage;
class BuildingImage;
class CurrencyAnimationTarget;
class ICurrencyAnimationTarget;
class ParticleSystem;

class FlyingCurrency : public Component {
public:
    void PlayAnimation(const Currency& currency, Vector3 startPosition, CurrencyAnimationTarget* animationTarget,
                       float multiplier, int index);
    void ReplaceSprites(const std::vector<SpritePtr>& frames);

    UI::Image* CurrencyImage() const { return _currencyImage.Get(); }
    Korv::BuildingImage* BuildingImage() const { return _buildingImage.Get(); }
    const std::vector<ICurrencyAnimationTarget*>& Targets() const { return _targets; }
    const Currency& GetCurrency() const { return _currency; }
    float Multiplier() const { return _multiplier; }
    int Index() const { return _index; }
    Tweening::Tweener* FlightTweener() const { return _tweener.Get(); }

    // Template parts: the flight (its first two tracks are the X and Y
    // tracks that head for the target), the picture, and the optional frame
    // animation, building picture and landing particles.
    void Setup(Tweening::Tweener* tweener, UI::Image* currencyImage, AnimatedSpriteImage* animatedSprite = nullptr,
               Korv::BuildingImage* buildingImage = nullptr, ParticleSystem* particles = nullptr);
    // Where a landed icon goes instead of being destroyed (its spawner's
    // pool); without one it is destroyed.
    void SetRelease(std::function<void(FlyingCurrency*)> release) { _release = std::move(release); }

protected:
    void OnDestroy() override;

private:
    void OnFlightFinished();
    void Finish();

    WeakRef<UI::Image> _currencyImage;
    WeakRef<Tweening::Tweener> _tweener;
    WeakRef<AnimatedSpriteImage> _animatedSprite;
    WeakRef<Korv::BuildingImage> _buildingImage;
    WeakRef<ParticleSystem> _particles;
    // The tracks that head for the target, found once.
    std::vector<Tweening::TweenerTrackBase*> _targetTracks;
    std::function<void(FlyingCurrency*)> _release;
    EventToken _finishedToken = 0;
    Currency _currency;
    std::vector<ICurrencyAnimationTarget*> _targets;
    float _multiplier = 1.0f;
    int _index = 0;
};

// Builds one icon of a currency type under the parent (a template is a
// builder function: nothing is cloned).
using FlyingCurrencyTemplate = std::function<FlyingCurrency*(GameObject* parent)>;

}  // namespace Korv
