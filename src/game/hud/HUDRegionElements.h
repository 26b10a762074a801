#pragma once
// The two small kinds of HUD region element: a bar that stays on screen
// while currency flies to it (even when its region is hidden), and a toggle
// button with a switched-on look.
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "ui/popups/HUDRegionElement.h"

namespace Korv {

class HUDCurrencyTweenHelper;

class HUDRegionCurrencyElement : public HUDRegionElement {
public:
    // Scene data: the bar or button that receives the flying currency.
    void SetCurrencyTweenHelper(HUDCurrencyTweenHelper* helper);
    void UpdateVisibility(bool fastDisappear) override;

protected:
    void OnDestroy() override;

private:
    WeakRef<HUDCurrencyTweenHelper> _hudCurrencyTweenHelper;
    Subscription _playingChanged;
};

class HUDToggleButton : public HUDRegionElement {
public:
    void SetActive(bool active);
    void SetActiveObject(GameObject* activeObject) { _activeObject = activeObject; }
    GameObject* ActiveObject() const { return _activeObject.Get(); }

private:
    WeakRef<GameObject> _activeObject;
};

}  // namespace Korv
