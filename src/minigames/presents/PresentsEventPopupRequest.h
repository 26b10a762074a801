#pragma once
// Opens the presents event's popup: from the HUD's presents button, and again
// and again while the last chance waits for the player's answer.
#include "ui/popups/PopupRequest.h"

namespace Korv {

class PresentsEvent;

class PresentsEventPopupRequest : public PopupRequest {
public:
    // Every HUD region but the level, the currency, population and presents bars.
    static constexpr HUDRegionType HiddenRegions =
        HUDRegionType::All & ~(HUDRegionType::Level | HUDRegionType::CurrencyBars | HUDRegionType::PopulationBars |
                               HUDRegionType::PresentsBar);

    // The event owns its request, so the request only points at it.
    explicit PresentsEventPopupRequest(PresentsEvent* presentsEvent);
    PresentsEvent* Event() const { return _presentsEvent; }
    // Loaded, and enabled or expired.
    bool IsValid() const override;

private:
    PresentsEvent* _presentsEvent;
};

}  // namespace Korv
