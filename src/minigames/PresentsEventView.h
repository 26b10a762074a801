#pragma once
// Dresses the game with the running presents event's content: the present
// and ticket pictures every currency view shows, the flying icons' frames,
// the currencies' material and particle effects, the event's tutorial
// advisor and the HUD's presents bar's icon. Declared below the features
// that hold it; its dressing is defined in minigames/presents/.
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "engine/render/Material.h"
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

    // Scene data: the material and the effects (objects whose particle
    // systems, children's included, play the currency's sprite sheet) that
    // show the present and the ticket.
    void SetPresentEffects(MaterialPtr material, const std::vector<GameObject*>& effects);
    void SetTicketEffects(MaterialPtr material, const std::vector<GameObject*>& effects);

protected:
    void OnDestroy() override { _loadedAssetsChanged.Reset(); }

private:
    struct CurrencyEffects {
        MaterialPtr material;
        std::vector<WeakRef<GameObject>> effects;
    };
    static void SetEffects(CurrencyEffects& target, MaterialPtr material, const std::vector<GameObject*>& effects);
    static void DressCurrency(const PresentsEventAssets::CurrencySpritesPtr& currency, const CurrencyEffects& effects);

    CurrencyEffects _presentEffects, _ticketEffects;
    PresentsEventManager* _presentsEventManager = nullptr;
    HUDPresentsEventCurrencyBar* _currencyBar = nullptr;
    Subscription _loadedAssetsChanged;
};

}  // namespace Korv
