#include "game/hud/Pling.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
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
    std::snprintf(text, sizeof text, "%.1f", value.ToDouble());
    return text;
}
}  // namespace

void Pling::Setup(KorvText* valueLabel, Tweening::Tweener* introTweener, Tweening::Tweener* moveTweener) {
    _valueLabel = valueLabel;
    _introTweener = introTweener;
    _moveTweener = moveTweener;
}

void Pling::Initialize(const Translation::ILocalizedStringPtr& value, TextStyleType textStyle,
                       std::optional<ParticleType> particleType, GameObject* particleParent) {
    _particleType = particleType;
    _particleParent = particleParent;
    if (KorvText* label = _valueLabel.Get()) {
        label->SetLocalizedString(value);
        label->ApplyStyle(textStyle);
    }
    GetGameObject()->SetActive(false);
}

bool Pling::IsShown() const { return GetGameObject()->ActiveSelf(); }

void Pling::Show() {
    GetGameObject()->SetActive(true);
    // Particle effects are scene objects to copy; plings are built by
    // builders, so the effect is left to the pling's own template.
    Tweening::Tweener* intro = _introTweener.Get();
    Tweening::Tweener* rise = _moveTweener.Get();
    if (intro) {
        if (_introToken) intro->FinishedPlaying.Remove(_introToken);
        _introToken = 0;
        intro->StopIfPlaying();
        intro->PlayFromStart();
    }
    if (rise) {
        if (_moveToken) rise->FinishedPlaying.Remove(_moveToken);
        rise->StopIfPlaying();
        _moveToken = rise->FinishedPlaying.Add([this](Tweening::Tweener*) { OnRiseFinished(); }, this);
        rise->PlayFromStart();
    } else {
        OnRiseFinished();
    }
}

void Pling::OnRiseFinished() {
    if (Tweening::Tweener* rise = _moveTweener.Get(); rise && _moveToken) rise->FinishedPlaying.Remove(_moveToken);
    _moveToken = 0;
    Tweening::Tweener* intro = _introTweener.Get();
    if (!intro) {
        OnOutroFinished();
        return;
    }
    if (_introToken) intro->FinishedPlaying.Remove(_introToken);
    intro->StopIfPlaying();
    _introToken = intro->FinishedPlaying.Add([this](Tweening::Tweener*) { OnOutroFinished(); }, this);
    intro->PlayReverse();
}

void Pling::OnOutroFinished() {
    StopListening();
    if (_release)
        _release(this);
    else
        GameObject::Destroy(GetGameObject());
}

void Pling::StopListening() {
    if (Tweening::Tweener* intro = _introTweener.Get(); intro && _introToken) intro->FinishedPlaying.Remove(_introToken);
    if (Tweening::Tweener* rise = _moveTweener.Get(); rise && _moveToken) rise->FinishedPlaying.Remove(_moveToken);
    _introToken = _moveToken = 0;
}

void Pling::OnDestroy() { StopListening(); }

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
    const std::int64_t base = multiplied ? Currency::Divide(currency.Value, multiplier) : currency.Value;
    if (multiplied) {
        const std::int64_t extra = Currency::Multiply(base, multiplier - Decimal(1), RoundingMethod::Nearest);
        if (GameObject* o = _currencyImage.Get()) o->SetActive(false);
        if (GameObject* o = _starBadge.Get()) o->SetActive(true);
        if (GameObject* o = _extraXpText.Get()) o->SetActive(true);
        if (KorvText* t = _xpMultiplierText.Get())
            t->SetLocalizedString(Localization::Format(
                Localization::Key("Xtimes"), Localization::Literal(OneDecimal(multiplier))));
        if (KorvText* t = _extraValueLabel.Get())
            t->SetLocalizedString(Localization::Format(Localization::Key("plus"), Localization::Integer(extra)));
    } else {
        if (GameObject* o = _currencyImage.Get()) o->SetActive(true);
        if (GameObject* o = _starBadge.Get()) o->SetActive(false);
        if (GameObject* o = _extraXpText.Get()) o->SetActive(false);
    }
    Pling::Initialize(Localization::Integer(base), TextStyleType::None);
}

}  // namespace Korv
