#pragma once
// Asks for the flying start deal's popup; valid while the deal runs and its
// product is in the store.
#include "ui/popups/PopupRequest.h"

namespace Korv {

class FlyingStartDealManager;

class FlyingStartDealPopupRequest : public PopupRequest {
public:
    explicit FlyingStartDealPopupRequest(FlyingStartDealManager* manager);
    FlyingStartDealManager* Manager() const { return _manager; }
    bool IsValid() const override;

private:
    FlyingStartDealManager* _manager;
};

}  // namespace Korv
