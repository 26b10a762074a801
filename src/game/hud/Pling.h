#pragma once
// A short label that appears, rises and fades over something on screen:
// collected money, citizens or workers gained or lost, an extra-XP
// multiplier. The currency pling shows the currency's animated icon and,
// when a multiplier applies, a star badge with the extra amount.
#include <functional>
#include <optional>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "core/Decimal.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrencyType.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/ParticleType.h"
#include "ui/types/TextStyleType.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

namespace Translation {
class CountedIntegerString;
}
class AnimatedSpriteImage;
class KorvText;

class Pling : public Component {
public:
    void Initialize(const Translation::ILocalizedStringPtr& value, TextStyleType textStyle,
                    std::optional<ParticleType> particleType = std::nullopt, GameObject* particleParent = nullptr);
    void Show();

    KorvText* ValueLabel() const { return _valueLabel.Get(); }
    std::optional<ParticleType> GetParticleType() const { return _particleType; }
    bool IsShown() const;

    // Scene data: the text, the appear animation (reversed: the fade) and the rise.
    void Setup(KorvText* valueLabel, Tweening::Tweener* introTweener, Tweening::Tweener* moveTweener);
    // Where a faded pling goes instead of being destroyed (its manager's
    // pool); without one it is destroyed.
    void SetRelease(std::function<void(Pling*)> release) { _release = std::move(release); }

protected:
    void OnDestroy() override;

private:
    // Where a shown pling is: its tweeners' ends mean something only in
    // their own phase (the intro's forward end while rising means nothing).
    enum class Phase { Hidden, Rising, Fading };

    void OnTweenerFinished(Tweening::Tweener* tweener);
    void OnRiseFinished();
    void OnOutroFinished();

    WeakRef<KorvText> _valueLabel;
    WeakRef<Tweening::Tweener> _introTweener, _moveTweener;
    std::optional<ParticleType> _particleType;
    WeakRef<GameObject> _particleParent;
    // Made once with the scene data, so showing a pooled pling subscribes nothing.
    Subscription _introFinished, _moveFinished;
    Phase _phase = Phase::Hidden;
    std::function<void(Pling*)> _release;
};

class CurrencyPling : public Pling {
public:
    void Initialize(CurrencyType currencyType, const Currency& currency, const Decimal& multiplier);

    bool ShowsBadge() const;
    KorvText* ExtraValueLabel() const { return _extraValueLabel.Get(); }
    KorvText* MultiplierText() const { return _xpMultiplierText.Get(); }

    // Scene data.
    void SetupCurrency(std::vector<AnimatedSpriteImage*> animatedSpriteImages, GameObject* currencyImage,
                       GameObject* starBadge, GameObject* extraXpText, KorvText* xpMultiplierText,
                       KorvText* extraValueLabel);

private:
    std::vector<WeakRef<AnimatedSpriteImage>> _animatedSpriteImages;
    WeakRef<GameObject> _currencyImage, _starBadge, _extraXpText;
    WeakRef<KorvText> _xpMultiplierText, _extraValueLabel;
    // The shown numbers, set in place each time the pooled pling is shown
    // again: a new text object per row would allocate.
    std::shared_ptr<Translation::CountedIntegerString> _value, _extra;
    Translation::ILocalizedStringPtr _extraText;
    // The multiplier's text, made again only for another multiplier.
    Translation::ILocalizedStringPtr _multiplierText;
    Decimal _shownMultiplier;
};

}  // namespace Korv
