#pragma once
// The game scene's HUD entry: the scene makes it under its UI canvas, hands
// it the session in Initialize (step 3 of the scene's start-up) and reads the
// region updater the popups hide HUD groups through. For now it shows only
// the level and the cash and gold balances in a strip along the top; the
// HUD's regions, bars and buttons fill this root as they are built.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/popups/HUDRegionUpdater.h"

namespace Korv {

class GameObject;
class GameState;
class IslandsManagerView;
class KorvText;
class Model;

class GameHUD : public Component {
public:
    // A root stretched over `canvas`, holding the HUD.
    static GameHUD* Create(GameObject* canvas);

    void Initialize(Model& model, IslandsManagerView* islandsManagerView);
    // The visiting HUD replaces this one while another player's island shows.
    void SetVisiting(bool visiting);

    HUDRegionUpdater& RegionUpdater() { return _regionUpdater; }
    // The text of the top strip ("Level 3  Cash 1,200  Gold 40").
    KorvText* StatusLabel() const { return _statusLabel.Get(); }

protected:
    void OnDestroy() override;

private:
    void Refresh();

    HUDRegionUpdater _regionUpdater;
    GameState* _gameState = nullptr;
    WeakRef<KorvText> _statusLabel;
    Subscription _balanceChanged;
    Subscription _levelUp;
};

}  // namespace Korv
