#pragma once
// Asks for the popup of one placed building.
#include "buildings/BuildingPopup.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class Building;

class BuildingPopupRequest : public PopupRequest {
public:
    BuildingPopupRequest(Korv::Building* building, bool hideBuyButtons)
        : PopupRequest(typeid(BuildingPopup)), _building(building), _hideBuyButtons(hideBuyButtons) {}

    Korv::Building* Building() const { return _building; }
    bool HideBuyButtons() const { return _hideBuyButtons; }

private:
    Korv::Building* _building;
    bool _hideBuyButtons;
};

}  // namespace Korv
