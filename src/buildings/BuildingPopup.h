#pragma once
// The information window of one building kind. Placed mode (a tapped
// building): its stats with what the next level adds, the upgrade price with
// and without waiting and its rewards, move, store and demolish, and for a
// commercial building its conversions. Preview mode (a kind from the shop,
// the warehouse, the advisor or a reward): first-level stats and buy
// buttons that start placement. Over both, a banner for the live-ops event
// that concerns the building and ends first. Every button does nothing
// while an action is under way.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingPopupContainers.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"

namespace Korv {

class AnimatedBannerWithTimer;
class AnimatedBannerWithTimerAndVIPIcon;
class BaseVideoAdsManager;
class BuildingSaleEvent;
class BuildingWarehouseManager;
class BuildingsManager;
class CommercialBuilding;
class CurrencyConversionManager;
class CurrencyConversionProperties;
class ExtraXPEvent;
class GameState;
class IslandsManager;
class KeyToSuccessLiveOpsEvent;
class KorvButton;
class KorvText;
class LiveOpsEvent;
class LiveOpsEventQueryManager;
class Multipliers;
class Timing;
class UpgradeSaleEvent;
class VIPGameManager;

class BuildingPopup : public Popup {
public:
    static constexpr const char* ScreenName = "building";
    static constexpr float MinSpriteHeight = 150;
    static constexpr float SmallBuildingYOffset = 45;

    std::string AnalyticsScreenName() const override { return ScreenName; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;

    void OnMoveButtonClicked();
    void OnWarehouseButtonClicked();
    void OnDemolishButtonClicked();
    void OnSpeedupCurrencyConversionClicked();
    void BuyOrUpgrade(bool instant, const Currency& cost);
    void OnCurrencyConversionButtonClicked(CommercialBuilding& commercialBuilding,
                                           const CurrencyConversionProperties& properties);

    // Of the events, the valid one that ends first (the earlier one on a tie);
    // a key-to-success event counts only while it gives rewards.
    static const LiveOpsEvent* GetFirstEndTimeEvent(const std::vector<const LiveOpsEvent*>& events);

    // The window, built under `parent`, inactive until opened.
    static BuildingPopup* Create(GameObject* parent);

    // What the window shows; tests, tutorials and scripted input read it.
    struct Parts {
        KorvText* title = nullptr;
        KorvText* subtitle = nullptr;
        BuildingPopupStatsContainer* stats = nullptr;
        BuildingPopupIconContainer* icon = nullptr;
        BuildingPopupExchangingContainer* exchanging = nullptr;
        BuildingPopupExchangeContainer* exchange = nullptr;
        KorvButton* moveButton = nullptr;
        KorvButton* warehouseButton = nullptr;
        KorvButton* demolishButton = nullptr;
        GameObject* bottomButtons = nullptr;
        GameObject* landmarkGlow = nullptr;
        GameObject* saleRays = nullptr;
        std::vector<GameObject*> extraXPBadges;
        std::vector<KorvText*> extraXPBadgeTexts;
        AnimatedBannerWithTimer* eventBanner = nullptr;
        AnimatedBannerWithTimerAndVIPIcon* vipEventBanner = nullptr;
        GameObject* buildingImageTransform = nullptr;
    };
    const Parts& GetParts() const { return _parts; }
    void SetParts(const Parts& parts) { _parts = parts; }
    KorvButton* WarehouseButtonMaskTransform() const { return _parts.warehouseButton; }
    // The upgrade's cash price button, where the upgrade tutorial points.
    KorvButton* UpgradeButtonMaskTransform() const;
    GameObject* ExchangeContainer() const;
    bool IsBusy() const { return isBusy; }

    const std::shared_ptr<Korv::Building>& Building() const { return _building; }

protected:
    void OnDestroy() override;

private:
    void UpdateContent();
    void ShowPreviewContent();
    void ShowUpgradeContent();
    void ShowConversionRunningContent();
    void ShowConversionContent();
    void ShowEventContent();
    void OnCurrencyConversionStateChanged(bool active);
    void Upgrade(bool instant, const Currency& cost);
    void Buy(bool instant, const Currency& cost);
    bool HasGroundFor() const;
    bool IsPreview() const { return _building == nullptr; }

    Parts _parts;
    std::shared_ptr<Korv::Building> _building;
    std::shared_ptr<const BuildingProperties> buildingProperties;
    CommercialBuilding* commercialBuilding = nullptr;
    std::shared_ptr<BuildingSaleEvent> buildingSaleEvent;
    std::shared_ptr<UpgradeSaleEvent> upgradeSaleEvent;
    std::shared_ptr<Korv::ExtraXPEvent> extraXPEvent;
    std::shared_ptr<KeyToSuccessLiveOpsEvent> keyToSuccessEvent;
    bool buildFromWarehouse = false;
    bool isCashBuilding = false;
    std::function<void(const std::shared_ptr<Korv::Building>&)> onBuildConfirmed;
    bool isBusy = false;
    Vector3 initBuildingImagePos;
    Subscription _conversionStateChanged;

    BuildingWarehouseManager* _warehouseManager = nullptr;
    CurrencyConversionManager* _currencyConversionManager = nullptr;
    BaseVideoAdsManager* _videoAdsManager = nullptr;
    IslandsManager* _islandsManager = nullptr;
    Multipliers* _multipliers = nullptr;
    LiveOpsEventQueryManager* _liveOpsEventQueryManager = nullptr;
    GameState* _gameState = nullptr;
};

}  // namespace Korv
