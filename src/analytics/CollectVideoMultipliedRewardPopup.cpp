#include "analytics/CollectVideoMultipliedRewardPopup.h"

#include "analytics/VideoMultipliedReward.h"
#include "content/localization/Localization.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/FlutteringDrift.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

CollectVideoMultipliedRewardPopupRequest::CollectVideoMultipliedRewardPopupRequest(
    VideoMultipliedReward* videoMultipliedReward, std::function<void()> onCollect, bool enqueue, bool dismissable)
    : PopupRequest(typeid(CollectVideoMultipliedRewardPopup), enqueue, dismissable),
      _reward(videoMultipliedReward),
      _onCollect(std::move(onCollect)) {}

void CollectVideoMultipliedRewardPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
    // The drift runs on the game's timing, still until the popup opens.
    if (!_parts.fluttering && _parts.flutteringArea)
        _parts.fluttering = FlutteringDrift::Make(_parts.flutteringArea,
                                                  popupViewModel ? popupViewModel->Get<Timing>() : nullptr,
                                                  FlutteringDrift::RewardCurrencies());
    if (_parts.fluttering) _parts.fluttering->Stop();
}

void CollectVideoMultipliedRewardPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<CollectVideoMultipliedRewardPopupRequest>();
    _reward = typed ? typed->GetVideoMultipliedReward() : nullptr;
    _onCollect = typed ? typed->OnCollect() : nullptr;
    _collected = false;
    if (_reward) _multipliedToken = _reward->RewardMultipliedEvent.Add([this] { UpdateLook(); }, this);
    UpdateLook();
}

void CollectVideoMultipliedRewardPopup::UpdateLook() {
    if (!_reward) return;
    if (_parts.reward) _parts.reward->Initialize(_reward->GetCurrency());
    if (_parts.fluttering) _parts.fluttering->Play(_reward->GetCurrency().Name.value_or(""));
    // Without a video to watch, Collect alone, centred, and no word of doubling.
    const bool video = _reward->CanMultiply();
    if (_parts.videoButton) _parts.videoButton->GetGameObject()->SetActive(video);
    if (_parts.videoHint) _parts.videoHint->GetGameObject()->SetActive(video);
    if (_parts.collectButton) {
        auto* rect = UI::RectTransform::Of(_parts.collectButton->GetGameObject());
        rect->SetAnchoredPosition({video ? -120.0f : 0.0f, rect->AnchoredPosition().y});
    }
}

void CollectVideoMultipliedRewardPopup::OnCollectClicked() {
    // One collect per opening, whatever is pressed twice before the close.
    if (_collected) return;
    _collected = true;
    std::function<void()> collect = _onCollect;
    OnCloseClicked();
    if (collect) collect();
}

void CollectVideoMultipliedRewardPopup::OnVideoClicked() {
    if (!_reward || !_reward->CanMultiply()) return;
    _reward->MultiplyWithVideo(Request() ? Request()->ParentPopupSequence() : nullptr, [](bool) {});
}

void CollectVideoMultipliedRewardPopup::Closed() {
    if (_parts.fluttering) _parts.fluttering->Stop();
    if (_reward && _multipliedToken) _reward->RewardMultipliedEvent.Remove(_multipliedToken);
    _multipliedToken = 0;
    _reward = nullptr;
    _onCollect = nullptr;
    Popup::Closed();
}

CollectVideoMultipliedRewardPopup* CollectVideoMultipliedRewardPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("CollectVideoMultipliedRewardPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<CollectVideoMultipliedRewardPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {560, 400}, BannerGradientType::Blue, &title, &subtitle);
    Parts parts;
    // The reward's currency drifts up over the window's panel, behind the rest.
    parts.flutteringArea = FlutteringDrift::WindowArea(window);
    title->SetLocalizedString(Localization::Key("collect_reward_title"));
    subtitle->SetLocalizedString(Localization::Key("collect_reward_double_hint"));
    parts.videoHint = subtitle;
    GameObject* reward = Kit::Frame(window, "Reward", {260, 110}, {0, 10}, FrameGradientType::NormalOuter, 20)->GetGameObject();
    auto* rewardView = reward->AddComponent<CurrencyView>();
    rewardView->SetIcon(Kit::Icon(reward, "Icon", {72, 72}, {-70, 0}));
    rewardView->SetAmountText(Kit::Text(reward, "Amount", {140, 70}, {50, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size40));
    parts.reward = rewardView;
    parts.collectButton = Kit::Button(window, "CollectButton", {200, 76}, {-120, -120}, ButtonStyleType::RectangleGreen,
                                      Localization::Key("rewards.collect"));
    parts.collectButton->OnClick.Add([popup] { popup->OnCollectClicked(); }, popup);
    parts.videoButton = Kit::Button(window, "VideoButton", {200, 76}, {120, -120}, ButtonStyleType::RectanglePurple,
                                    Localization::Key("collect_reward_double"));
    parts.videoButton->OnClick.Add([popup] { popup->OnVideoClicked(); }, popup);
    popup->SetParts(parts);
    return popup;
}

}  // namespace Korv
