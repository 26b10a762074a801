#pragma once
// A popup that sells through the store: it locks its buttons while a
// purchase runs and takes the session's purchase handler at set-up.
#include "ui/popups/ToggleableInteractionPopup.h"

namespace Korv {

class PurchaseHandler;

class IAPPopup : public ToggleableInteractionPopup {
public:
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    PurchaseHandler* GetPurchaseHandler() const { return _purchaseHandler; }

protected:
    PurchaseHandler* _purchaseHandler = nullptr;
};

}  // namespace Korv
