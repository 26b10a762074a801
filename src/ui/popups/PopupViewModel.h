#pragma once
// The few scene services popups need at set-up, handed over by the game
// scene's start-up. Popups read what they need of it in Initialize.
// Feature popups cannot reach the game root, so the start-up also provides
// the session's models they use, one per type (Provide / Get).
#include <map>
#include <typeindex>
#include <typeinfo>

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

    template <typename T>
    void Provide(T* service) {
        _services[std::type_index(typeid(T))] = service;
    }
    // The session's model of that type, or null when none was provided.
    template <typename T>
    T* Get() const {
        auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    VIPSequenceManager* _vipSequenceManager;
    IslandsManagerView* _islandsManagerView;
    KorvCanvasScaler* _canvasScaler;
    HUDRegionUpdater* _hudRegionUpdater;
    PurchaseHandler* _purchaseHandler;
    std::map<std::type_index, void*> _services;
};

}  // namespace Korv
