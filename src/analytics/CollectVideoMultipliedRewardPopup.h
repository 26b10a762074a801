#pragma once
// The window before a video-doubled reward is collected: the reward, a
// Collect button and, while a video can double it, the video button, with
// the reward's currency drifting over the window. Its collect action runs
// when the player collects, doubled or not.
#include <functional>
#include <memory>

#include "core/Event.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class CurrencyView;
class FlutteringDrift;
class KorvButton;
class KorvText;
class VideoMultipliedReward;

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

class CollectVideoMultipliedRewardPopup : public Popup {
public:
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    std::string AnalyticsScreenName() const override { return "collect_video_multiplied_reward"; }

    void OnCollectClicked();
    void OnVideoClicked();

    struct Parts {
        CurrencyView* reward = nullptr;
        KorvButton* collectButton = nullptr;
        KorvButton* videoButton = nullptr;
        KorvText* videoHint = nullptr;
        // Where the reward's currency drifts: the window's panel, behind
        // the reward and the buttons.
        GameObject* flutteringArea = nullptr;
        // Made there at initialisation; none without the HUD's drift.
        FlutteringDrift* fluttering = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    static CollectVideoMultipliedRewardPopup* Create(GameObject* parent);

private:
    void UpdateLook();

    Parts _parts;
    VideoMultipliedReward* _reward = nullptr;
    std::function<void()> _onCollect;
    EventToken _multipliedToken = 0;
    bool _collected = false;
};

}  // namespace Korv
