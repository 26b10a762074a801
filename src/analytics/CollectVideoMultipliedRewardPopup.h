#pragma once
// The window before a video-multiplied reward is collected: the reward's
// pack picture and amount, the blue Collect button while it is not yet
// multiplied and the big green one once it is, and the doubling: by video
// for a player without VIP, at once for a VIP player, and the VIP offer
// where VIP is enabled. A multiplication counts the amount up and shows the
// "x2" badge; collecting plays the reward's burst, waits for its bump and
// pays once.
#include <functional>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "ui/KorvText.h"
#include "ui/TweenHelper.h"
#include "ui/popups/PopupRequest.h"
#include "ui/popups/ToggleableInteractionPopup.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class CurrencyView;
class FlutteringDrift;
class KorvButton;
class KorvText;
class SpawnedParticles;
class VideoMultipliedReward;
class VIPAnimation;
class VIPGameManager;
class WatchVideoButton;
namespace UI {
class Image;
}

class CollectVideoMultipliedRewardPopup;

class CollectVideoMultipliedRewardPopupRequest : public PopupRequest {
public:
    CollectVideoMultipliedRewardPopupRequest(VideoMultipliedReward* videoMultipliedReward, std::function<void()> onCollect,
                                             bool enqueue, bool dismissable);

    VideoMultipliedReward* GetVideoMultipliedReward() const { return _reward; }
    const std::function<void()>& OnCollect() const { return _onCollect; }

private:
    VideoMultipliedReward* _reward;
    std::function<void()> _onCollect;
};

// Makes the VIP popup's request (first in queue, enqueued) that asks for
// `openAfterVIPClosed` once it closes. The shop that owns that popup sits
// above analytics, so the game provides this through the popup view model.
struct VIPPopupRequestMaker {
    std::function<PopupRequestPtr(PopupRequestPtr openAfterVIPClosed)> make;
};

// The amount counting from the old reward to the new one.
class CollectRewardAmountTween : public TweenHelper {
public:
    void SetText(KorvText* text) { _text = text; }

protected:
    void UpdateValue(Decimal value) override;

private:
    WeakRef<KorvText> _text;
};

class CollectVideoMultipliedRewardPopup : public ToggleableInteractionPopup {
public:
    static constexpr const char* ScreenName = "daily_reward_collect";
    static constexpr float AnimationStepSeconds = 0.2f;
    static constexpr float CollectWaitSeconds = 0.5f;

    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    std::string AnalyticsScreenName() const override { return ScreenName; }

    // The collect buttons.
    void OnCollectClicked();
    // The VIP doubling.
    void OnInstantClicked();
    // The watch-video button's action.
    void OnMultiplyClicked();
    void OnCloseClicked() override;
    void OnMultiplySuccess(std::int64_t fromValue, std::int64_t toValue);
    void OnMultiplyFailed();
    void UpdateLook();

    bool DoublingAnimationRunning() const { return _doublingAnimation.IsValid(); }
    bool CollectRunning() const { return _collectRoutine.IsValid(); }

    struct Parts {
        UI::Image* currencyIcon = nullptr;
        UI::Image* currencyCollectIcon = nullptr;
        KorvText* currencyAmount = nullptr;
        CollectRewardAmountTween* discountTextTweener = nullptr;
        ::Tweening::Tweener* collectTweener = nullptr;
        GameObject* collectWindowBadgeObject = nullptr;
        ::Tweening::Tweener* collectWindowBadgeTweener = nullptr;
        KorvText* collectWindowBadgeText = nullptr;
        GameObject* nonVipDoubleGroup = nullptr;
        GameObject* vipDoubleGroup = nullptr;
        GameObject* becomeVipGroup = nullptr;
        KorvButton* blueCollectButton = nullptr;
        KorvButton* bigGreenCollectButton = nullptr;
        KorvButton* vipDoubleButton = nullptr;
        KorvButton* becomeVipButton = nullptr;
        WatchVideoButton* nonVipWatchVideoButton = nullptr;
        std::vector<VIPAnimation*> vipAnimations;
        // The line under the title: how the reward doubles, until it has.
        KorvText* doubleHint = nullptr;
        // Where the reward's currency drifts: the window's panel, behind
        // the reward and the buttons.
        GameObject* flutteringArea = nullptr;
        // Made there at initialisation; none without the HUD's drift.
        FlutteringDrift* fluttering = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // The reward burst last spawned at the collect icon, while it plays.
    GameObject* LastCollectParticles() const { return _lastParticles.Get(); }

    static CollectVideoMultipliedRewardPopup* Create(GameObject* parent);

private:
    bool IsVIP() const;
    void StartDoublingAnimation(std::int64_t fromValue, std::int64_t toValue);
    void SetBadgeShown(bool shown);
    void InvokeCollectOnce();
    void OnCollect();
    static Routine DoublingAnimation(CollectVideoMultipliedRewardPopup* popup, std::int64_t fromValue,
                                     std::int64_t toValue);
    static Routine CollectRoutine(CollectVideoMultipliedRewardPopup* popup);

    Parts _parts;
    VIPGameManager* _vipGameManager = nullptr;
    VIPPopupRequestMaker* _vipPopupRequestMaker = nullptr;
    VideoMultipliedReward* _reward = nullptr;
    std::function<void()> _onCollect;
    RoutineHandle _doublingAnimation;
    RoutineHandle _collectRoutine;
    WeakRef<GameObject> _lastParticles;
};

}  // namespace Korv
