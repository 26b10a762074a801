#pragma once
// The new player's gift: the cash and the gold side by side, each with a
// button that doubles it by a video (or at once, when no video is ready),
// rays once both are doubled, and the collect button. The request carries
// the manager; the popup takes nothing from the game root itself.
#include <cstdint>
#include <memory>

#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class GameObject;
class KorvButton;
class KorvText;
class StartingCurrenciesManager;
class VideoMultipliedReward;

class StartingCurrenciesPopupRequest : public PopupRequest {
public:
    explicit StartingCurrenciesPopupRequest(StartingCurrenciesManager* manager);
    StartingCurrenciesManager* Manager;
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
    WeakRef<GameObject> _checkmark;

private:
    void Doubled();

    VideoMultipliedReward* _reward = nullptr;
    std::function<void()> _rewardChanged;
    std::shared_ptr<PopupSequence> _popupSequence;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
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
    StartingCurrenciesMultipliedRewardView* CashView() const { return _cashRewardView.Get(); }
    StartingCurrenciesMultipliedRewardView* GoldView() const { return _goldRewardView.Get(); }

protected:
    void OnDestroy() override;

private:
    void UpdateRaysAndCollectButton();
    void RewardDoubled(bool cash);

    StartingCurrenciesManager* _manager = nullptr;
    WeakRef<KorvText> _cashText, _goldText, _subtitle;
    WeakRef<GameObject> _doubleContainer, _rays;
    WeakRef<KorvButton> _collectButton;
    WeakRef<StartingCurrenciesMultipliedRewardView> _cashRewardView, _goldRewardView;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Korv
