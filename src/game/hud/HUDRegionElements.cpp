/*
 * Keeps a currency bar's visibility in step with its region and with flying currency, recomputing
 * it whenever the tween helper reports a change, and switches the toggle button's lit object on
 * and off.
 */
#include "game/hud/HUDRegionElements.h"

#include "engine/GameObject.h"
#include "game/hud/HUDCurrencyTweenHelper.h"

namespace Korv {

void HUDRegionCurrencyElement::SetCurrencyTweenHelper(HUDCurrencyTweenHelper* helper) {
    _hudCurrencyTweenHelper = helper;
    // Dropped first, so that a null helper leaves no listener on the former one.
    _playingChanged.Reset();
    if (helper) _playingChanged = helper->FlyingCurrencyPlayingChangedEvent.Subscribe([this](bool) { UpdateVisibility(false); });
}

void HUDRegionCurrencyElement::UpdateVisibility(bool fastDisappear) {
    HUDCurrencyTweenHelper* helper = _hudCurrencyTweenHelper.Get();
    if (helper && helper->FlyingCurrenciesPlaying() > 0)
        SetVisibility(true, fastDisappear);
    else
        SetVisibility(RegionShowing(), fastDisappear);
}

void HUDRegionCurrencyElement::OnDestroy() {
    _playingChanged.Reset();
    HUDRegionElement::OnDestroy();
}

void HUDToggleButton::SetActive(bool active) {
    if (GameObject* object = _activeObject.Get()) object->SetActive(active);
}

}  // namespace Korv
