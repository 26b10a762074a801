#pragma once
// Asks for the shop, opened at a tab when one is given.
#include <optional>
#include <typeinfo>

#include "shop/ShopMenuTabs.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class ShopPopupRequest : public PopupRequest {
public:
    explicit ShopPopupRequest(std::optional<ShopMenuTabs> tab = std::nullopt, bool firstInQueue = false)
        // The shop covers the whole HUD; its own strip shows the balances.
        : PopupRequest(*PopupTypeSlot(), true, true, true, firstInQueue, false, HUDRegionType::All), _tab(tab) {}

    std::optional<ShopMenuTabs> Tab() const { return _tab; }

    // The shop popup shows the buildings and the HUD's bars, so it sits
    // above them (shop/popup) and names itself when its files load.
    static void SetPopupType(const std::type_info& popupType) { PopupTypeSlot() = &popupType; }

private:
    static const std::type_info*& PopupTypeSlot();

    std::optional<ShopMenuTabs> _tab;
};

}  // namespace Korv
