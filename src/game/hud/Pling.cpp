/*
 * Runs a pling from hidden to shown, risen, faded and released, and fills in the currency variant.
 * Initialize sets the text and leaves the object inactive; Show activates it and starts the intro
 * and move tweeners together. The end of the move plays the intro backwards, and the end of that
 * passes the pling to its release callback or destroys it. Because the intro can end twice in one
 * showing, the phase decides which tweener end counts. CurrencyPling first splits a multiplied
 * total into base and extra, then hands the base to the plain pling.
 */
#include "game/hud/Pling.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "content/localization/LocalizedStrings.h"
#include <cstdio>
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/AnimatedSpriteImage.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

namespace {
std::string OneDecimal(const Decimal& value) {
    char text[32];
    // A multiplier of 2 gives "2.0". snprintf cuts text that would not fit the buffer instead of
    // writing past it.
    std::snprintf(text, sizeof text, "%.1f", value.ToDouble());
    return text;
}
}  // namespace

void Pling::Setup(KorvText* valueLabel, Tweening::Tweener* introTweener, Tweening::Tweener* moveTweener) {
    _valueLabel = valueLabel;
    _introTweener = introTweener;
    _moveTweener = moveTweener;
    // The callback holds a bare this, which is why OnDestroy resets both subscriptions.
    auto finished = [this](Tweening::Tweener* tweener) { OnTweenerFinished(tweener); };
    _introFinished = introTweener ? introTweener->FinishedPlaying.Subscribe(finished) : Subscription();
    // One tweener serving both parts is listened to once.
    _moveFinished = moveTweener && moveTweener != introTweener ? moveTweener->FinishedPlaying.Subscribe(finished)
                                                                : Subscription();
}

void Pling::Initialize(const Translation::ILocalizedStringPtr& value, TextStyleType textStyle,
                       std::optional<ParticleType> particleType, GameObject* particleParent) {
    _particleType = particleType;
    _particleParent = particleParent;
    if (KorvText* label = _valueLabel.Get()) {
        label->SetLocalizedString(value);
        label->ApplyStyle(textStyle);
    }
    // Stays hidden until Show, so a whole row can be filled in first and revealed one at a time.
    GetGameObject()->SetActive(false);
}

bool Pling::IsShown() const { return GetGameObject()->ActiveSelf(); }

void Pling::Show() {
    GetGameObject()->SetActive(true);
    // Particle effects are scene objects to copy; plings are built by
    // builders, so the effect is left to the pling's own template.
    Tweening::Tweener* intro = _introTweener.Get();
    Tweening::Tweener* rise = _moveTweener.Get();
    // With the phase at Hidden, a finish event raised while the tweeners are being stopped matches
    // no branch in OnTweenerFinished and cannot start the fade early.
    _phase = Phase::Hidden;
    if (intro) {
        intro->StopIfPlaying();
        intro->PlayFromStart();
    }
    if (rise) {
        rise->StopIfPlaying();
        // Set before playing, so that even a move that ends at once is recognised as the end of
        // the rise.
        _phase = Phase::Rising;
        rise->PlayFromStart();
    } else {
        // With no move tweener the fade starts straight away; with no intro either, the pling is
        // released within this call.
        OnRiseFinished();
    }
}

void Pling::OnTweenerFinished(Tweening::Tweener* tweener) {
    // One event advances at most one phase. When a single tweener serves both parts, its first end
    // closes the rise and its second, after the reverse play, closes the fade.
    if (_phase == Phase::Rising && tweener == _moveTweener.Get())
        OnRiseFinished();
    else if (_phase == Phase::Fading && tweener == _introTweener.Get())
        OnOutroFinished();
}

void Pling::OnRiseFinished() {
    Tweening::Tweener* intro = _introTweener.Get();
    if (!intro) {
        OnOutroFinished();
        return;
    }
    // Stopped while the phase is still Rising: an end raised by this stop would be taken for the
    // end of the fade if Fading were already set.
    intro->StopIfPlaying();
    _phase = Phase::Fading;
    intro->PlayReverse();
}

void Pling::OnOutroFinished() {
    // Done before the release, which may put this pling in a pool for another showing.
    _phase = Phase::Hidden;
    if (_release)
        _release(this);
    else
        GameObject::Destroy(GetGameObject());
}

void Pling::OnDestroy() {
    _phase = Phase::Hidden;
    _introFinished.Reset();
    _moveFinished.Reset();
}

void CurrencyPling::SetupCurrency(std::vector<AnimatedSpriteImage*> animatedSpriteImages, GameObject* currencyImage,
                                  GameObject* starBadge, GameObject* extraXpText, KorvText* xpMultiplierText,
                                  KorvText* extraValueLabel) {
    _animatedSpriteImages.clear();
    for (AnimatedSpriteImage* image : animatedSpriteImages) _animatedSpriteImages.emplace_back(image);
    _currencyImage = currencyImage;
    _starBadge = starBadge;
    _extraXpText = extraXpText;
    _xpMultiplierText = xpMultiplierText;
    _extraValueLabel = extraValueLabel;
}

bool CurrencyPling::ShowsBadge() const {
    GameObject* badge = _starBadge.Get();
    return badge && badge->ActiveSelf();
}

void CurrencyPling::Initialize(CurrencyType currencyType, const Currency& currency, const Decimal& multiplier) {
    if (CurrencySpriteAssetCollection::IsAvailable()) {
        if (auto sprites = CurrencySpriteAssetCollection::Instance()->GetAsset(currencyType)) {
            // The still picture first, for icons whose animation has no frames.
            if (GameObject* icon = _currencyImage.Get())
                if (auto* image = icon->GetComponent<UI::Image>()) image->SetSprite(sprites->MediumSprite());
            for (const WeakRef<AnimatedSpriteImage>& ref : _animatedSpriteImages)
                if (AnimatedSpriteImage* image = ref.Get()) {
                    image->SetFPS(sprites->AnimatedFramesPerSecond());
                    image->ReplaceSprites(sprites->AnimatedSprites());
                }
        }
    }
    // A multiplier of 1 or less (0 would be a damaged stored multiplier)
    // shows the amount itself: dividing by it would throw or show more than
    // was earned.
    const bool multiplied = Decimal::Compare(multiplier, Decimal(1)) > 0;
    // The amount passed in already includes the multiplier. A value of 30 at 1.5 gives a base of
    // 20 and an extra of 20 * 0.5 = 10.
    const std::int64_t base = multiplied ? Currency::Divide(currency.Value, multiplier) : currency.Value;
    if (multiplied) {
        const std::int64_t extra = Currency::Multiply(base, multiplier - Decimal(1), RoundingMethod::Nearest);
        if (GameObject* o = _currencyImage.Get()) o->SetActive(false);
        if (GameObject* o = _starBadge.Get()) o->SetActive(true);
        if (GameObject* o = _extraXpText.Get()) o->SetActive(true);
        // For an unchanged multiplier the label is left as it is, so it must still hold the text
        // set here last time. The null test covers the first showing, before any multiplier was
        // stored.
        if (KorvText* t = _xpMultiplierText.Get(); t && !(_multiplierText && _shownMultiplier == multiplier)) {
            _shownMultiplier = multiplier;
            _multiplierText = Localization::Format(Localization::Key("Xtimes"), Localization::Literal(OneDecimal(multiplier)));
            t->SetLocalizedString(_multiplierText);
        }
        if (KorvText* t = _extraValueLabel.Get()) {
            // The formatted text is built once around the shared _extra number; later showings
            // only change that number and hand the same text to the label.
            if (!_extraText) {
                _extra = std::make_shared<Translation::CountedIntegerString>();
                _extraText = Localization::Format(Localization::Key("plus"), _extra);
            }
            _extra->SetValue(extra);
            t->SetLocalizedString(_extraText);
        }
    } else {
        // Both branches set all three objects, because a reused pling may come back from a showing
        // of the other kind.
        if (GameObject* o = _currencyImage.Get()) o->SetActive(true);
        if (GameObject* o = _starBadge.Get()) o->SetActive(false);
        if (GameObject* o = _extraXpText.Get()) o->SetActive(false);
    }
    if (!_value) _value = std::make_shared<Translation::CountedIntegerString>();
    _value->SetValue(base);
    // The qualified call is needed because this class's own Initialize hides the base one. It also
    // deactivates the object until Show.
    Pling::Initialize(_value, TextStyleType::None);
}

}  // namespace Korv
