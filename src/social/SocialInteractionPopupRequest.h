#pragma once
// Opens the social popup on a tab (enqueued, dismissable, with the modal
// background, hiding every HUD region except the visiting info).
#include <optional>

#include "social/SocialInteractionPopup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class SocialInteractionPopupRequest : public PopupRequest {
public:
    explicit SocialInteractionPopupRequest(std::optional<SocialInteractionPopup::PopupTab> popupTab)
        : PopupRequest(typeid(SocialInteractionPopup), true, true, true, false, false, HUDRegionType::All),
          _popupTab(popupTab) {}

    const std::optional<SocialInteractionPopup::PopupTab>& PopupTab() const { return _popupTab; }

private:
    std::optional<SocialInteractionPopup::PopupTab> _popupTab;
};

}  // namespace Korv
