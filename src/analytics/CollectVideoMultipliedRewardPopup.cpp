/*
 * Offers to multiply a reward before it is collected, by a video or, for a VIP player, without
 * one, and pays it through the callback carried by the request. Create builds the widgets,
 * Initialize takes the services, and Open binds one reward until Closed drops it. UpdateLook works
 * out the visible buttons from the reward's multiplied state and the VIP state, so it is run again
 * after either doubling path. The count-up and the collection are routines on the popup, and
 * Closed stops both. The callback is emptied before it is called, which keeps one opening from
 * paying twice.
 */
#include "analytics/CollectVideoMultipliedRewardPopup.h"

#include "analytics/VideoMultipliedReward.h"
#include "analytics/WatchVideoButton.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/services/Timing.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/types/VIPGameManager.h"
#include "ui/FlutteringDrift.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/ParticlesAssetCollection.h"
#include "ui/RewardBurst.h"
#include "ui/SpawnedParticles.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/VIPAnimation.h"

namespace Korv {

using Translation::Localization;

// The reward is passed by plain pointer and not owned, so it must outlive the popup opened for it.
// The callback may be empty; InvokeCollectOnce checks.
CollectVideoMultipliedRewardPopupRequest::CollectVideoMultipliedRewardPopupRequest(
    VideoMultipliedReward* videoMultipliedReward, std::function<void()> onCollect, bool enqueue, bool dismissable)
    : PopupRequest(typeid(CollectVideoMultipliedRewardPopup), enqueue, dismissable),
      _reward(videoMultipliedReward),
      _onCollect(std::move(onCollect)) {}

// Receives the running value of the count and shows it as a whole number. If the label is already
// gone, the step does nothing.
void CollectRewardAmountTween::UpdateValue(Decimal value) {
    if (KorvText* text = _text.Get()) text->SetLocalizedString(Localization::Integer(value.ToInt64()));
}

// Without a view model the VIP services are null, which IsVIP reads as not VIP. A popup manager or
// drift that is already set is kept, so a second call does not build another drift.
void CollectVideoMultipliedRewardPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    ToggleableInteractionPopup::Initialize(model, popupViewModel);
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
    _vipGameManager = popupViewModel ? popupViewModel->Get<VIPGameManager>() : nullptr;
    _vipPopupRequestMaker = popupViewModel ? popupViewModel->Get<VIPPopupRequestMaker>() : nullptr;
    for (VIPAnimation* animation : _parts.vipAnimations)
        if (animation) animation->Initialize(_vipGameManager);
    // The drift runs on the game's timing, still until the popup opens.
    if (!_parts.fluttering && _parts.flutteringArea)
        _parts.fluttering = FlutteringDrift::Make(_parts.flutteringArea,
                                                  popupViewModel ? popupViewModel->Get<Timing>() : nullptr,
                                                  FlutteringDrift::RewardCurrencies());
    if (_parts.fluttering) _parts.fluttering->Stop();
}

bool CollectVideoMultipliedRewardPopup::IsVIP() const { return _vipGameManager && _vipGameManager->IsVIP(); }

void CollectVideoMultipliedRewardPopup::Open(const PopupRequestPtr& request) {
    ToggleableInteractionPopup::Open(request);
    auto typed = GetRequest<CollectVideoMultipliedRewardPopupRequest>();
    _reward = typed ? typed->GetVideoMultipliedReward() : nullptr;
    _onCollect = typed ? typed->OnCollect() : nullptr;
    if (WatchVideoButton* video = _parts.nonVipWatchVideoButton) {
        // Set up here and not in Create, because the ads manager and the video source come from
        // the reward of this opening. Closed undoes it with Deinitialize. Without a reward the
        // button gets a null manager and VideoSource::Unknown.
        video->Initialize(_reward ? _reward->VideoAdsManager() : nullptr, GetPopupManager(),
                          [this] { OnMultiplyClicked(); }, _reward ? _reward->GetVideoSource() : VideoSource::Unknown);
        video->Show();
    }
    UpdateLook();
    if (!_reward) return;
    const Currency& currency = _reward->GetCurrency();
    if (auto* sprites = CurrencySpriteAssetCollection::Instance()) {
        if (_parts.currencyCollectIcon)
            _parts.currencyCollectIcon->SetSprite(sprites->GetCurrencyPackSprite(currency.ToCurrencyType(), 2));
        if (_parts.currencyIcon)
            _parts.currencyIcon->SetSprite(sprites->GetCurrencySprite(currency.ToCurrencyType(), CurrencySpriteSize::Large));
    }
    if (_parts.currencyAmount) _parts.currencyAmount->SetLocalizedString(Localization::Integer(currency.Value));
    if (_parts.collectWindowBadgeText)
        _parts.collectWindowBadgeText->SetLocalizedString(
            Localization::Format(Localization::Key("times_x"), {Localization::Integer(_reward->Multiplier())}));
    // A reward that arrives already multiplied still gets its count-up, from the divided amount to
    // the current one. Otherwise the badge is hidden, since DoublingAnimation is what shows it.
    if (_reward->IsMultiplied())
        StartDoublingAnimation(_reward->DividedCurrency().Value, currency.Value);
    else
        SetBadgeShown(false);
    UpdateLook();
    for (VIPAnimation* animation : _parts.vipAnimations)
        if (animation) animation->Show();
}

// Two flags give three looks. Not multiplied and not VIP: the video group, with a blue button that
// works while the popup is interactable. Not multiplied but VIP: the VIP group, with a blue button
// that is visible but disabled. Multiplied, VIP or not: both groups, the blue button and the hint
// are hidden and the green button shows.
void CollectVideoMultipliedRewardPopup::UpdateLook() {
    if (!_reward) return;
    if (_parts.fluttering) _parts.fluttering->Play(_reward->GetCurrency().Name.value_or(""));
    const bool multiplied = _reward->IsMultiplied();
    const bool vip = IsVIP();
    auto show = [](GameObject* o, bool shown) {
        if (o) o->SetActive(shown);
    };
    // Depends on VIPEnabled and not on IsVIP, so the group can also show for a player who is
    // already VIP; for them its button doubles at once instead of leading to the offer.
    show(_parts.becomeVipGroup, _vipGameManager && _vipGameManager->VIPEnabled());
    show(_parts.vipDoubleGroup, vip && !multiplied);
    show(_parts.nonVipDoubleGroup, !vip && !multiplied);
    if (KorvButton* blue = _parts.blueCollectButton) {
        show(blue->GetGameObject(), !multiplied);
        // A VIP player doubles first: the doubling costs nothing.
        blue->SetInteractable(Interactable() && !multiplied && !vip);
    }
    if (KorvButton* green = _parts.bigGreenCollectButton) show(green->GetGameObject(), multiplied);
    if (KorvText* hint = _parts.doubleHint) {
        show(hint->GetGameObject(), !multiplied);
        hint->SetLocalizedString(Localization::Key(vip ? "collect_reward_vip_hint" : "collect_reward_double_hint"));
    }
}

void CollectVideoMultipliedRewardPopup::OnMultiplyClicked() {
    if (!_reward) return;
    // Locked until the answer comes, so collecting, closing and the instant doubling, which all
    // test Interactable(), do nothing while a video is pending.
    SetInteractable(false);
    // Read before asking, because the reward changes its own currency when it is multiplied and
    // the count needs the old amount. With 100 and a multiplier of 2, the count runs from 100 to
    // 200.
    const std::int64_t from = _reward->GetCurrency().Value;
    // The answer can come after the popup is destroyed, so the callback holds a weak reference and
    // not this.
    WeakRef<CollectVideoMultipliedRewardPopup> self = this;
    VideoMultipliedReward* reward = _reward;
    _reward->MultiplyWithVideo(Request() ? Request()->ParentPopupSequence() : nullptr,
                               [self, reward, from](bool success) {
                                   // The reward keeps its doubling; a closed or gone popup shows nothing of it.
                                   CollectVideoMultipliedRewardPopup* popup = self.Get();
                                   // The reward pointer is compared before it is used. Closed sets
                                   // _reward to null, and a popup reopened for another reward
                                   // holds a different pointer, so a late answer stops here in
                                   // both cases.
                                   if (!popup || !popup->IsOpen() || popup->_reward != reward) return;
                                   if (success)
                                       popup->OnMultiplySuccess(from, reward->GetCurrency().Value);
                                   else
                                       popup->OnMultiplyFailed();
                                   popup->SetInteractable(true);
                                   // Comes after SetInteractable, because the blue button's state
                                   // is computed from Interactable().
                                   popup->UpdateLook();
                               });
}

// Both the VIP doubling button and the become-VIP button lead here. The player's VIP state, not
// the button, decides between doubling at once and opening the offer.
void CollectVideoMultipliedRewardPopup::OnInstantClicked() {
    if (!_reward || !Interactable()) return;
    if (IsVIP()) {
        // The become-VIP button can still be visible after the doubling, so another click must not
        // multiply again.
        if (_reward->IsMultiplied()) return;
        const std::int64_t from = _reward->GetCurrency().Value;
        _reward->MultiplyWithoutVideo(true);
        if (KorvButton* blue = _parts.blueCollectButton) blue->GetGameObject()->SetActive(false);
        if (KorvButton* green = _parts.bigGreenCollectButton) green->GetGameObject()->SetActive(true);
        OnMultiplySuccess(from, _reward->GetCurrency().Value);
        return;
    }
    // The VIP offer first; this popup comes back for the same reward when it closes.
    auto typed = GetRequest<CollectVideoMultipliedRewardPopupRequest>();
    // Built while _reward and _onCollect are still set, since Closed clears both. The new request
    // takes a copy of the callback, and this popup's own copy is dropped uncalled, so the payout
    // stays due through the new request.
    auto back = std::make_shared<CollectVideoMultipliedRewardPopupRequest>(_reward, _onCollect, true,
                                                                           Request()->Dismissable());
    PopupManager* popups = GetPopupManager();
    // Without a manager or a way to make the offer, nothing is closed and the player keeps this
    // popup.
    if (!popups || !_vipPopupRequestMaker || !_vipPopupRequestMaker->make) return;
    popups->RequestInSequence(typed ? typed->ParentPopupSequence() : nullptr, _vipPopupRequestMaker->make(back));
    popups->CloseAllOpenPopups(false);
}

void CollectVideoMultipliedRewardPopup::OnMultiplySuccess(std::int64_t fromValue, std::int64_t toValue) {
    UpdateLook();
    // A count-up that is already running is left to finish and not restarted.
    if (!_doublingAnimation.IsValid()) StartDoublingAnimation(fromValue, toValue);
}

void CollectVideoMultipliedRewardPopup::OnMultiplyFailed() {
    SetInteractable(true);
    UpdateLook();
}

// Keeps to one count-up at a time: a running one is stopped before its replacement takes over the
// handle.
void CollectVideoMultipliedRewardPopup::StartDoublingAnimation(std::int64_t fromValue, std::int64_t toValue) {
    if (_doublingAnimation.IsValid()) StopRoutine(_doublingAnimation);
    _doublingAnimation = StartRoutine(DoublingAnimation(this, fromValue, toValue));
}

// Plays in order a pause, the count-up, the icon's bump, a second pause and the badge. The routine
// holds a plain pointer to the popup, so it must not run on past Closed, which stops it.
Routine CollectVideoMultipliedRewardPopup::DoublingAnimation(CollectVideoMultipliedRewardPopup* popup,
                                                             std::int64_t fromValue, std::int64_t toValue) {
    popup->UpdateLook();
    co_yield WaitForSeconds{AnimationStepSeconds};
    if (CollectRewardAmountTween* tween = popup->_parts.discountTextTweener) {
        tween->TweenTo(Decimal(fromValue), Decimal(toValue));
        // Waits for the tween itself and not for a fixed time, so the tween time set in Create can
        // change without a change here.
        co_yield std::make_shared<WaitWhile>([tween] { return tween->Running(); });
    } else if (popup->_parts.currencyAmount) {
        popup->_parts.currencyAmount->SetLocalizedString(Localization::Integer(toValue));
    }
    if (auto* bump = popup->_parts.collectTweener) bump->PlayFromStart();
    co_yield WaitForSeconds{AnimationStepSeconds};
    popup->SetBadgeShown(true);
    if (auto* badge = popup->_parts.collectWindowBadgeTweener) badge->PlayFromStart();
    // An empty handle tells OnMultiplySuccess that no animation is running, so the next one may
    // start.
    popup->_doublingAnimation = {};
}

void CollectVideoMultipliedRewardPopup::SetBadgeShown(bool shown) {
    if (_parts.collectWindowBadgeObject) _parts.collectWindowBadgeObject->SetActive(shown);
}

void CollectVideoMultipliedRewardPopup::OnCollectClicked() {
    // The blue and green buttons both come here. The handle test blocks a second collection while
    // one is running, even if the popup has become interactable again.
    if (!_reward || _collectRoutine.IsValid() || !Interactable()) return;
    SetInteractable(false);
    UpdateLook();
    _collectRoutine = StartRoutine(CollectRoutine(this));
}

Routine CollectVideoMultipliedRewardPopup::CollectRoutine(CollectVideoMultipliedRewardPopup* popup) {
    const Currency currency = popup->_reward ? popup->_reward->GetCurrency() : Currency();
    GameObject* icon = popup->_parts.currencyCollectIcon ? popup->_parts.currencyCollectIcon->GetGameObject() : nullptr;
    // The currency's own reward burst, where the game has one for it.
    if (ParticlesAssetCollection::IsAvailable() && icon)
        if (ParticlesAssetCollection::Instance()->GetCurrencyRewardParticles(currency))
            Kit::RewardBurst(icon, "CurrencyRewardParticles", Color(1, 1, 1, 1), nullptr)->Play();
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::QuestComplete);
    if (icon) {
        // Constructed on the first collection that gets here and reused by later ones.
        static const ArtLibrary art(ArtLibrary::DefaultDir());
        const Color tint = currency.ToCurrencyType() == CurrencyType::Cash ? Color(0.55f, 0.95f, 0.45f, 1)
                                                                           : Color(1.0f, 0.85f, 0.3f, 1);
        popup->_lastParticles =
            Kit::RewardBurst(icon, "CollectParticles", tint, art.Has("Particles/Sparkle") ? art.Get("Particles/Sparkle") : nullptr)
                ->GetGameObject();
    }
    if (auto* bump = popup->_parts.collectTweener) {
        bump->PlayFromStart();
        co_yield std::make_shared<WaitWhile>([bump] { return bump->IsPlaying(); });
    }
    // This wait applies with or without the bump, and the reward is paid only after it. If the
    // popup closes earlier, Closed stops the routine and OnCollect is not reached from here.
    co_yield WaitForSeconds{CollectWaitSeconds};
    // Cleared before OnCollect, because closing leads to Closed, which stops any valid handle and
    // would then be stopping the routine that is still executing.
    popup->_collectRoutine = {};
    popup->OnCollect();
}

// Moves the callback out before calling it, so a call that comes back here from inside the
// callback finds nothing to pay. The explicit null is needed because a moved-from std::function is
// not guaranteed to be empty.
void CollectVideoMultipliedRewardPopup::InvokeCollectOnce() {
    std::function<void()> collect = std::move(_onCollect);
    _onCollect = nullptr;
    if (collect) collect();
}

// Pays before closing, because Closed empties _onCollect.
void CollectVideoMultipliedRewardPopup::OnCollect() {
    InvokeCollectOnce();
    ForceClose();
}

// Ignored while a video is pending or a collection runs, since both lock the popup. The payment
// comes before the base class handles the close, for the same reason as in OnCollect.
void CollectVideoMultipliedRewardPopup::OnCloseClicked() {
    if (!Interactable()) return;
    // Only a multiplied reward is paid by closing; the owner keeps any other.
    if (_reward && _reward->IsMultiplied()) InvokeCollectOnce();
    ToggleableInteractionPopup::OnCloseClicked();
}

// Undoes what Open set up, so the popup can take another request. The routines are stopped first,
// since both would otherwise go on changing the widgets reset below.
void CollectVideoMultipliedRewardPopup::Closed() {
    if (_doublingAnimation.IsValid()) StopRoutine(_doublingAnimation);
    _doublingAnimation = {};
    if (_collectRoutine.IsValid()) StopRoutine(_collectRoutine);
    _collectRoutine = {};
    SetBadgeShown(false);
    if (_parts.fluttering) _parts.fluttering->Stop();
    if (_parts.discountTextTweener) _parts.discountTextTweener->StopTweening();
    if (WatchVideoButton* video = _parts.nonVipWatchVideoButton) {
        video->Hide();
        video->Deinitialize();
    }
    // With _reward null, a late video answer no longer matches and is ignored. A callback still
    // held here is dropped without a call.
    _reward = nullptr;
    _onCollect = nullptr;
    for (VIPAnimation* animation : _parts.vipAnimations)
        if (animation) animation->Hide();
    ToggleableInteractionPopup::Closed();
}

// Builds the widget tree under an inactive root and wires the buttons once. Whatever depends on a
// particular reward is left to Open.
CollectVideoMultipliedRewardPopup* CollectVideoMultipliedRewardPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("CollectVideoMultipliedRewardPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<CollectVideoMultipliedRewardPopup>();
    Kit::EnsureArt(parent);
    static const ArtLibrary art(ArtLibrary::DefaultDir());
    // Gives null for a picture the library lacks, so Get is called only for names it has.
    auto picture = [](const char* name) { return art.Has(name) ? art.Get(name) : nullptr; };
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {600, 440}, BannerGradientType::Blue, &title, &subtitle);
    Parts parts;
    // The reward's currency drifts up over the window's panel, behind the rest.
    parts.flutteringArea = FlutteringDrift::WindowArea(window);
    title->SetLocalizedString(Localization::Key("collect_reward_title"));
    subtitle->SetLocalizedString(Localization::Key("collect_reward_double_hint"));
    // The window's subtitle serves as the hint, which UpdateLook rewrites for VIP players and
    // hides once the reward is multiplied.
    parts.doubleHint = subtitle;

    // The reward: its pack picture, the amount with the currency's icon,
    // and the multiplier's badge at the corner once it is multiplied.
    GameObject* reward = Kit::Frame(window, "Reward", {320, 140}, {-100, 30}, FrameGradientType::NormalOuter, 20)->GetGameObject();
    parts.currencyCollectIcon = Kit::Icon(reward, "CollectIcon", {120, 120}, {-90, 0});
    // The curve goes 0, 1, 0, so the icon grows from 1 to 1.18 at the midpoint and ends back at 1.
    // Repeated plays therefore leave its size unchanged.
    parts.collectTweener = ::Tweening::ScaleTweener(parts.currencyCollectIcon->GetGameObject(), {1, 1, 1}, {1.18f, 1.18f, 1},
                                             0.35f, AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}));
    parts.currencyAmount = Kit::Text(reward, "Amount", {130, 64}, {40, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size40);
    parts.discountTextTweener = parts.currencyAmount->GetGameObject()->AddComponent<CollectRewardAmountTween>();
    parts.discountTextTweener->SetText(parts.currencyAmount);
    parts.discountTextTweener->SetTweenTime(0.6f);
    parts.currencyIcon = Kit::Icon(reward, "CurrencyIcon", {52, 52}, {128, 0});
    GameObject* badge = Kit::Frame(reward, "Badge", {86, 50}, {150, 66}, FrameGradientType::ChestInfoVIP, 16)->GetGameObject();
    parts.collectWindowBadgeObject = badge;
    parts.collectWindowBadgeText = Kit::Text(badge, "Text", {80, 46}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    // Grows the badge from zero to full size. It only has something to show once
    // SetBadgeShown(true) has made the badge active, so DoublingAnimation does that first.
    parts.collectWindowBadgeTweener = ::Tweening::ScaleTweener(badge, {0, 0, 1}, {1, 1, 1}, 0.3f, AnimationCurve::EaseInOut(0, 0, 1, 1));
    badge->SetActive(false);

    // Collect at the foot, blue until multiplied and then big and green;
    // the doubling (by video, or at once for a VIP player) beside the reward.
    parts.blueCollectButton = Kit::Button(window, "BlueCollectButton", {240, 76}, {0, -110},
                                          ButtonStyleType::RectangleBlue, Localization::Key("rewards.collect"));
    parts.blueCollectButton->OnClick.Add([popup] { popup->OnCollectClicked(); }, popup);
    parts.bigGreenCollectButton = Kit::Button(window, "BigGreenCollectButton", {300, 86}, {0, -110},
                                              ButtonStyleType::BigRoundedGreen, Localization::Key("rewards.collect"));
    parts.bigGreenCollectButton->OnClick.Add([popup] { popup->OnCollectClicked(); }, popup);
    // Blue and green sit at the same spot, {0, -110}, so one has to be hidden while the other
    // shows. This is the unmultiplied state; UpdateLook switches them.
    parts.bigGreenCollectButton->GetGameObject()->SetActive(false);

    // Takes the same place as VipDoubleGroup below. UpdateLook shows at most one of the two.
    parts.nonVipDoubleGroup = Kit::Node("NonVipDoubleGroup", window, {200, 76}, {175, 30});
    KorvButton* video = Kit::Button(parts.nonVipDoubleGroup, "WatchVideoButton", {200, 76}, {0, 0},
                                    ButtonStyleType::RectanglePurple, Localization::Key("collect_reward_double"));
    if (KorvText* label = Kit::ButtonLabel(video)) {
        // Makes room for the icon on the left. Measured from the button's centre, a label 130 wide
        // at 26 spans -39 to 91, and the icon, 50 wide at -66, spans -91 to -41, so they do not
        // overlap.
        UI::RectTransform::Of(label->GetGameObject())->SetSizeDelta({130, 60});
        UI::RectTransform::Of(label->GetGameObject())->SetAnchoredPosition({26, 0});
    }
    GameObject* videoIcon = Kit::Icon(video->GetGameObject(), "VideoIcon", {50, 50}, {-66, 0}, picture("UI/VideoSmallest"))->GetGameObject();
    GameObject* spinner = Kit::Icon(video->GetGameObject(), "SpinnerIcon", {46, 46}, {-66, 0}, picture("UI/WaitIcon"))->GetGameObject();
    parts.nonVipWatchVideoButton = video->GetGameObject()->AddComponent<WatchVideoButton>();
    parts.nonVipWatchVideoButton->SetParts(video, videoIcon, spinner);
    WatchVideoButton* watch = parts.nonVipWatchVideoButton;
    // The click goes to the WatchVideoButton and not straight to the popup, because that component
    // holds the handler and ads manager given to it in Open.
    video->OnClick.Add([watch] { watch->OnClicked(); }, popup);

    parts.vipDoubleGroup = Kit::Node("VipDoubleGroup", window, {200, 76}, {175, 30});
    parts.vipDoubleButton = Kit::Button(parts.vipDoubleGroup, "VipDoubleButton", {200, 76}, {0, 0},
                                        ButtonStyleType::RectangleGold, Localization::Key("collect_reward_double"));
    if (KorvText* label = Kit::ButtonLabel(parts.vipDoubleButton)) {
        UI::RectTransform::Of(label->GetGameObject())->SetSizeDelta({130, 60});
        UI::RectTransform::Of(label->GetGameObject())->SetAnchoredPosition({26, 0});
    }
    parts.vipDoubleButton->OnClick.Add([popup] { popup->OnInstantClicked(); }, popup);
    parts.vipAnimations.push_back(VIPAnimation::Create(parts.vipDoubleButton->GetGameObject(), {54, 54}, {-66, 0}));

    // Where VIP is offered: its icon and the doubling at once, under the row.
    parts.becomeVipGroup = Kit::Node("BecomeVipGroup", window, {420, 52}, {0, -186});
    parts.becomeVipButton = Kit::Button(parts.becomeVipGroup, "BecomeVipButton", {360, 48}, {24, 0},
                                        ButtonStyleType::RectanglePurple, Localization::Key("collect_reward_vip_instant"),
                                        24);
    parts.becomeVipButton->OnClick.Add([popup] { popup->OnInstantClicked(); }, popup);
    parts.vipAnimations.push_back(VIPAnimation::Create(parts.becomeVipGroup, {52, 52}, {-180, 0}));

    // Lists every button made above and the window's own close button. The last entry is null when
    // the window has no CloseButton child, so a button added to this popup belongs here too.
    popup->SetButtons({parts.blueCollectButton, parts.bigGreenCollectButton, video, parts.vipDoubleButton,
                       parts.becomeVipButton, window->FindChild("CloseButton")
                                                  ? window->FindChild("CloseButton")->GetComponent<KorvButton>()
                                                  : nullptr});
    popup->SetParts(parts);
    return popup;
}

}  // namespace Korv
