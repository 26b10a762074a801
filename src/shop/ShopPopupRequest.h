#pragma once
// Asks for the shop, opened at a tab when one is given.
#include <optional>

#include "shop/ShopMenuTabs.h"
#include "shop/ShopPopup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class ShopPopupRequest : public PopupRequest {
public:
    explicit ShopPopupRequest(std::optional<ShopMenuTabs> tab = std::nullopt, bool firstInQueue = false)
        // The shop covers the whole HUD; its own strip shows the balances.
        : PopupRequest(typeid(ShopPopup), true, true, true, firstInQueue, false, HUDRegionType::All), _tab(tab) {}

    std::optional<ShopMenuTabs> Tab() const { return _tab; }

private:
    std::optional<ShopMenuTabs> _tab;
};

}  // namespace Korv
