#pragma once
// Binds the presents event to the HUD's presents bar. Until the event's
// downloadable art exists there is nothing to load, so it only keeps both.
#include "engine/Component.h"

namespace Korv {

class HUDPresentsEventCurrencyBar;
class PresentsEventManager;

class PresentsEventView : public Component {
public:
    void Initialize(PresentsEventManager* presentsEventManager, HUDPresentsEventCurrencyBar* currencyBar) {
        _presentsEventManager = presentsEventManager;
        _currencyBar = currencyBar;
    }
    PresentsEventManager* GetPresentsEventManager() const { return _presentsEventManager; }

private:
    PresentsEventManager* _presentsEventManager = nullptr;
    HUDPresentsEventCurrencyBar* _currencyBar = nullptr;
};

}  // namespace Korv
