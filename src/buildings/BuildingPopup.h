#pragma once
// The popup of a placed building (upgrade, demolish, store, details). Only
// its type exists so far: requests for it are made and queued; the window
// comes with the building popups.
#include "ui/popups/Popup.h"

namespace Korv {

class BuildingPopup : public Popup {};

}  // namespace Korv
