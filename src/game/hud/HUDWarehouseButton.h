#pragma once
// The HUD's warehouse button: a count badge of the buildings waiting in the
// warehouse, tweened as buildings land on the button or leave the
// warehouse, and the first-time badge the warehouse tutorials switch (the
// two never show together). Its region element sits beside it.
#include "core/Decimal.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "game/hud/HUDCurrencyTweenHelper.h"

namespace Korv {

class BadgeView;
class BuildingWarehouseManager;
class GameObject;
class PopupManager;
namespace UI {
class RectTransform;
}

class HUDWarehouseButton : public HUDCurrencyTweenHelper {
public:
    void Initialize(PopupManager* popupManager, BuildingWarehouseManager* buildingWarehouseManager);
    void OnClicked();
    void SetFirstTimeBadgeShown(bool shown);
    UI::RectTransform* MaskTransform() const;
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;
    void GetWarehouseBuildingCount();
    void UpdateCountBadge();

    Decimal CurrentValue() const { return _currentValue; }
    Decimal EndValue() const { return _endValue; }

    struct Parts {
        Tweening::Tweener* iconTweener = nullptr;
        BadgeView* badgeView = nullptr;
        GameObject* firstTimeBadgeRoot = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

protected:
    void UpdateValue(Decimal value) override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    Parts _parts;
    PopupManager* _popupManager = nullptr;
    BuildingWarehouseManager* _buildingWarehouseManager = nullptr;
    Subscription _removed;
    Decimal _currentValue;
    Decimal _endValue;
};

}  // namespace Korv
