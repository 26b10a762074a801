#pragma once
// The welcome scene's back key: the open quit confirmation receives it;
// otherwise the confirmation opens over the scene's modal background.
#include "engine/WeakRef.h"
#include "game/QuitGamePopupWelcome.h"
#include "ui/popups/BackButtonHandlerViewBase.h"
#include "ui/popups/ModalBackground.h"

namespace Korv {

class KorvCanvasScaler;
class Model;

class BackButtonHandlerViewWelcome : public BackButtonHandlerViewBase {
public:
    void Initialize(Model* model, const KorvCanvasScaler* canvasScaler);

    IBackButtonReceiver* GetTopReceiver() override;
    void OpenQuitGamePopup() override;

    // Design data: scene objects of the welcome scene.
    void SetModalBackground(ModalBackground* background) { _modalBackground = background; }
    void SetQuitGamePopup(QuitGamePopupWelcome* popup) { _quitGamePopup = popup; }
    QuitGamePopupWelcome* QuitGamePopup() const { return _quitGamePopup.Get(); }

private:
    WeakRef<ModalBackground> _modalBackground;
    WeakRef<QuitGamePopupWelcome> _quitGamePopup;
};

}  // namespace Korv
