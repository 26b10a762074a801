#pragma once
// The game scene's back key: the top popup receives it; with none open the
// quit confirmation is requested through the popup queue.
#include "game/QuitGamePopupRequest.h"
#include "engine/WeakRef.h"
#include "ui/popups/BackButtonHandlerViewBase.h"
#include "ui/popups/PopupManagerView.h"

namespace Korv {

class PopupManager;

class BackButtonHandlerViewGame : public BackButtonHandlerViewBase {
public:
    void Initialize(GameQuitter* gameQuitter, PopupManagerView* popupManagerView);

    IBackButtonReceiver* GetTopReceiver() override;
    // No second request while the last one is still queued or open.
    void OpenQuitGamePopup() override;

    const std::shared_ptr<QuitGamePopupRequest>& LastQuitGamePopupRequest() const { return _popupRequest; }

private:
    WeakRef<PopupManagerView> _popupManagerView;
    PopupManager* _popupManager = nullptr;
    std::shared_ptr<QuitGamePopupRequest> _popupRequest;
};

}  // namespace Korv
