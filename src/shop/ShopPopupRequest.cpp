#include "shop/ShopPopupRequest.h"

#include "ui/popups/Popup.h"

namespace Korv {

const std::type_info*& ShopPopupRequest::PopupTypeSlot() {
    // The plain popup until the shop popup names itself.
    static const std::type_info* popupType = &typeid(Popup);
    return popupType;
}

}  // namespace Korv
