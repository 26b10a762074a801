/*
 * Keeps a HUD button in step with the event the manager currently offers. A change of event goes
 * through SetEvent, which moves the subscriptions over and redraws; a new week or a change in
 * attention redraws through UpdateLook. Update refreshes only the countdown, and OnClicked opens
 * either the event popup or a waiting popup. The subscriptions capture this button, so OnDestroy
 * has to drop them.
 */
#include "liveops/weekly/WeeklyChallengesEventButton.h"

#include "buildings/BuildingImage.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "core/services/AntiCheatDateTime.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

void WeeklyChallengesEventButton::Initialize(PopupManager* popupManager,
                                             WeeklyChallengesEventManager* weeklyChallengesEventManager,
                                             Properties* properties) {
    _popupManager = popupManager;
    _properties = properties;
    // Drops the subscription to the earlier manager first, so a repeated call does not leave the
    // button listening to two.
    _changed.Reset();
    _manager = weeklyChallengesEventManager;
    if (_manager)
        _changed = _manager->WeeklyChallengeEventChangedEvent.Subscribe([this](WeeklyChallengesEvent* e) { SetEvent(e); });
    // The subscription reports later changes only, so the present event is fetched by hand.
    // Without a manager this passes null, which hides the button.
    SetEvent(_manager ? _manager->CurrentWeeklyChallengesEvent() : nullptr);
}

void WeeklyChallengesEventButton::SetEvent(WeeklyChallengesEvent* weeklyChallengesEvent) {
    // Handlers on the old event go before the pointer changes; otherwise that event could still
    // trigger redraws of a button showing another one.
    _weekStarted.Reset();
    _attentionChanged.Reset();
    _event = weeklyChallengesEvent;
    if (_event) {
        _weekStarted = _event->WeekStartedEvent.Subscribe([this] { UpdateLook(); });
        _attentionChanged = _event->RequiresAttentionChangedEvent.Subscribe([this](bool) { UpdateLook(); });
    }
    UpdateLook();
}

void WeeklyChallengesEventButton::UpdateVisibility(bool fastDisappear) {
    SetVisibility(RegionShowing() && _event && _event->CurrentWeek(), fastDisappear);
}

void WeeklyChallengesEventButton::UpdateLook() {
    // Runs before the early return, because losing the event or its week is just the case in which
    // the button must be hidden.
    UpdateVisibility(false);
    if (!_event || !_event->CurrentWeek()) return;
    WeeklyChallengesEventWeekBase* week = _event->CurrentWeek();
    if (_parts.exclamationMark) _parts.exclamationMark->SetActive(_event->RequiresAttention());
    // Once week 0 of three has ended, the reward of week 1 is shown if it is available. After the
    // last week there is no next one, so its own reward stays.
    WeeklyChallengesEventWeekBase* shown = week->HasEnded() && _event->GetNextWeekIfAvailable()
                                               ? _event->GetNextWeekIfAvailable()
                                               : week;
    ShowReward(shown);
    // The timer disappears only when the week has ended and none follows. It keeps counting to the
    // current week's end even while the next reward is shown.
    if (_parts.timer) _parts.timer->GetGameObject()->SetActive(!(week->HasEnded() && !_event->HasNextWeek()));
}

void WeeklyChallengesEventButton::ShowReward(WeeklyChallengesEventWeekBase* week) {
    auto* building = dynamic_cast<WeeklyChallengesEventWeekBuilding*>(week);
    BuildingImage* picture = _parts.rewardBuilding;
    // Picture and icon exclude each other. A building week whose building is unknown, or a button
    // without a picture, falls back to the icon.
    const bool showsBuilding = picture && building && building->Building();
    if (picture) picture->GetGameObject()->SetActive(showsBuilding);
    if (showsBuilding)
        picture->Initialize(building->Building().get(), MaterialType::UITransparent, _parts.rewardMaxWidth, false, false);
    if (!_parts.rewardIcon) return;
    _parts.rewardIcon->GetGameObject()->SetActive(!showsBuilding);
    if (showsBuilding) return;
    SpritePtr sprite;
    if (auto* currency = dynamic_cast<WeeklyChallengesEventWeekCurrency*>(week)) {
        if (auto* sprites = CurrencySpriteAssetCollection::Instance())
            sprite = sprites->GetCurrencySprite(currency->CurrencyReward(), CurrencySpriteSize::Special);
    } else if (auto* chest = dynamic_cast<WeeklyChallengesEventWeekTreasureChest*>(week)) {
        if (auto* sprites = UISpriteAssetCollection::Instance()) sprite = sprites->GetChestSprite(chest->TreasureChestReward());
    } else if (!building) {
        // The null test is needed because typeid on a dereferenced null pointer throws. A building
        // week without its building does not get here and is not logged.
        Log::Error("Unknown reward type: " + (week ? PlainTypeName(typeid(*week)) : std::string("none")));
    }
    // Also covers a missing sprite collection or a lookup that found nothing, not only unknown
    // rewards.
    if (!sprite)
        if (auto* sprites = UISpriteAssetCollection::Instance()) sprite = sprites->GetAsset(UISpriteType::RedCross);
    _parts.rewardIcon->SetSprite(sprite);
}

void WeeklyChallengesEventButton::Update() {
    if (!_event || !_parts.timer || !_event->CurrentWeek()) return;
    TimeSpan left = _event->CurrentWeek()->EndDateTime() - AntiCheatDateTime::UtcNow();
    // Five minutes past the end would give minus five minutes, so the text stops at zero.
    if (left < TimeSpan::Zero) left = TimeSpan::Zero;
    _parts.timer->SetLocalizedString(Localization::ShortTimeSpan(left));
}

// Returns the request it opened, or null when there was nothing to open.
PopupRequestPtr WeeklyChallengesEventButton::OnClicked() {
    if (!_event || !_event->CurrentWeek() || !_popupManager) return nullptr;
    WeeklyChallengesEventWeekBase* week = _event->CurrentWeek();
    PopupRequestPtr request;
    if (week->HasEnded()) {
        // After the last week there is nothing to wait for, so the click does nothing.
        if (!_event->HasNextWeek()) return nullptr;
        TimeSpan left = week->EndDateTime() - AntiCheatDateTime::UtcNow();
        if (left < TimeSpan::Zero) left = TimeSpan::Zero;
        auto waiting = GenericPopupRequest::Create("weekly_challenges_next_week", false);
        waiting->SetDismissable(true);
        waiting->SetTexts(Localization::Format(Localization::Key("challenges_event_title_exclamation"), {EventTitle()}),
                          Localization::Format(Localization::Key("weekly_challenges_next_stage"),
                                               {Localization::TimeSpan(left, true)}));
        if (auto* sprites = UISpriteAssetCollection::Instance()) waiting->SetIcon(sprites->GetAsset(UISpriteType::WaitIcon));
        request = waiting;
    } else {
        request = std::make_shared<WeeklyChallengesEventPopupRequest>(_event, week);
    }
    _popupManager->RequestSinglePopup(request);
    return request;
}

void WeeklyChallengesEventButton::OnDestroy() {
    // Subscriptions go first, so no event reaches a button being torn down. With _event null,
    // later calls to Update and OnClicked return at once.
    _weekStarted.Reset();
    _attentionChanged.Reset();
    _changed.Reset();
    _event = nullptr;
    _manager = nullptr;
    HUDRegionElement::OnDestroy();
}

}  // namespace Korv
