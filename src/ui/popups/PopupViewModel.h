#pragma once
// The few scene services popups need at set-up, handed over by the game
// scene's start-up. Popups read what they need of it in Initialize.
namespace Korv {

class VIPSequenceManager;
class IslandsManagerView;
class KorvCanvasScaler;
class HUDRegionUpdater;
class PurchaseHandler;

class PopupViewModel {
public:
    PopupViewModel(VIPSequenceManager* vipSequenceManager, IslandsManagerView* islandsManagerView,
                   KorvCanvasScaler* canvasScaler, HUDRegionUpdater* hudRegionUpdater, PurchaseHandler* purchaseHandler)
        : _vipSequenceManager(vipSequenceManager),
          _islandsManagerView(islandsManagerView),
          _canvasScaler(canvasScaler),
          _hudRegionUpdater(hudRegionUpdater),
          _purchaseHandler(purchaseHandler) {}

    VIPSequenceManager* GetVIPSequenceManager() const { return _vipSequenceManager; }
    IslandsManagerView* GetIslandsManagerView() const { return _islandsManagerView; }
    KorvCanvasScaler* CanvasScaler() const { return _canvasScaler; }
    HUDRegionUpdater* GetHUDRegionUpdater() const { return _hudRegionUpdater; }
    PurchaseHandler* GetPurchaseHandler() const { return _purchaseHandler; }

private:
    VIPSequenceManager* _vipSequenceManager;
    IslandsManagerView* _islandsManagerView;
    KorvCanvasScaler* _canvasScaler;
    HUDRegionUpdater* _hudRegionUpdater;
    PurchaseHandler* _purchaseHandler;
};

}  // namespace Korv
