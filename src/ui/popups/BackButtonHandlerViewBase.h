#pragma once
// The device's back key (Escape on the desktop), one handler per scene. A
// press goes to the topmost receiver (a popup); with none it asks to quit,
// which shows the scene's quit confirmation.
#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class GameQuitter;
class IBackButtonReceiver;

class BackButtonHandlerViewBase : public Component {
public:
    // Follows the quitter; a request already pending opens the quit popup at once.
    void Initialize(GameQuitter* gameQuitter);

    virtual IBackButtonReceiver* GetTopReceiver() = 0;
    virtual void OpenQuitGamePopup() = 0;

    // One press of the back key.
    void HandleBackButton();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnRequestQuitGame() { OpenQuitGamePopup(); }
    void Unsubscribe();

    GameQuitter* _gameQuitter = nullptr;
    Subscription _requestQuitGameSubscription;
};

}  // namespace Korv
