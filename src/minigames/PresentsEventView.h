#pragma once
// Dresses the game with the running presents event's content: the present
// and ticket pictures every currency view shows, and the HUD's presents
// bar's icon. Declared below the features that hold it; its dressing is
// defined in minigames/presents/.
#include "core/Event.h"
#include "engine/Component.h"
#include "minigames/PresentsEventAssets.h"

namespace Korv {

class HUDPresentsEventCurrencyBar;
class PresentsEventManager;

class PresentsEventView : public Component {
public:
    // Dresses at once when the current event's content is loaded, else when it comes.
    void Initialize(PresentsEventManager* presentsEventManager, HUDPresentsEventCurrencyBar* currencyBar);
    PresentsEventManager* GetPresentsEventManager() const { return _presentsEventManager; }
    void LoadAssets(const PresentsEventAssetsPtr& assets);

protected:
    void OnDestroy() override { _loadedAssetsChanged.Reset(); }

private:
    PresentsEventManager* _presentsEventManager = nullptr;
    HUDPresentsEventCurrencyBar* _currencyBar = nullptr;
    Subscription _loadedAssetsChanged;
};

}  // namespace Korv
