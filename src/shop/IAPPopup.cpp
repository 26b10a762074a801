/*
 * Takes the purchase handler from the view model at set-up: its own getter is asked first, the
 * general lookup only if that gives null.
 */
#include "shop/IAPPopup.h"

#include "shop/PurchaseHandler.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

void IAPPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    ToggleableInteractionPopup::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    _purchaseHandler = popupViewModel->GetPurchaseHandler();
    if (!_purchaseHandler) _purchaseHandler = popupViewModel->Get<PurchaseHandler>();
}

}  // namespace Korv
