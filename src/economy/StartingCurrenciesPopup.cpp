#include "economy/StartingCurrenciesPopup.h"

#include <utility>

#include "analytics/VideoMultipliedReward.h"
#include "content/localization/Localization.h"
#include "economy/EconomyPopupParts.h"
#include "economy/StartingCurrenciesManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

using Translation::Localization;
namespace P = EconomyPopupParts;

StartingCurrenciesPopupRequest::StartingCurrenciesPopupRequest(StartingCurrenciesManager* manager)
    : PopupRequest(typeid(StartingCurrenciesPopup), true, false, true, false, false, DefaultHiddenHudRegion),
      Manager(manager) {}

// ---- one half ---------------------------------------------------------------------------

void StartingCurrenciesMultipliedRewardView::Initialize(VideoMultipliedReward* reward,
                                                        std::function<void()> rewardChanged) {
    _reward = reward;
    _rewardChanged = std::move(rewardChanged);
    if (KorvText* badge = _badgeText.Get())
        badge->SetLocalizedString(Localization::Format(Localization::Key("times_x"), Localization::Integer(2)));
}

void StartingCurrenciesMultipliedRewardView::Show(const std::shared_ptr<PopupSequence>& popupSequence) {
    _popupSequence = popupSequence;
    const bool multiplied = _reward && _reward->IsMultiplied();
    if (KorvButton* button = _button.Get()) button->SetInteractable(!multiplied);
    if (GameObject* check = _checkmark.Get()) check->SetActive(multiplied);
}

void StartingCurrenciesMultipliedRewardView::OnDoublePressed() {
    if (!_reward) return;
    KorvButton* button = _button.Get();
    if (button) button->SetInteractable(false);
    if (_reward->CanMultiply()) {
        std::weak_ptr<bool> alive = _alive;
        _reward->MultiplyWithVideo(_popupSequence, [this, alive](bool success) {
            if (alive.expired()) return;
            if (!success) {
                if (KorvButton* b = _button.Get()) b->SetInteractable(true);
                return;
            }
            Doubled();
        });
        return;
    }
    _reward->MultiplyWithoutVideo(true);
    Doubled();
}

void StartingCurrenciesMultipliedRewardView::Doubled() {
    if (GameObject* check = _checkmark.Get()) check->SetActive(true);
    if (_rewardChanged) _rewardChanged();
}

// ---- the popup ------------------------------------------------------------------------------

bool StartingCurrenciesPopup::BothMultiplied(const StartingCurrenciesManager& manager) {
    return manager.StartingCashReward() && manager.StartingGoldReward() && manager.StartingCashReward()->IsMultiplied() &&
           manager.StartingGoldReward()->IsMultiplied();
}

bool StartingCurrenciesPopup::PrepareDoubling(StartingCurrenciesManager& manager) {
    VideoMultipliedReward* cash = manager.StartingCashReward();
    VideoMultipliedReward* gold = manager.StartingGoldReward();
    if (!cash || !gold) return false;
    const bool offered = cash->CanMultiply() || gold->CanMultiply();
    if (!offered) {
        cash->MultiplyWithoutVideo(false);
        gold->MultiplyWithoutVideo(false);
    }
    return offered;
}

void StartingCurrenciesPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    _manager = GetRequest<StartingCurrenciesPopupRequest>()->Manager;
    if (!_manager) {
        Close(true);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    if (auto* view = _cashRewardView.Get())
        view->Initialize(_manager->StartingCashReward(), [this, alive] {
            if (!alive.expired()) RewardDoubled(true);
        });
    if (auto* view = _goldRewardView.Get())
        view->Initialize(_manager->StartingGoldReward(), [this, alive] {
            if (!alive.expired()) RewardDoubled(false);
        });
    const bool offered = PrepareDoubling(*_manager);
    if (GameObject* c = _doubleContainer.Get()) c->SetActive(offered);
    if (KorvText* s = _subtitle.Get()) s->GetGameObject()->SetActive(offered);
    if (offered) {
        for (auto* view : {_cashRewardView.Get(), _goldRewardView.Get()})
            if (view) view->Show(request->ParentPopupSequence());
    }
    UpdateCashNumber();
    UpdateGoldNumber();
}

void StartingCurrenciesPopup::UpdateCashNumber() {
    if (_manager && _cashText.Get())
        _cashText.Get()->SetLocalizedString(Localization::Integer(_manager->StartingCashReward()->GetCurrency().Value));
    UpdateRaysAndCollectButton();
}

void StartingCurrenciesPopup::UpdateGoldNumber() {
    if (_manager && _goldText.Get())
        _goldText.Get()->SetLocalizedString(Localization::Integer(_manager->StartingGoldReward()->GetCurrency().Value));
    UpdateRaysAndCollectButton();
}

// A doubled half counts to its new amount with the quest-complete sound.
void StartingCurrenciesPopup::RewardDoubled(bool cash) {
    if (cash)
        UpdateCashNumber();
    else
        UpdateGoldNumber();
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::QuestComplete);
}

void StartingCurrenciesPopup::UpdateRaysAndCollectButton() {
    if (GameObject* rays = _rays.Get()) rays->SetActive(_manager && BothMultiplied(*_manager));
}

void StartingCurrenciesPopup::OnCollectPressed() {
    if (_manager) _manager->CollectAllCurrencies();
    OnCloseClicked();
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ChestCollect);
}

void StartingCurrenciesPopup::OnDestroy() {
    _alive.reset();
    Popup::OnDestroy();
}

StartingCurrenciesPopup* StartingCurrenciesPopup::Create(GameObject* parent) {
    auto* popup = P::Root<StartingCurrenciesPopup>(parent, "StartingCurrenciesPopup");
    GameObject* root = popup->GetGameObject();
    KorvText* title = nullptr;
    GameObject* window = P::Window(root, {640, 470}, &title);
    title->SetLocalizedString(Localization::Key("starting_currencies_title"));
    popup->_subtitle = P::Text(window, "Subtitle", {560, 40}, {0, 140}, TextStyleType::BlackDefault, 26,
                               Localization::Key("starting_currencies_subtitle"));
    GameObject* rays = P::Object(window, "Rays", {600, 240}, {0, 10});
    rays->AddComponent<UI::Image>()->SetColor(Color(1.0f, 0.9f, 0.45f, 0.45f));
    popup->_rays = rays;
    GameObject* doubles = P::Object(window, "DoubleContainer", {600, 90}, {0, -95});
    popup->_doubleContainer = doubles;

    const auto half = [&](const char* name, const char* currency, float x, WeakRef<KorvText>& amount,
                          WeakRef<StartingCurrenciesMultipliedRewardView>& viewRef) {
        GameObject* column = P::Object(window, name, {260, 200}, {x, 30});
        P::Panel(column, "Frame", {230, 180}, {0, 0}, Color(0.93f, 0.86f, 0.7f, 1));
        P::Icon(column, "Icon", {110, 110}, {0, 25}, P::CurrencySprite(currency, 3));
        amount = P::Text(column, "Amount", {220, 50}, {0, -60}, TextStyleType::BlackDefault, 40, nullptr);
        auto* view = column->AddComponent<StartingCurrenciesMultipliedRewardView>();
        KorvButton* button = P::Button(doubles, std::string(name) + "Double", {220, 70}, {x, 0},
                                       ButtonStyleType::RectangleGreen, Localization::Key("starting_currencies_double"), 26);
        button->OnClick.Add([view] { view->OnDoublePressed(); }, view);
        view->_button = button;
        view->_badgeText = P::Text(column, "Badge", {70, 40}, {90, 80}, TextStyleType::RedShSt, 30, nullptr);
        GameObject* check = P::Object(column, "CheckMark", {60, 60}, {-85, 75});
        check->AddComponent<UI::Image>()->SetColor(Color(0.3f, 0.75f, 0.25f, 1));
        check->SetActive(false);
        view->_checkmark = check;
        viewRef = view;
    };
    half("Cash", "Cash", -140, popup->_cashText, popup->_cashRewardView);
    half("Gold", "Gold", 140, popup->_goldText, popup->_goldRewardView);

    KorvButton* collect = P::Button(window, "CollectButton", {260, 80}, {0, -185}, ButtonStyleType::ShopGreen,
                                    Localization::Key("collect"), 34);
    collect->OnClick.Add([popup] { popup->OnCollectPressed(); }, popup);
    popup->_collectButton = collect;
    P::FadeIn(root, popup);
    return popup;
}

}  // namespace Korv
