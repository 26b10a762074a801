#pragma once
// Binds a popup window to a request of the popup queue: every feature
// window derives from it. The host opens it with the request to show and
// the popup closes itself through the PopupManager: a Close while the
// manager still holds the request open asks the manager first, so the host
// always hides the modal background and gives the HUD regions back.
#include <memory>
#include <typeinfo>

#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class Model;
class PopupManager;
class PopupViewModel;

class Popup : public BasePopup {
public:
    bool IsOpen() const override { return _request != nullptr; }

    // Keeps the session's popup manager, then the base set-up. Subclasses
    // extend it and take their managers from the game.
    virtual void Initialize(Model* model, PopupViewModel* popupViewModel);
    // Keeps the request and opens; subclasses fill the window from it.
    virtual void Open(const PopupRequestPtr& request);
    // Closes the window. While the manager still lists the request as open,
    // the close goes through PopupManager.ClosePopup, whose host then calls
    // this again (HostClose) to close the window itself.
    virtual void Close(bool instant);
    // The popup host's own close step: the manager has already let the
    // request go, so this closes the window only.
    void HostClose(bool instant);
    void Refresh(const PopupRequestPtr& request);

    // When open: the close sound, then asks the manager to close the request.
    void OnCloseClicked() override;
    // Only for a dismissable request.
    void OnModalBackgroundClicked() override;
    void OnBackButtonPressed() override;
    void Closed() override;

    const PopupRequestPtr& Request() const { return _request; }
    // The request as a T; null when there is none. A request of another
    // class is a programming error: std::bad_cast.
    template <typename T>
    std::shared_ptr<T> GetRequest() const {
        if (!_request) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(_request);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    PopupManager* GetPopupManager() const { return _popupManager; }

protected:
    void OnDestroy() override;

    PopupManager* _popupManager = nullptr;

private:
    PopupRequestPtr _request;
    bool _hostClosing = false;
};

}  // namespace Korv
