#pragma once
// The game scene's HUD entry: the scene makes it under its UI canvas, hands
// it the session in Initialize (step 3 of the scene's start-up) and reads
// the region updater the popups hide HUD groups through. It holds the whole
// HUD (level, balances, city bars, buttons, the visiting HUD) and the
// flights of earned currency.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "game/hud/HUDLayout.h"
#include "ui/popups/HUDRegionUpdater.h"

namespace Korv {

class GameObject;
class HUDView;
class IslandsManagerView;
class KorvText;
class Model;

class GameHUD : public Component {
public:
    // A root stretched over `canvas`, holding the HUD.
    static GameHUD* Create(GameObject* canvas);

    void Initialize(Model& model, IslandsManagerView* islandsManagerView);
    // The HUD view's start-up with every manager of the session it takes
    // (the scene bootstrap's step for it).
    static void InitializeHUDView(HUDView& hud, Model& model, IslandsManagerView* islandsManagerView);
    // The visiting HUD replaces this one while another player's island shows.
    void SetVisiting(bool visiting);

    HUDRegionUpdater& RegionUpdater();
    // The cash figure of the HUD.
    KorvText* StatusLabel() const;
    const HUDScene& Scene() const { return _scene; }

private:
    HUDScene _scene;
};

}  // namespace Korv
