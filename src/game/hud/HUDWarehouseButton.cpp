/*
 * Keeps two numbers for the warehouse badge: the count it is heading for and the count it shows
 * now. Landing icons and removals change the first, then the shown count either tweens towards it
 * or jumps to it. Each new shown count passes through UpdateValue to UpdateCountBadge, which
 * decides whether the badge is visible. Initialize takes the starting count from the manager, or
 * zero without one.
 */
#include "game/hud/HUDWarehouseButton.h"

#include "buildings/BuildingWarehouseManager.h"
#include "buildings/WarehousePopup.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/BadgeView.h"

namespace Korv {

void HUDWarehouseButton::Initialize(PopupManager* popupManager, BuildingWarehouseManager* buildingWarehouseManager) {
    Unsubscribe();
    _popupManager = popupManager;
    _buildingWarehouseManager = buildingWarehouseManager;
    HUDCurrencyTweenHelper::Initialize(_parts.iconTweener);
    if (buildingWarehouseManager)
        _removed = buildingWarehouseManager->WarehouseBuildingRemovedEvent.Subscribe([this](int oldCount, int newCount) {
            // Adds the difference to the target, so going from 5 buildings to 4 adds -1, and icons
            // that landed earlier stay counted.
            _endValue += Decimal(newCount - oldCount);
            TweenTo(_currentValue, _endValue);
        });
    GetWarehouseBuildingCount();
    SetFirstTimeBadgeShown(false);
}

void HUDWarehouseButton::GetWarehouseBuildingCount() {
    _endValue = Decimal(_buildingWarehouseManager ? _buildingWarehouseManager->AllBuildingsCount() : 0);
    UpdateValue(_endValue);
}

void HUDWarehouseButton::UpdateValue(Decimal value) {
    _currentValue = value;
    UpdateCountBadge();
}

void HUDWarehouseButton::UpdateCountBadge() {
    const bool firstTime = _parts.firstTimeBadgeRoot && _parts.firstTimeBadgeRoot->ActiveSelf();
    // Tweens pass through fractions: 2.9 shows as 2, and at 0.5 or below the badge hides.
    const bool shown = _currentValue > Decimal::Parse("0.5") && !firstTime;
    if (_parts.badgeView) _parts.badgeView->SetAmount(shown, static_cast<int>(Decimal::Truncate(_currentValue).ToInt64()));
}

void HUDWarehouseButton::FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                                       bool animateHudElement) {
    // Builds on the target and not on the shown value: if a tween to 3 stands at 2.4 when one more
    // building lands, the new target is 4, not 3.4.
    _endValue += Decimal(earnedCurrency.Value);
    if (animateHudElement)
        TweenTo(_currentValue, _endValue);
    else
        UpdateValue(_endValue);
    HUDCurrencyTweenHelper::FlyingCurrencyFinishedPlaying(flyingCurrency, earnedCurrency, animateHudElement);
}

void HUDWarehouseButton::SetFirstTimeBadgeShown(bool shown) {
    // Must come before the count badge update, which reads this object's active state.
    if (_parts.firstTimeBadgeRoot) _parts.firstTimeBadgeRoot->SetActive(shown);
    UpdateCountBadge();
}

void HUDWarehouseButton::OnClicked() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
    if (_popupManager) _popupManager->RequestSinglePopup(std::make_shared<BuildingWarehousePopupRequest>());
}

UI::RectTransform* HUDWarehouseButton::MaskTransform() const { return GetGameObject()->GetComponent<UI::RectTransform>(); }

// A handle, not a token: the warehouse manager may go before the HUD does.
void HUDWarehouseButton::Unsubscribe() { _removed.Reset(); }

void HUDWarehouseButton::OnDestroy() {
    Unsubscribe();
    _popupManager = nullptr;
    _buildingWarehouseManager = nullptr;
    HUDCurrencyTweenHelper::OnDestroy();
}

}  // namespace Korv
