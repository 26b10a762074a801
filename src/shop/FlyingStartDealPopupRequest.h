#pragma once
// Asks for the flying-start deal's popup. Least form: the popup comes with
// the deal, so no builder answers it yet and the HUD keeps its button
// hidden.
#include "ui/popups/PopupRequest.h"

namespace Korv {

class FlyingStartDealManager;

class FlyingStartDealPopupRequest : public PopupRequest {
    // Stands for the flying-start deal popup until it exists.
    struct FlyingStartDealPopup {};

public:
    explicit FlyingStartDealPopupRequest(FlyingStartDealManager* manager)
        : PopupRequest(typeid(FlyingStartDealPopup)), _manager(manager) {}
    FlyingStartDealManager* Manager() const { return _manager; }

private:
    FlyingStartDealManager* _manager;
};

}  // namespace Korv
