#pragma once
// The VIP icon view: an animated sprite that plays the VIP or the non-VIP
// animation by the player's VIP state, following the VIP manager. Until the
// VIP subsystem lands it only keeps the manager it is given and shows and
// hides like any show/hide widget.
#include "engine/GameObject.h"
#include "ui/widgets/ActivatableComponent.h"

namespace Korv {

class VIPGameManager;

class VIPAnimation : public ActivatableComponent {
public:
    void Initialize(VIPGameManager* vipGameManager) { _vipGameManager = vipGameManager; }
    VIPGameManager* GameManager() const { return _vipGameManager; }

protected:
    void ShowInternal() override { GetGameObject()->SetActive(true); }
    void HideInternal() override { GetGameObject()->SetActive(false); }

private:
    VIPGameManager* _vipGameManager = nullptr;
};

}  // namespace Korv
