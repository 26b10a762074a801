#pragma once
// A popup of the welcome scene, which has no popup queue: it shows and
// hides the scene's modal background itself.
#include "engine/WeakRef.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/ModalBackground.h"

namespace Korv {

class Model;

class WelcomePopup : public BasePopup {
public:
    bool IsOpen() const override { return _isOpen; }
    virtual void Initialize(Model* model, ModalBackground* modalBackground, const KorvCanvasScaler* canvasScaler);
    // Shows the modal background for this popup, then opens.
    virtual void Open();
    // Hides the background, then closes.
    virtual void Close(bool instant);
    // Closes when open.
    void OnCloseClicked() override;

protected:
    WeakRef<ModalBackground> _modalBackground;
    bool _isOpen = false;
};

}  // namespace Korv
