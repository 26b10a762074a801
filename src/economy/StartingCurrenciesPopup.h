#pragma once
// The new player's gift: the cash and the gold side by side, each with a
// button that doubles it by a video (or at once, when no video is ready),
// rays once both are doubled, and the collect button. The request carries
// the manager; the popup takes nothing from the game root itself.
#include <cstdint>
#include <memory>

#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "ui/TweenHelper.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class GameObject;
class KorvButton;
namespace UI {
class Image;
}
class KorvText;
class StartingCurrenciesManager;
class VideoMultipliedReward;

class StartingCurrenciesPopupRequest : public PopupRequest {
public:
    explicit StartingCurrenciesPopupRequest(StartingCurrenciesManager* manager);
    StartingCurrenciesManager* Manager;
};

// A gift's figure counting to its amount.
class StartingCurrenciesNumber : public TweenHelper {
public:
    void SetText(KorvText* text);

protected:
    void UpdateValue(Decimal value) override;

private:
    WeakRef<KorvText> _text;
};

// One half of the gift: its amount, the "x2" badge and the double button.
class StartingCurrenciesMultipliedRewardView : public Component {
public:
    void Initialize(VideoMultipliedReward* reward, std::function<void()> rewardChanged);
    void Show(const std::shared_ptr<PopupSequence>& popupSequence);
    void OnDoublePressed();

    KorvButton* DoubleButton() const { return _button.Get(); }
    GameObject* CheckMark() const { return _checkmark.Get(); }

    WeakRef<KorvButton> _button;
    WeakRef<KorvText> _badgeText;
    WeakRef<GameObject> _checkmark, _flyingCurrency;
    // The "x2" pulse (looping while the half can be doubled), the coin that
    // flies onto the half as it doubles, and the check mark popping in.
    WeakRef<::Tweening::Tweener> _doubleTweener, _flyingCurrencyTweener, _checkmarkTweener;
    static constexpr float FlyingCurrencySeconds = 0.5f;

private:
    void Doubled();
    static Routine AfterTheFlight(StartingCurrenciesMultipliedRewardView* view);

    VideoMultipliedReward* _reward = nullptr;
    std::function<void()> _rewardChanged;
    std::shared_ptr<PopupSequence> _popupSequence;
};

class StartingCurrenciesPopup : public Popup {
public:
    static constexpr const char* ScreenName = "starting_currencies";
    std::string AnalyticsScreenName() const override { return ScreenName; }

    // Whether doubling is offered; when it is not (no video ready, or both
    // doubled already) both halves are doubled without a video.
    static bool PrepareDoubling(StartingCurrenciesManager& manager);
    static bool BothMultiplied(const StartingCurrenciesManager& manager);

    void Open(const PopupRequestPtr& request) override;
    void OnCollectPressed();
    void UpdateCashNumber();
    void UpdateGoldNumber();

    static StartingCurrenciesPopup* Create(GameObject* parent);

    KorvText* CashText() const { return _cashText.Get(); }
    KorvText* GoldText() const { return _goldText.Get(); }
    GameObject* Rays() const { return _rays.Get(); }
    KorvButton* CollectButton() const { return _collectButton.Get(); }
    UI::Image* TutorialCharacterImage() const { return _tutorialCharacterImage.Get(); }
    StartingCurrenciesNumber* CashNumber() const { return _cashNumberTweener.Get(); }
    StartingCurrenciesNumber* GoldNumber() const { return _goldNumberTweener.Get(); }
    ::Tweening::Tweener* RaysTweener() const { return _raysTweener.Get(); }
    ::Tweening::Tweener* CollectButtonTweener() const { return _collectButtonTweener.Get(); }
    // The reward particles last played under the cash or gold icon.
    GameObject* LastParticles() const { return _lastParticles.Get(); }
    StartingCurrenciesMultipliedRewardView* CashView() const { return _cashRewardView.Get(); }
    StartingCurrenciesMultipliedRewardView* GoldView() const { return _goldRewardView.Get(); }

private:
    void UpdateRaysAndCollectButton();
    void RewardDoubled(bool cash);
    void PlayRewardParticles(GameObject* icon, bool cash);

    StartingCurrenciesManager* _manager = nullptr;
    WeakRef<KorvText> _cashText, _goldText, _subtitle;
    WeakRef<GameObject> _doubleContainer, _rays;
    WeakRef<KorvButton> _collectButton;
    WeakRef<StartingCurrenciesMultipliedRewardView> _cashRewardView, _goldRewardView;
    WeakRef<StartingCurrenciesNumber> _cashNumberTweener, _goldNumberTweener;
    WeakRef<::Tweening::Tweener> _cashIconTweener, _goldIconTweener, _raysTweener, _raysInTweener,
        _collectButtonTweener;
    WeakRef<UI::Image> _tutorialCharacterImage;
    WeakRef<GameObject> _cashIcon, _goldIcon, _lastParticles;
    SpritePtr _sparkle;
};

}  // namespace Korv
